// Bad scripts end the run with a message naming the line; what was printed before stays.
#include <gtest/gtest.h>

#include <sstream>

#include "headless/script.h"

namespace {

// Runs whole scripts, given as strings, through headless::runScript and checks the ScriptError it
// throws and the text it has written by then. A table pairs each failing script with the line the
// error must carry and a fragment of its message. The other tests cover what is printed before an
// error or an exit, and scripts made of odd bytes. Each run gets fresh streams, so no case affects
// the next.
struct BadScript {
    const char* script;
    int line;
    const char* mentions;
};

TEST(ScriptErrors, NameTheLineAndWhatIsWrong) {
    const BadScript cases[] = {
        {"state\nfly away\n", 2, "unknown command 'fly'"},
        {"click cmdFly\n", 1, "unknown element 'cmdFly'"},
        {"click\n", 1, "takes 1 argument"},
        {"click cmdRun now\n", 1, "takes 1 argument"},
        {"spin spnBake sideways\n", 1, "unknown arrow"},
        {"spin spnQ up\n", 1, "unknown spin button"},
        {"sound horn 100\n", 1, "unknown clip 'horn'"},
        {"sound phone -5\n", 1, "not a whole number"},
        {"sound phone 2147483648\n", 1, "out of range"},
        {"wait 1.5\n", 1, "not a whole number"},
        {"wait 99999999999\n", 1, "not a whole number"},
        {"press 361 10\n", 1, "out of range"},
        {"press 10\n", 1, "takes 2 arguments"},
        {"random\n", 1, "at least one number"},
        {"random 0.5 1.0\n", 1, "out of range"},
        {"random 0.5 -0.1\n", 1, "not a decimal"},
        {"random nan\n", 1, "not a decimal"},
        {"random 1e-3 .5 5e-1x\n", 1, "not a decimal"},
        {"state # fine\n\n  # comment\nstate extra\n", 4, "takes 0 arguments"},
        // Start draws the shop's block and the first call's wait.
        {"click cmdRun\nrandom 0.5\nclick cmdNew\n", 3, "empty queue"},
        // The first call comes at once and draws its block during the click.
        {"click cmdRun\nrandom 0.5 0.5 0\nwait 10\nclick cmdNew\n", 4, "empty queue"},
    };
    for (const BadScript& c : cases) {
        std::istringstream in(c.script);
        std::ostringstream out;
        try {
            headless::runScript(in, out);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.script;
        } catch (const headless::ScriptError& e) {
            EXPECT_EQ(e.line, c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.line) + ":", 0), 0u) << e.what();
        }
    }
}

TEST(ScriptErrors, OutputBeforeTheErrorStaysAndExitStopsReading) {
    std::istringstream in("state\nbogus\n");
    std::ostringstream out;
    EXPECT_THROW(headless::runScript(in, out), headless::ScriptError);
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);

    // The bogus third line would throw if it were read, so a quiet end shows that reading stopped
    // at the exit.
    std::istringstream exiting("click cmdRun\nclick cmdexit\nbogus line\n");
 std::ostringstream exitOut;
    EXPECT_NO_THROW(headless::runScript(exiting, exitOut));
    EXPECT_EQ(exitOut.str(), "{\"event\":\"exit\",\"t\":0}\n");
}

TEST(ScriptErrors, AnyBytesEndCleanly) {
    // Whatever the input, the runner either runs it or reports a script error; it never crashes.
    std::string junk;
    // 7919 is odd, so any 256 steps in a row give every byte value once, newlines and NULs
    // included: 13, 252, 235 and so on.
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    // The length 8 keeps the leading NULs; without it the string would end at the first one and be
    // empty.
    for (const std::string& script : {junk, std::string("\0\0state\n", 8), std::string(100000, 'x'),
                                      std::string("wait 0\r\nstate\r\n"), std::string("random 0.") + std::string(5000, '5')}) {
        std::istringstream in(script);
        std::ostringstream out;
        // Only ScriptError is caught; any other exception fails the test.
        try {
            headless::runScript(in, out);
        } catch (const headless::ScriptError&) {
        }
    }
}

}  // namespace
