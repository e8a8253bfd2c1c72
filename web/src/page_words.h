// The page's own few words (the game's are in the rules' wording table and the layout tables),
// in English; the catalogues translate them under the context "WebPage".
#pragma once

#include <string>

namespace web {

// {"close": "Close", ...}: each of the page's words by its key, in English.
std::string pageWordsJson();

}  // namespace web
