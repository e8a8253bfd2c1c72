// Which of the shipped languages the game speaks: the command line first, then the desktop.
#include "language_rule.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

constexpr std::string_view option = "--lang";
constexpr std::string_view missingCode = "--lang needs a language code, such as --lang de; playing in English";

// Exact, case-sensitive match, so callers pass a code already cut and lowered.
bool shipped(std::string_view code) {
    return std::find(std::begin(shippedLanguages), std::end(shippedLanguages), code) !=
           std::end(shippedLanguages);
}

}  // namespace

std::string shippedLanguageOf(std::string_view localeName) {
    // Checked before the cut and the lowering, so "C.UTF-8" gives English, while a lower-case "c"
    // ends up as unknown.
    if (localeName == "C" || localeName == "POSIX" || localeName.starts_with("C.")) {
        return std::string(englishLanguage);
    }
    // The language is what comes before the territory, the code set and the modifier.
    const auto end = localeName.find_first_of("_-.@");
    // With no separator `end` is npos and the whole name is kept; "de-AT" has `end` 2 and leaves
    // "de".
    std::string language(localeName.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Empty is the signal for "not shipped" that chooseLanguage tests for.
    return shipped(language) ? language : std::string();
}

LanguageChoice chooseLanguage(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& desktopLanguages) {
    // The first --lang decides, since each path through it returns; later ones are not looked at.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::string_view code;
        if (argument == option) {
            // A following word that starts with a dash is taken as another option, not as the
            // code.
            if (i + 1 == arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with('-')) {
                return {std::string(englishLanguage), std::string(missingCode)};
            }
            code = arguments[i + 1];
        } else if (argument.starts_with(option) && argument.size() > option.size() &&
                   argument[option.size()] == '=') {
            // Skips the option and its "=": "--lang=de_CH" is cut at 7, and "de_CH" then gives
            // "de".
            code = argument.substr(option.size() + 1);
            if (code.empty()) {
                return {std::string(englishLanguage), std::string(missingCode)};
            }
        } else {
            continue;
        }
        if (std::string language = shippedLanguageOf(code); !language.empty()) return {language, {}};
        return {std::string(englishLanguage),
                "--lang " + std::string(code) +
                    ": not a language this game speaks (en, de, fr, es); playing in English"};
    }
    for (const std::string& name : desktopLanguages) {
        // Unshipped names are passed over: "it_IT", "fr_FR" gives "fr".
        if (std::string language = shippedLanguageOf(name); !language.empty()) return {language, {}};
    }
    return {std::string(englishLanguage), {}};
}

}  // namespace app
