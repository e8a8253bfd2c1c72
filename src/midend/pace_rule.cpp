// The day's pace from the command line.
#include "pace_rule.h"

#include <optional>
#include <string_view>

#include "day/names.h"

namespace midend {

namespace {

constexpr std::string_view option = "--pace";

// The value of the last --pace, if any: empty when it has none.
std::optional<std::string> lastPaceOption(const std::vector<std::string>& arguments) {
    std::optional<std::string> value;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == option) {
            const bool given = i + 1 < arguments.size() && !arguments[i + 1].empty() && !arguments[i + 1].starts_with('-');
            value = given ? arguments[++i] : std::string();
        } else if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=') {
            value = std::string(argument.substr(option.size() + 1));
        }
    }
    return value;
}

}  // namespace

PaceChoice choosePace(const std::vector<std::string>& arguments) {
    const std::optional<std::string> name = lastPaceOption(arguments);
    if (!name) return {};
    if (const std::optional<day::Pace> pace = day::paceNamed(*name)) return {*pace, {}};
    const std::string names = "normal, slow (minutes twice as long) or slower (three times)";
    if (name->empty()) return {day::Pace::normal, "--pace needs a pace: " + names + "; playing at the normal pace"};
    return {day::Pace::normal, "--pace " + *name + ": not a pace (" + names + "); playing at the normal pace"};
}

}  // namespace midend
