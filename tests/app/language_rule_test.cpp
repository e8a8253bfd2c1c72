// The language rule: the last --lang wins, then the desktop's first shipped language, and English
// for anything the game does not speak, with one clear complaint for a bad --lang.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include <unistd.h>

#include "midend/language_rule.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Env = std::map<std::string, std::string>;

midend::Environment variablesOf(const Env& env) {
    return [&env](const char* name) -> const char* {
        const auto found = env.find(name);
        return found == env.end() ? nullptr : found->second.c_str();
    };
}

std::string described(const Env& env) {
    std::string text;
    for (const auto& [name, value] : env) text += name + "=" + value + " ";
    return text.empty() ? "(nothing set)" : text;
}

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
        {"nl_NL", "nl"}, {"nl-BE", "nl"}, {"pl_PL.UTF-8", "pl"}, {"sv_SE", ""}, {"", ""}, {"deu", ""}, {"d", ""}, {"../de", ""}, {"_CH", ""}, {"-", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(midend::shippedLanguageOf(c.name), c.language) << c.name;
}

// LANGUAGE counts only when the messages locale is a real one, as gettext has it.
TEST(LanguageRule, DesktopLanguagesFollowTheEnvironment) {
    const struct {
        Env env;
        Strings languages;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, {"es_ES.UTF-8"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "it:fr::de"}}, {"it", "fr", "de", "en_US.UTF-8"}},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {"C"}},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, {"C"}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "fr"}}, {"C"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de", "C.UTF-8"}},  // a locale of its own, not C
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "C"}, {"LANGUAGE", "fr:de"}}, {"fr", "de", "C.UTF-8"}},
        {{{"LANG", "C.UTF-8"}}, {"C.UTF-8"}},
        {{{"LANGUAGE", "de"}}, {"C"}},  // no locale at all is C
        {{}, {"C"}},
    };
    for (const auto& c : cases) EXPECT_EQ(midend::desktopLanguages(variablesOf(c.env)), c.languages) << described(c.env);
}

// A gettext catalogue (.mo) with one message, "language", translated as `code`.
void writeCatalogue(const fs::path& file, const std::string& code) {
    const std::pair<std::string, std::string> messages[] = {  // sorted by their English
        {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"language", code}};
    const auto n = static_cast<std::uint32_t>(std::size(messages));
    constexpr std::uint32_t headerSize = 7 * 4;
    std::vector<std::uint32_t> words = {0x950412de, 0, n, headerSize, headerSize + 8 * n, 0, 0};
    std::string strings;
    const std::uint32_t stringsAt = headerSize + 16 * n;
    for (bool translated : {false, true})
        for (const auto& [english, translation] : messages) {
            const std::string& text = translated ? translation : english;
            words.push_back(static_cast<std::uint32_t>(text.size()));
            words.push_back(stringsAt + static_cast<std::uint32_t>(strings.size()));
            strings += text + '\0';
        }
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
    out << strings;
}

// What the system's gettext takes in exactly this environment: a catalogue's code, or "en" when
// it takes none (and speaks the program's own English).
std::string gettextLanguage(const Env& env, const fs::path& catalogues) {
    std::string command = "env -i";
    for (const auto& [name, value] : env) command += " " + name + "='" + value + "'";
    command += " '" GETTEXT_PROBE "' '" + catalogues.string() + "'";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return "(not started)";
    std::string said;
    for (int c; (c = std::fgetc(out)) != EOF;) said += static_cast<char>(c);
    pclose(out);
    return said == "language" ? "en" : said;
}

// The rule plays in the language the system's own gettext (glibc's, which every Debian program
// uses) chooses in the same environment. Only the locales every Debian system has are named (C,
// POSIX, C.UTF-8, or none), so the test needs no locale generated.
TEST(LanguageRule, ChoosesAsTheSystemsGettextDoes) {
    // A folder of this process's own: the whole binary and its single cases run at the same time.
    const fs::path catalogues =
        fs::path(testing::TempDir()) / ("language_rule_catalogues." + std::to_string(getpid()));
    fs::remove_all(catalogues);
    for (const char* code : {"de", "fr"}) writeCatalogue(catalogues / code / "LC_MESSAGES" / "probe.mo", code);
    const Env cases[] = {
        {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}},
        {{"LANG", "C"}, {"LANGUAGE", "de"}},
        {{"LANG", "POSIX"}, {"LANGUAGE", "de"}},
        {{"LANGUAGE", "de"}},
        {{"LC_ALL", "C.UTF-8"}, {"LANG", "C"}, {"LANGUAGE", "fr:de"}},
        {{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}},
        {{"LC_MESSAGES", "C.UTF-8"}, {"LANG", "C"}, {"LANGUAGE", "de"}},
        {{"LC_MESSAGES", "C"}, {"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}},
        {{"LC_ALL", ""}, {"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}},  // an empty one counts as unset
        {{"LANG", "C.UTF-8"}, {"LANGUAGE", "xx:de_AT:fr"}},      // none for xx; de for de_AT
        {{"LANG", "C.UTF-8"}, {"LANGUAGE", ""}},
        {{"LANG", "C.UTF-8"}},
        {},
    };
    int translated = 0;
    for (const Env& env : cases) {
        const std::string gettext = gettextLanguage(env, catalogues);
        ASSERT_NE(gettext, "no locale") << "this system lacks a locale that every Debian has: " << described(env);
        translated += gettext != "en";
        EXPECT_EQ(midend::chooseLanguage({}, midend::desktopLanguages(variablesOf(env))).language, gettext) << described(env);
    }
    EXPECT_GT(translated, 0) << "gettext took none of the catalogues: the probe's catalogues are not read";
    fs::remove_all(catalogues);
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
        {{}, {"sv", "sv_SE.UTF-8"}, "en", false},                  // not shipped: English
        {{}, {"sv", "fr", "sv_SE.UTF-8"}, "fr", false},           // LANGUAGE=sv:fr, French the fallback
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
        const midend::LanguageChoice choice = midend::chooseLanguage(c.arguments, c.desktop);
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
    const auto unknown = midend::chooseLanguage({"--lang", "xx"}, {"fr_FR.UTF-8"});
    EXPECT_EQ(unknown.complaint,
              "--lang xx: not a language this game speaks (en, de, de_CH, fr, es, pt_BR, it, nl, pl, uk); "
              "playing in the desktop's language (fr)");
    const auto missing = midend::chooseLanguage({"--lang"}, {});
    EXPECT_EQ(missing.complaint, "--lang needs a language code, such as --lang de; playing in the desktop's language (en)");
}

}  // namespace
