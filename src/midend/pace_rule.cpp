// The day's pace from the command line.
#include "pace_rule.h"

#include <optional>

#include "midend/options.h"
#include <string_view>

#include "day/names.h"

namespace midend {

namespace {

// Turns the last --pace among the arguments into a pace, falling back to normal with a complaint
// when the name is empty or unknown.
constexpr std::string_view option = "--pace";

}  // namespace

PaceChoice choosePace(const std::vector<std::string>& arguments) {
    const std::optional<std::string> name = lastOptionValue(arguments, option);
    // No option at all is no mistake, so the complaint stays empty; "--pace" alone arrives below
    // as an empty name instead.
    if (!name) return {};
    if (const std::optional<day::Pace> pace = day::paceNamed(*name)) return {*pace, {}};
    const std::string names = "normal, slow (minutes twice as long) or slower (three times)";
    if (name->empty()) return {day::Pace::normal, "--pace needs a pace: " + names + "; playing at the normal pace"};
    return {day::Pace::normal, "--pace " + *name + ": not a pace (" + names + "); playing at the normal pace"};
}

}  // namespace midend
