// The language rule: the last --lang wins, then the desktop's first shipped language, and English
// for anything the game does not speak, with one clear complaint for a bad --lang.
#include <gtest/gtest.h>

#include <map>

#include "app/language_rule.h"

namespace {

using Strings = std::vector<std::string>;

TEST(LanguageRule, LocaleNamesMeanTheirShippedLanguage) {
    const struct {
        const char* name;
        const char* language;
    } cases[] = {
        {"de", "de"}, {"de_DE", "de"}, {"de-AT", "de"}, {"DE", "de"}, {"de_DE.UTF-8@euro", "de"},
        {"de_CH.UTF-8", "de_CH"}, {"de-CH", "de_CH"}, {"de-ch", "de_CH"},  // a country's own variant
        {"fr_CA", "fr"}, {"fr-FR", "fr"}, {"es_ES@euro", "es"}, {"es-419", "es"},
        {"pt_BR", "pt_BR"}, {"pt-BR", "pt_BR"}, {"pt", "pt_BR"}, {"pt_PT", "pt_BR"},  // the only variant
        {"it_IT", "it"}, {"it-CH", "it"},
        {"en_GB", "en"}, {"en-US", "en"}, {"C", "en"}, {"POSIX", "en"}, {"C.UTF-8", "en"},
        {"nl_NL", ""}, {"", ""}, {"deu", ""}, {"d", ""}, {"../de", ""}, {"_CH", ""}, {"-", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(app::shippedLanguageOf(c.name), c.language) << c.name;
}

// LANGUAGE counts only when the messages locale is a real one, as gettext has it.
TEST(LanguageRule, DesktopLanguagesFollowTheEnvironment) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        Strings languages;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, {"es_ES.UTF-8"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "it:fr::de"}}, {"it", "fr", "de", "en_US.UTF-8"}},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {"C"}},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, {"C"}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "fr"}}, {"C"}},
        {{{"LANGUAGE", "de"}}, {"C"}},  // no locale at all is C
        {{}, {"C"}},
    };
    for (const auto& c : cases) {
        const auto variable = [&](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(app::desktopLanguages(variable), c.languages) << (c.languages.empty() ? "" : c.languages[0]);
    }
}

TEST(LanguageRule, LastLangOptionThenDesktopThenEnglish) {
    const struct {
        Strings arguments;
        Strings desktop;
        const char* language;
        bool complains;
    } cases[] = {
        {{}, {"de_DE.UTF-8"}, "de", false},
        {{}, {"fr", "fr_FR.UTF-8"}, "fr", false},
        {{}, {"en_US.UTF-8"}, "en", false},
        {{}, {"C"}, "en", false},
        {{}, {}, "en", false},
        {{}, {"nl", "nl_NL.UTF-8"}, "en", false},                  // not shipped: English
        {{}, {"nl", "fr", "nl_NL.UTF-8"}, "fr", false},           // LANGUAGE=nl:fr, French the fallback
        {{}, {"en_GB", "de_DE.UTF-8"}, "en", false},              // the first shipped one wins
        {{}, {"de_CH.UTF-8"}, "de_CH", false},
        {{}, {"pt_BR.UTF-8"}, "pt_BR", false},
        {{"--lang", "fr"}, {"de_DE"}, "fr", false},
        {{"--lang", "de_DE"}, {"C"}, "de", false},
        {{"--lang=es"}, {"de_DE"}, "es", false},
        {{"--lang", "en"}, {"de_DE"}, "en", false},
        {{"--lang", "ES"}, {}, "es", false},
        {{"--lang", "it"}, {"de_DE"}, "it", false},
        {{"--lang", "de", "--lang", "es"}, {}, "es", false},      // the last wins
        {{"--lang=fr", "x", "--lang", "pt-BR"}, {}, "pt_BR", false},
        {{"--lang", "klingon"}, {"fr_FR"}, "fr", true},           // unknown: the desktop's, with a line
        {{"--lang", "xx"}, {"C"}, "en", true},
        {{"--lang", "es", "--lang", "xx"}, {"de_DE"}, "de", true},  // the last counts, even a bad one
        {{"--lang"}, {"de_DE"}, "de", true},                      // missing value
        {{"--lang="}, {"de_DE"}, "de", true},
        {{"--lang", "--fullscreen"}, {"es_ES"}, "es", true},
        {{"--fullscreen", "file.txt"}, {"es_ES"}, "es", false},   // other arguments stay ignored
        {{"--language", "fr"}, {"de_DE"}, "de", false},
        {{"-lang", "fr"}, {"de_DE"}, "de", false},
    };
    for (const auto& c : cases) {
        const app::LanguageChoice choice = app::chooseLanguage(c.arguments, c.desktop);
        std::string what;
        for (const auto& a : c.arguments) what += a + " ";
        what += "| desktop";
        for (const auto& d : c.desktop) what += " " + d;
        EXPECT_EQ(choice.language, c.language) << what;
        EXPECT_EQ(!choice.complaint.empty(), c.complains) << what << ": " << choice.complaint;
        EXPECT_EQ(choice.complaint.find('\n'), std::string::npos) << "one line: " << choice.complaint;
    }
}

TEST(LanguageRule, ComplaintsSayWhatWasWrongAndWhatHappens) {
    const auto unknown = app::chooseLanguage({"--lang", "xx"}, {"fr_FR.UTF-8"});
    EXPECT_EQ(unknown.complaint,
              "--lang xx: not a language this game speaks (en, de, de_CH, fr, es, pt_BR, it); "
              "playing in the desktop's language (fr)");
    const auto missing = app::chooseLanguage({"--lang"}, {});
    EXPECT_EQ(missing.complaint, "--lang needs a language code, such as --lang de; playing in the desktop's language (en)");
}

}  // namespace
