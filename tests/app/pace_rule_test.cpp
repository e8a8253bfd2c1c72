// --pace on the command line: the last one counts, and a wrong one plays at the game's own pace
// with one line saying why.
#include <gtest/gtest.h>

#include "midend/pace_rule.h"

namespace {

using midend::choosePace;
using day::Pace;

TEST(PaceRule, TheLastPaceOptionCounts) {
    EXPECT_EQ(choosePace({}).pace, Pace::normal);
    EXPECT_EQ(choosePace({"--lang", "de"}).pace, Pace::normal);
    EXPECT_EQ(choosePace({"--pace", "slow"}).pace, Pace::slow);
    EXPECT_EQ(choosePace({"--pace=slower"}).pace, Pace::slower);
    EXPECT_EQ(choosePace({"--pace", "slower", "--lang", "fr", "--pace", "normal"}).pace, Pace::normal);
    EXPECT_TRUE(choosePace({"--pace", "slow"}).complaint.empty());
}

TEST(PaceRule, AWrongPacePlaysAtTheGamesOwnAndSaysWhy) {
    const midend::PaceChoice unknown = choosePace({"--pace", "fast"});
    EXPECT_EQ(unknown.pace, Pace::normal);
    EXPECT_EQ(unknown.complaint,
              "--pace fast: not a pace (normal, slow (minutes twice as long) or slower (three times)); playing at "
              "the normal pace");
    const midend::PaceChoice missing = choosePace({"--pace", "--lang", "de"});
    EXPECT_EQ(missing.pace, Pace::normal);
    EXPECT_EQ(missing.complaint.rfind("--pace needs a pace", 0), 0u) << missing.complaint;
}

}  // namespace
