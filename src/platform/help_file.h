// Which help file to open for the player's language: a translation lies beside the English one.
#pragma once

#include <string>

namespace platform {

// The help file for `language` (a shipped code): "pizza_de.hlp" or "pizza_pt_BR.hlp" beside
// the English "pizza.hlp" when it is there, otherwise `englishHelpFile` itself. A relative path
// is looked for in the program's folder, as the help viewer does.
std::string helpFileFor(const std::string& englishHelpFile, const std::string& language);

}  // namespace platform
