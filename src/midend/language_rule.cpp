// Which of the shipped languages the game speaks: the command line first, then the desktop.
#include "language_rule.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "midend/options.h"

namespace midend {

namespace {

constexpr std::string_view option = "--lang";

// The match is exact, case and underscore included, so callers must first bring a code to the
// table's spelling, as "de_CH".
bool shipped(std::string_view code) {
    return std::find(std::begin(shippedLanguages), std::end(shippedLanguages), code) != std::end(shippedLanguages);
}

std::string inCase(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        // toupper and tolower are undefined for negative values other than EOF, which a plain char
        // outside ASCII can be.
        const auto letter = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
    }
    return out;
}

// The C locale, in which a program speaks as POSIX says it does: gettext ignores LANGUAGE there.
// "C.UTF-8" is not it: a locale of its own, under which gettext honours LANGUAGE.
bool isCLocale(std::string_view name) { return name == "C" || name == "POSIX"; }

// English is what every C locale speaks, "C.UTF-8" too.
bool speaksEnglishOnly(std::string_view name) { return isCLocale(name) || name.starts_with("C."); }

std::string codesList() {
    std::string list;
    for (std::string_view code : shippedLanguages) list += (list.empty() ? "" : ", ") + std::string(code);
    return list;
}


}  // namespace

std::string shippedLanguageOf(std::string_view localeName) {
    // This must come before the name is cut up: "C.UTF-8" would shrink to "c", which matches no
    // shipped language.
    if (speaksEnglishOnly(localeName)) return std::string(englishLanguage);
    // language[_territory][.codeset][@modifier], or language-territory as a browser or a
    // command line writes it.
    const std::string_view beforeCodeset = localeName.substr(0, localeName.find_first_of(".@"));
    const auto separator = beforeCodeset.find_first_of("_-");
    const std::string language = inCase(beforeCodeset.substr(0, separator), false);
    if (separator != std::string_view::npos) {
        // Joining with an underscore and fixing the case makes "de-ch.UTF-8" and "de_CH" the same
        // variant, "de_CH".
        const std::string variant = language + "_" + inCase(beforeCodeset.substr(separator + 1), true);
        if (shipped(variant)) return variant;
    }
    if (shipped(language)) return language;
    // Reached when neither variant nor language is shipped: "pt_PT" fails as "pt_PT" and as "pt",
    // then meets "pt_BR". The underscore in the prefix stops a mere "p" from matching, and with
    // several variants the first in the table would win.
    for (std::string_view code : shippedLanguages)
        if (code.starts_with(language + "_") && !language.empty()) return std::string(code);
    return {};
}

std::vector<std::string> desktopLanguages(const Environment& variable) {
    // An unset variable and an empty one read alike, so an empty LC_ALL falls through to
    // LC_MESSAGES. The views point into the strings that variable returns, which must stay valid
    // until they are copied into the result.
    const auto value = [&](const char* name) -> std::string_view {
        const char* v = variable(name);
        return v ? v : "";
    };
    std::string_view messages = value("LC_ALL");
    if (messages.empty()) messages = value("LC_MESSAGES");
    if (messages.empty()) messages = value("LANG");
    if (messages.empty() || isCLocale(messages)) return {"C"};
    std::vector<std::string> languages;
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const auto colon = list.find(':');
        // A colon at position 0 means an empty entry, which is skipped: "de::fr" gives "de" and
        // "fr".
        if (colon != 0) languages.emplace_back(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // The messages locale goes last, as the fallback when no entry of LANGUAGE is shipped. A
    // repeat of an earlier language does no harm, as chooseLanguage stops at the first match.
    languages.emplace_back(messages);
    return languages;
}

LanguageChoice chooseLanguage(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& desktopLanguages) {
    // English stands unless a desktop name is shipped: {"sv_SE", "fr_FR"} passes over Swedish and
    // gives "fr".
    std::string desktop(englishLanguage);
    for (const std::string& name : desktopLanguages) {
        if (std::string language = shippedLanguageOf(name); !language.empty()) {
            desktop = language;
            break;
        }
    }
    const std::optional<std::string> code = lastOptionValue(arguments, option);
    if (!code) return {desktop, {}};
    const std::string fallback = "playing in the desktop's language (" + desktop + ")";
    // Tested apart because shippedLanguageOf also gives an empty result for an empty code, and the
    // last message would then name no language.
    if (code->empty()) return {desktop, "--lang needs a language code, such as --lang de; " + fallback};
    if (std::string language = shippedLanguageOf(*code); !language.empty()) return {language, {}};
    return {desktop, "--lang " + *code + ": not a language this game speaks (" + codesList() + "); " + fallback};
}

}  // namespace midend
