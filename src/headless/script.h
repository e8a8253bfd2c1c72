// Reads and runs scenario scripts, one command a line.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "headless_game.h"

namespace headless {

// A script error: the run ends with status 2 and this message on standard error.
struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
    int line;
};

// Carries out script lines one at a time on one headless game, printing to out.
class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out);
    // Throws ScriptError for a bad line or a draw from an empty random queue.
    void runLine(int number, const std::string& text);
    bool exited() const { return game_.exited(); }
    const HeadlessGame& game() const { return game_; }

private:
    std::ostream& out_;
    HeadlessGame game_;
};

// Runs a whole script, to its end or until the game exits.
void runScript(std::istream& in, std::ostream& out);

}  // namespace headless
