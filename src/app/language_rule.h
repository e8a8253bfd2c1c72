// Which of the shipped languages the game speaks: the rule alone, without Qt, so it can be tested.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The languages the game ships, by their two-letter codes. English is the fallback.
inline constexpr std::string_view englishLanguage = "en";
inline constexpr std::string_view shippedLanguages[] = {"en", "de", "fr", "es"};

// The shipped language a locale name means, or empty: "de", "de_DE", "de-AT", "fr_FR.UTF-8",
// "es_ES@euro" and "DE" give their language; "C" and "POSIX" give English; anything else, empty.
std::string shippedLanguageOf(std::string_view localeName);

struct LanguageChoice {
    std::string language;  // one of shippedLanguages
    std::string complaint; // one line for standard error (no newline), or empty
};

// `--lang CODE` (or `--lang=CODE`) among the program's arguments wins; an unsupported code or a
// missing value gives English and a complaint. Otherwise the first of the desktop's languages (in
// the order Qt lists them) that is shipped; none of them shipped gives English. Other arguments
// are ignored. `arguments` leaves out the program's name.
LanguageChoice chooseLanguage(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& desktopLanguages);

}  // namespace app
