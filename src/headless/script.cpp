// The scenario script: parsing each line and carrying it out on a headless game.
#include "script.h"

#include <cctype>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "day/names.h"
#include "json.h"

namespace headless {

namespace {

using day::Spinner;

// Everything from the first '#' on is dropped before splitting; without one, find gives npos and
// substr keeps the whole line. "wait 5 # pause" becomes {"wait", "5"}, and a blank or comment-only
// line gives an empty vector, which runLine must catch before it builds a Line.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One line's words with its number, so that a failed check can throw an error naming the line.
// Word 0 is the command and arguments start at 1; command() reads word 0 unchecked, so a Line must
// hold at least one word.
class Line {
public:
    Line(int number, std::vector<std::string> w) : number_(number), words_(std::move(w)) {}

    const std::string& command() const { return words_[0]; }
    // n counts the command too: expectWords(3) asks for two arguments. The accessors do not check
    // their index, so carryOut calls this, or tests size(), before it reads an argument.
    void expectWords(std::size_t n) const {
        if (words_.size() != n)
            fail("'" + command() + "' takes " + std::to_string(n - 1) + " argument" + (n == 2 ? "" : "s") +
                 ", not " + std::to_string(words_.size() - 1));
    }
    const std::string& word(std::size_t i) const { return words_[i]; }
    std::size_t size() const { return words_.size(); }

    // A plain decimal whole number, no sign, at most max.
    long whole(std::size_t i, long max) const {
        const std::string& w = words_[i];
        // Ten digits at most keep stoll from overflowing: 9999999999 fits a long long. The test
        // against max then comes before the narrowing to long, which has only 32 bits on some
        // platforms.
        if (w.empty() || w.size() > 10 || w.find_first_not_of("0123456789") != std::string::npos)
            fail("'" + w + "' is not a whole number");
        const long long v = std::stoll(w);
        if (v > max) fail(w + " is out of range (0 to " + std::to_string(max) + ")");
        return static_cast<long>(v);
    }

    // A decimal in [0, 1), an exponent allowed.
    double unit(std::size_t i) const {
        const std::string& w = words_[i];
        // The form is checked by hand because strtod alone would also take signs, hexadecimal,
        // "inf" and "nan". digits counts both sides of the point, so ".5" and "5." pass and "."
        // does not.
        std::size_t p = 0, digits = 0;
        while (p < w.size() && std::isdigit(static_cast<unsigned char>(w[p]))) ++p, ++digits;
        if (p < w.size() && w[p] == '.') ++p;
        while (p < w.size() && std::isdigit(static_cast<unsigned char>(w[p]))) ++p, ++digits;
        if (digits > 0 && p < w.size() && (w[p] == 'e' || w[p] == 'E')) {
            ++p;
            if (p < w.size() && (w[p] == '+' || w[p] == '-')) ++p;
            const std::size_t start = p;
            while (p < w.size() && std::isdigit(static_cast<unsigned char>(w[p]))) ++p;
            // An exponent mark with no digits after it, as in "1e", clears the count so that the
            // one test below refuses it.
            if (p == start) digits = 0;
        }
        if (digits == 0 || p != w.size()) fail("'" + w + "' is not a decimal number");
        const double v = std::strtod(w.c_str(), nullptr);
        // The range is tested after rounding to a double, so a long row of nines such as
        // 0.99999999999999999999 becomes 1.0 and is refused.
        if (!(v >= 0.0 && v < 1.0)) fail(w + " is out of range (0 up to but not including 1)");
        return v;
    }

    // The value a word names, through one of the rules' name tables.
    template <typename T>
    T lookup(std::optional<T> (*named)(std::string_view), std::size_t i, const char* what) const {
        const std::optional<T> value = named(words_[i]);
        if (!value) fail(std::string("unknown ") + what + " '" + words_[i] + "'");
        return *value;
    }

    // Being noreturn, it lets lookup and the other checks use a value straight after the test that
    // guards it.
    [[noreturn]] void fail(const std::string& what) const { throw ScriptError(number_, what); }

private:
    int number_;
    std::vector<std::string> words_;
};

void carryOut(const Line& line, HeadlessGame& game, std::ostream& out) {
    const std::string& c = line.command();
    if (c == "random") {
        if (line.size() < 2) line.fail("'random' needs at least one number");
        // Numbers are checked and queued one at a time, so a bad third number throws with the
        // first two already pushed.
        for (std::size_t i = 1; i < line.size(); ++i) game.random().push(line.unit(i));
    } else if (c == "sound") {
        line.expectWords(3);
        const day::Clip clip = line.lookup(day::clipNamed, 1, "clip");
        game.setSoundLength(clip, line.whole(2, 2147483647));
    } else if (c == "pace") {
        line.expectWords(2);
        if (!game.setPace(line.lookup(day::paceNamed, 1, "pace")))
            line.fail("'pace' must come before the main window is loaded (click cmdRun)");
    } else if (c == "click") {
        line.expectWords(2);
        game.click(line.lookup(day::buttonNamed, 1, "element"));
    } else if (c == "spin") {
        line.expectWords(3);
        const Spinner s = line.lookup(day::spinnerNamed, 1, "spin button");
        const std::string& arrow = line.word(2);
        if (arrow != "up" && arrow != "down") line.fail("unknown arrow '" + arrow + "' (up or down)");
        game.spin(s, arrow == "up");
    } else if (c == "press") {
        line.expectWords(3);
        // The first coordinate is read in its own statement because C++ leaves the order of
        // evaluating arguments open; this way, when both are bad, the error names the first.
        const int px = static_cast<int>(line.whole(1, 360));
        game.press(px, static_cast<int>(line.whole(2, 360)));
    } else if (c == "wait") {
        line.expectWords(2);
        game.wait(line.whole(1, 2147483647));
    } else if (c == "state") {
        line.expectWords(1);
        out << snapshotJson(game) << '\n';
    } else {
        line.fail("unknown command '" + c + "'");
    }
}

}  // namespace

// The callback captures this and writes to out_, so the runner must stay at one address while the
// game can raise events, and the stream must outlive it. out_ is declared before game_ and is
// therefore bound before the game is built.
ScriptRunner::ScriptRunner(std::ostream& out)
    : out_(out), game_([this](const Event& e) { out_ << eventJson(e) << '\n'; }) {}

void ScriptRunner::runLine(int number, const std::string& text) {
    auto w = words(text);
    if (w.empty() || exited()) return;
    const Line line(number, std::move(w));
    try {
        // Only a draw from an empty queue is turned into a ScriptError here; carryOut's own errors
        // already carry the line number and pass through. Whatever the command did or printed
        // before throwing stands.
        carryOut(line, game_, out_);
    } catch (const platform::EmptyRandomQueue&) {
        line.fail("a random number was drawn from an empty queue");
    }
    out_.flush();
}

void runScript(std::istream& in, std::ostream& out) {
    ScriptRunner runner(out);
    int number = 0;
    // exited() is tested before getline, so no further line is taken from the stream once the game
    // has ended. Blank lines are counted too, which keeps error numbers equal to the script's own,
    // from 1.
    for (std::string text; !runner.exited() && std::getline(in, text);) runner.runLine(++number, text);
}

}  // namespace headless
