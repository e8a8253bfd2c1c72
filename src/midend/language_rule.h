// Which of the shipped languages the game speaks: the rule alone, without Qt, so it can be tested.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace midend {

// The languages the game ships, by their codes: a language, or a language as one country
// writes it. English is the fallback.
inline constexpr std::string_view englishLanguage = "en";
inline constexpr std::string_view shippedLanguages[] = {"en", "de", "de_CH", "fr", "es", "pt_BR", "it", "nl", "pl", "uk"};

// The shipped language a locale name means, or empty. The country's own variant when there is
// one ("de_CH.UTF-8", "de-CH"), else the language ("de_AT", "DE", "es_ES@euro"), else the
// language's only variant ("pt", "pt_PT" give "pt_BR"); "C", "POSIX" and "C.UTF-8" give English.
std::string shippedLanguageOf(std::string_view localeName);

// The desktop's languages in order of preference, from the environment as gettext reads it:
// LANGUAGE (a colon-separated list), then the messages locale (LC_ALL, else LC_MESSAGES, else
// LANG). In the locale named exactly "C" or "POSIX", or with none set, that is "C" alone: LANGUAGE
// is ignored, as gettext ignores it there. Under "C.UTF-8", as under any other locale, LANGUAGE
// comes first.
using Environment = std::function<const char*(const char*)>;
std::vector<std::string> desktopLanguages(const Environment& variable);

struct LanguageChoice {
    std::string language;  // one of shippedLanguages
    std::string complaint; // one line for standard error (no newline), or empty
};

// The last `--lang CODE` (or `--lang=CODE`) among the program's arguments wins. Without one, or
// when that one is unknown or has no value (which gives a complaint), the first of the desktop's
// languages that is shipped; none of them shipped gives English. Other arguments are ignored.
// `arguments` leaves out the program's name.
LanguageChoice chooseLanguage(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& desktopLanguages);

}  // namespace midend
