// Reading a command-line option's value.
#include "midend/options.h"

namespace midend {

// Scans the arguments from left to right and overwrites the value at each match, so the last one
// stands.
std::optional<std::string> lastOptionValue(const std::vector<std::string>& arguments, std::string_view option) {
    std::optional<std::string> value;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == option) {
            // A next argument that starts with a dash is no value: "--pace -1" gives an empty
            // string, and "-1" is then looked at by itself.
            const bool given = i + 1 < arguments.size() && !arguments[i + 1].empty() && !arguments[i + 1].starts_with('-');
            value = given ? arguments[++i] : std::string();
        } else if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=') {
            value = std::string(argument.substr(option.size() + 1));
        }
    }
    return value;
}

}  // namespace midend
