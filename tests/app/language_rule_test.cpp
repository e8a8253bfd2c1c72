// The language rule: --lang wins, then the desktop's first shipped language, and English for
// anything the game does not speak, with one clear complaint for a bad --lang.
#include <gtest/gtest.h>

#include "app/language_rule.h"

namespace {

using Strings = std::vector<std::string>;

TEST(LanguageRule, LocaleNamesMeanTheirShippedLanguage) {
    const struct {
        const char* name;
        const char* language;
    } cases[] = {
        {"de", "de"}, {"de_DE", "de"}, {"de-AT", "de"}, {"de_CH.UTF-8", "de"}, {"DE", "de"},
        {"fr_CA", "fr"}, {"fr-FR", "fr"}, {"es_ES@euro", "es"}, {"es-419", "es"},
        {"en_GB", "en"}, {"en-US", "en"}, {"C", "en"}, {"POSIX", "en"}, {"C.UTF-8", "en"},
        {"it_IT", ""}, {"pt-BR", ""}, {"", ""}, {"deu", ""}, {"d", ""}, {"../de", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(app::shippedLanguageOf(c.name), c.language) << c.name;
}

TEST(LanguageRule, CommandLineFirstThenDesktopThenEnglish) {
    const struct {
        Strings arguments;
        Strings desktop;  // as Qt lists the desktop's languages
        const char* language;
        bool complains;
    } cases[] = {
        {{}, {"de-DE", "de"}, "de", false},
        {{}, {"fr-FR", "fr"}, "fr", false},
        {{}, {"es-ES", "es"}, "es", false},
        {{}, {"en-US", "en"}, "en", false},
        {{}, {"C"}, "en", false},
        {{}, {}, "en", false},
        {{}, {"it-IT", "it"}, "en", false},                 // unsupported: English
        {{}, {"it-IT", "it", "fr-FR", "fr"}, "fr", false},  // LANGUAGE=it:fr, French the fallback
        {{}, {"en-GB", "de-DE"}, "en", false},              // the first shipped one wins
        {{"--lang", "fr"}, {"de-DE"}, "fr", false},
        {{"--lang", "de_DE"}, {"C"}, "de", false},
        {{"--lang", "de-AT"}, {}, "de", false},
        {{"--lang=es"}, {"de-DE"}, "es", false},
        {{"--lang", "en"}, {"de-DE"}, "en", false},
        {{"--lang", "ES"}, {}, "es", false},
        {{"--lang", "it"}, {"de-DE"}, "en", true},          // unknown code: English, not the desktop
        {{"--lang", "klingon"}, {"fr-FR"}, "en", true},
        {{"--lang"}, {"de-DE"}, "en", true},                // missing value
        {{"--lang="}, {"de-DE"}, "en", true},
        {{"--lang", "--fullscreen"}, {"de-DE"}, "en", true},
        {{"--fullscreen", "file.txt"}, {"es-ES"}, "es", false},  // other arguments stay ignored
        {{"--language", "fr"}, {"de-DE"}, "de", false},
        {{"-lang", "fr"}, {"de-DE"}, "de", false},
        {{"x", "--lang", "fr", "--lang", "de"}, {}, "fr", false},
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
    const auto unknown = app::chooseLanguage({"--lang", "it"}, {});
    EXPECT_NE(unknown.complaint.find("it"), std::string::npos) << unknown.complaint;
    EXPECT_NE(unknown.complaint.find("English"), std::string::npos) << unknown.complaint;
    const auto missing = app::chooseLanguage({"--lang"}, {});
    EXPECT_NE(missing.complaint.find("needs a language code"), std::string::npos) << missing.complaint;
}

}  // namespace
