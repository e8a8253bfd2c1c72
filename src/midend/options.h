// The game's command-line options, read the one way every option is: the last one counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace midend {

// The value of the last `OPTION VALUE` or `OPTION=VALUE` among the arguments, if any; empty
// when the last one has no value (a missing one, or the next argument is another option).
std::optional<std::string> lastOptionValue(const std::vector<std::string>& arguments, std::string_view option);

}  // namespace midend
