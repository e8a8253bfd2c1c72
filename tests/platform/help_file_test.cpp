// The help file for the player's language: the translation beside the English file when it is
// there, the English file when it is not, and the English file itself for English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/help_file.h"

namespace {

namespace fs = std::filesystem;

TEST(HelpFile, TranslationBesideTheEnglishFileOrTheEnglishFile) {
    const fs::path dir = fs::path(testing::TempDir()) / "help_file_test";
    fs::remove_all(dir);
    fs::create_directories(dir / "pizza_es.hlp");  // a folder by the name is no help file
    for (const char* name : {"pizza.hlp", "pizza_de.hlp", "pizza_en.hlp"}) std::ofstream(dir / name) << "<p>";
    const std::string english = (dir / "pizza.hlp").string();

    EXPECT_EQ(platform::helpFileFor(english, "de"), (dir / "pizza_de.hlp").string());
    EXPECT_EQ(platform::helpFileFor(english, "fr"), english) << "missing translation";
    EXPECT_EQ(platform::helpFileFor(english, "es"), english) << "not a file";
    EXPECT_EQ(platform::helpFileFor(english, "en"), english);
    EXPECT_EQ(platform::helpFileFor(english, ""), english);
    fs::remove_all(dir);
}

// Before the program's folder is known the help file is the bare name, which the viewer looks
// for in the program's folder; so does the lookup (the build copies the help files beside the
// programs, this test among them).
TEST(HelpFile, BareNameIsLookedForInTheProgramsFolder) {
    ASSERT_TRUE(fs::is_regular_file(platform::appDir() + "pizza_fr.hlp"));
    EXPECT_EQ(platform::helpFileFor("pizza.hlp", "fr"), "pizza_fr.hlp");
    EXPECT_EQ(platform::helpFileFor("pizza.hlp", "xx"), "pizza.hlp");
}

// Every language's help (the Swiss German made at build time too) explains the slower paces, the
// status keys and the next-order button a switch player tabs to.
TEST(HelpFile, EveryLanguageExplainsThePaceTheStatusKeysAndSwitchPlay) {
    const std::pair<const char*, const char*> files[] = {
        {"pizza.hlp", "Next order"},           {"pizza_de.hlp", "Nächste Bestellung"},
        {"pizza_de_CH.hlp", "Nächste Bestellung"}, {"pizza_fr.hlp", "Commande suivante"},
        {"pizza_es.hlp", "Siguiente pedido"},  {"pizza_pt_BR.hlp", "Próximo pedido"},
        {"pizza_it.hlp", "Ordinazione successiva"},
        {"pizza_nl.hlp", "Volgende bestelling"}, {"pizza_pl.hlp", "Następne zamówienie"},
        {"pizza_uk.hlp", "Наступне замовлення"},
    };
    for (const auto& [name, nextOrder] : files) {
        std::ifstream in(platform::appDir() + name);
        ASSERT_TRUE(in) << name;
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (const char* needed : {"--pace slow<", "--pace slower<", "<td>F2</td>", "<td>F3</td>", "<td>F4</td>",
                                   "<td>F5</td>", nextOrder})
            EXPECT_NE(text.find(needed), std::string::npos) << name << " lacks " << needed;
    }
}

// The Swiss German help is the German one as a Swiss child reads it: "ss" for "ß", and the keys
// as Swiss keyboards print them.
TEST(HelpFile, SwissGermanNamesTheKeysOfASwissKeyboard) {
    std::ifstream in(platform::appDir() + "pizza_de_CH.hlp");
    ASSERT_TRUE(in);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (const char* german : {"ß", "Strg", "Pos1", "Klassenzimmer", "lang=\"de\""})
        EXPECT_EQ(text.find(german), std::string::npos) << german;
    for (const char* swiss : {"Ctrl+M", "Ctrl+W", "<b>Home (↖)</b>", "Schulzimmer", "lang=\"de-CH\""})
        EXPECT_NE(text.find(swiss), std::string::npos) << swiss;
}

}  // namespace
