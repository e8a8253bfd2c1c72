// The settings reader: which value wins from the system's files, the user's, the command line
// and a link, what a lock keeps, and the one line each bad line, value or key gives.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "day/names.h"
#include "midend/settings.h"

namespace {

using midend::FontChoice;
using midend::Scale;
using midend::Settings;
using midend::SettingsReader;

// Puts all seven settings on one line, so a case that sets one key also fails if another key
// moves. Values appear under the names the midend prints, not as they were typed: a file's 2.0 is
// compared as scale=2.
std::string described(const Settings& s) {
    return "language=" + s.language + " pace=" + std::string(day::paceName(s.pace)) + " sound=" + (s.sound ? "on" : "off") +
           " fullscreen=" + (s.fullscreen ? "true" : "false") + " kiosk=" + (s.kiosk ? "true" : "false") +
           " font=" + std::string(midend::fontName(s.font)) + " scale=" + std::string(midend::scaleName(s.scale));
}

// What a reader built with "fr" holds before it has read anything. The language is the one handed
// to the constructor, so tests that start from "en" write their expected line out in full.
constexpr const char* defaults = "language=fr pace=normal sound=on fullscreen=false kiosk=false font=classic scale=1";

// Good input only: each case must give the expected settings and also leave the list of complaints
// empty.
TEST(Settings, EachSourceReadsEveryKeyAndItsForms) {
    struct Case {
        const char* what;
        // Each case calls the reader itself, so one table covers files, arguments, links and JSON
        // although their calls take different parameters.
        std::function<void(SettingsReader&)> read;
        std::string expected;
    };
    // In the link with escapes, %2D is a hyphen and %2E a dot, so pt%2DBR arrives as pt-BR and is
    // kept as pt_BR, and 1%2E5 becomes 1.5. The empty part between the two & signs is passed over
    // without a complaint.
    const Case cases[] = {
        {"nothing", [](SettingsReader&) {}, defaults},
        {"a whole file", [](SettingsReader& r) {
             // Every key gets a value other than its default, so a key that was not read would
             // show. The text also holds a blank line, both comment signs, spaces around = and a
             // value in capitals. The last argument, false, marks a user's file rather than a
             // system one.
             r.readFile("f", "# a room's settings\n\nlanguage = de_CH\npace=slow\nsound=off\nfullscreen=true\n"
                             "kiosk=TRUE\n; another comment\nfont=reading\nscale=1.5\n", false);
         }, "language=de_CH pace=slow sound=off fullscreen=true kiosk=true font=reading scale=1.5"},
        {"a file with CRLF and no last newline", [](SettingsReader& r) { r.readFile("f", "pace=slower\r\nscale=2.0", false); },
         "language=fr pace=slower sound=on fullscreen=false kiosk=false font=classic scale=2"},
        {"the command line, every form", [](SettingsReader& r) {
             // A value may follow its option after = or as the next argument. --fullscreen has
             // another option behind it and so means true, while --kiosk takes the "false" that
             // follows it.
             r.readArguments({"--lang", "pl", "--pace=slow", "--sound", "off", "--fullscreen", "--kiosk", "false",
                              "--font=dyslexia", "--scale", "3"});
         }, "language=pl pace=slow sound=off fullscreen=true kiosk=false font=dyslexia scale=3"},
        {"--language and --lang, the last counts", [](SettingsReader& r) {
             // Both spellings set the same key, so "it" replaces "de", and the bare --kiosk, which
             // means true, is undone by the later --kiosk=false.
             r.readArguments({"--language=de", "--lang=it", "--kiosk", "--kiosk=false"});
         }, "language=it pace=normal sound=on fullscreen=false kiosk=false font=classic scale=1"},
        {"a link", [](SettingsReader& r) { r.readQuery("?lang=fr&pace=slow&font=reading&sound=off"); },
         "language=fr pace=slow sound=off fullscreen=false kiosk=false font=reading scale=1"},
        {"a link's escapes", [](SettingsReader& r) { r.readQuery("language=pt%2DBR&scale=1%2E5&&kiosk=true"); },
         "language=pt_BR pace=normal sound=on fullscreen=false kiosk=true font=classic scale=1.5"},
        {"a site's JSON", [](SettingsReader& r) {
             // The JSON values come as texts, a bare number and a bare true, and end up the same
             // as their key=value forms.
             r.readJson("settings.json", "{\n  \"language\": \"uk\",\n  \"scale\": 2,\n  \"kiosk\": true,\n  \"pace\": \"slower\"\n}\n");
         }, "language=uk pace=slower sound=on fullscreen=false kiosk=true font=classic scale=2"},
        {"an empty JSON object", [](SettingsReader& r) { r.readJson("settings.json", " {} "); }, defaults},
    };
    for (const Case& c : cases) {
        // A new reader for each case, since settings, locks and complaints pile up in it from one
        // read to the next.
        SettingsReader reader("fr");
        c.read(reader);
        EXPECT_EQ(described(reader.settings()), c.expected) << c.what;
        // The message after << is evaluated only when the check fails, that is when there is a
        // complaint, so front() is not called on an empty list.
        EXPECT_TRUE(reader.complaints().empty()) << c.what << ": " << reader.complaints().front();
    }
}

// Bad input is never fatal: the reader keeps the value it had, reports once and goes on with what
// follows.
TEST(Settings, ABadLineValueOrKeyGivesOneLineAndTheValueInUse) {
    struct Case {
        const char* what;
        std::function<void(SettingsReader&)> read;
        std::string complaint;
        // Most bad input changes nothing, so a case names its settings only where something good
        // was read beside the bad part.
        std::string expected = defaults;
    };
    const Case cases[] = {
        {"a bad value", [](SettingsReader& r) { r.readFile("/etc/xdg/crustopolis/crustopolis.conf", "\npace=fast\n", true); },
         "/etc/xdg/crustopolis/crustopolis.conf:2: pace=fast: expected normal, slow or slower; using the default, normal"},
        {"a bad value after a good one keeps the good one",
         [](SettingsReader& r) { r.readFile("f", "scale=2\nscale=4\n", false); },
         "f:2: scale=4: expected 1, 1.5, 2 or 3; keeping 2",
         "language=fr pace=normal sound=on fullscreen=false kiosk=false font=classic scale=2"},
        {"an unknown language", [](SettingsReader& r) { r.readFile("f", "language=xx", false); },
         "f:1: language=xx: expected a language code (en, de, de_CH, fr, es, pt_BR, it, nl, pl, uk); using the "
         "desktop's language, fr"},
        {"an unknown key", [](SettingsReader& r) { r.readFile("f", "colour=red", false); },
         "f:1: \"colour\": not a setting (expected language, pace, sound, fullscreen, kiosk, font, scale or locked); "
         "ignored"},
        {"a line that is no key=value", [](SettingsReader& r) { r.readFile("f", "kiosk", false); },
         "f:1: \"kiosk\": expected key=value (one of language, pace, sound, fullscreen, kiosk, font, scale, or "
         "locked=) or a # comment; ignored"},
        {"a lock in a user's file", [](SettingsReader& r) { r.readFile("u", "locked=kiosk", false); },
         "u:1: locked=kiosk: only a system file (in XDG_CONFIG_DIRS, such as /etc/xdg) can lock settings; ignored"},
        {"a lock of no setting", [](SettingsReader& r) { r.readFile("s", "locked=kiosk, colour", true); },
         "s:1: locked: \"colour\" is not a setting (expected some of language, pace, sound, fullscreen, kiosk, font, "
         "scale); not locked"},
        {"an option without its value", [](SettingsReader& r) { r.readArguments({"--pace", "--kiosk"}); },
         "--pace: pace=: expected normal, slow or slower; using the default, normal",
         "language=fr pace=normal sound=on fullscreen=false kiosk=true font=classic scale=1"},
        {"an unknown option", [](SettingsReader& r) { r.readArguments({"--colour=red"}); },
         "\"--colour=red\": not an option (see --help); ignored"},
        {"a stray argument", [](SettingsReader& r) { r.readArguments({"slow"}); },
         "\"slow\": not an option (see --help); ignored"},
        {"a bad link value", [](SettingsReader& r) { r.readQuery("font=comic"); },
         "the link's font: font=comic: expected classic, reading or dyslexia; using the default, classic"},
        {"an unknown link key", [](SettingsReader& r) { r.readQuery("speed=2"); },
         "the link's speed: not a setting (expected lang, language, pace, sound, fullscreen, kiosk, font, scale); ignored"},
        {"JSON that is no object", [](SettingsReader& r) { r.readJson("settings.json", "[1]"); },
         "settings.json:1: expected a JSON object, { \"key\": value, ... }; the file is ignored and the defaults used"},
        {"JSON cut short", [](SettingsReader& r) { r.readJson("settings.json", "{\n\"pace\": \"slow\",\n"); },
         "settings.json:3: expected a key in double quotes; the file is ignored and the defaults used"},
        {"a nested JSON value", [](SettingsReader& r) { r.readJson("settings.json", "{\n\"scale\": [2]}"); },
         "settings.json:2: scale: expected 1, 1.5, 2 or 3 as a text, a number or true/false; using the default, 1"},
        {"a JSON null", [](SettingsReader& r) { r.readJson("settings.json", "{\"font\": null}"); },
         "settings.json:1: font: expected classic, reading or dyslexia as a text, a number or true/false; using the "
         "default, classic"},
    };
    for (const Case& c : cases) {
        SettingsReader reader("fr");
        c.read(reader);
        // ASSERT rather than EXPECT, because the next line calls front(), which needs at least one
        // complaint. A failure here ends the whole test, so the cases after it do not run.
        ASSERT_EQ(reader.complaints().size(), 1u) << c.what;
        EXPECT_EQ(reader.complaints().front(), c.complaint) << c.what;
        // For the JSON cut short this shows that a broken file is dropped whole: its pace=slow was
        // well formed and came before the error, yet pace stays normal.
        EXPECT_EQ(described(reader.settings()), c.expected) << c.what;
    }
}

TEST(Settings, LaterSourcesWinButNotOverALockedKey) {
    SettingsReader reader("en");
    reader.readFile("/etc/xdg/crustopolis/crustopolis.conf", "language=de\npace=slow\nkiosk=true\nlocked=kiosk,language\n", true);
    // Only the locked key is refused; the rest of the file still counts. Pace goes from slow to
    // normal here and to slower with the command line.
    reader.readFile("/home/a/.config/crustopolis/crustopolis.conf", "kiosk=false\npace=normal\n", false);
    reader.readArguments({"--lang", "fr", "--pace", "slower"});
    EXPECT_EQ(described(reader.settings()), "language=de pace=slower sound=on fullscreen=false kiosk=true font=classic scale=1");
    EXPECT_TRUE(reader.locked(midend::Setting::kiosk));
    EXPECT_FALSE(reader.locked(midend::Setting::pace));
    // One line for each refused value, in the order the sources were read, naming both the source
    // that tried and the file and line that hold the lock.
    const std::vector<std::string> expected = {
        "/home/a/.config/crustopolis/crustopolis.conf:1: kiosk=false: kiosk is locked by "
        "/etc/xdg/crustopolis/crustopolis.conf:4; keeping true",
        "--lang: language=fr: language is locked by /etc/xdg/crustopolis/crustopolis.conf:4; keeping de",
    };
    EXPECT_EQ(reader.complaints(), expected);

    // The site's file locks against the link the same way.
    SettingsReader page("en", "the browser's language");
    // Here the lock comes before the value, and kiosk still becomes true: a lock binds the sources
    // read later, not the rest of its own file.
    page.readJson("settings.json", R"({"locked": "kiosk", "kiosk": true, "font": "reading"})");
    page.readQuery("kiosk=false&font=classic");
    EXPECT_TRUE(page.settings().kiosk);
    EXPECT_EQ(page.settings().font, FontChoice::classic);
    ASSERT_EQ(page.complaints().size(), 1u);
    EXPECT_EQ(page.complaints().front(), "the link's kiosk: kiosk=false: kiosk is locked by settings.json:1; keeping true");
}

TEST(Settings, TheDesktopReadsTheSystemFoldersThenTheUsersThenTheCommandLine) {
    using Env = std::map<std::string, std::string>;
    // Lists the paths in reading order for a made-up environment, marking the system files, as
    // only those may lock. An unset variable gives a null pointer, as getenv does; the other
    // pointers point into env, which must stay unchanged during the call.
    const auto files = [](const Env& env) {
        std::vector<std::string> paths;
        for (const auto& f : midend::desktopSettingsFiles([&](const char* name) -> const char* {
                 const auto it = env.find(name);
                 return it == env.end() ? nullptr : it->second.c_str();
             }))
            paths.push_back(f.path + (f.system ? " (system)" : ""));
        return paths;
    };
    EXPECT_EQ(files({{"HOME", "/home/a"}}),
              (std::vector<std::string>{"/etc/xdg/crustopolis/crustopolis.conf (system)",
                                        "/home/a/.config/crustopolis/crustopolis.conf"}));
    // The first of XDG_CONFIG_DIRS matters most, so it is read last; relative folders are skipped.
    EXPECT_EQ(files({{"XDG_CONFIG_DIRS", "/etc/school:relative:/etc/xdg"}, {"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/h"}}),
              (std::vector<std::string>{"/etc/xdg/crustopolis/crustopolis.conf (system)",
                                        "/etc/school/crustopolis/crustopolis.conf (system)",
                                        "/cfg/crustopolis/crustopolis.conf"}));
    // With neither HOME nor XDG_CONFIG_HOME there is no user's file to look for, and the system
    // folder falls back to /etc/xdg.
    EXPECT_EQ(files({}), std::vector<std::string>{"/etc/xdg/crustopolis/crustopolis.conf (system)"});

    const std::map<std::string, std::string> disk = {
        {"/etc/xdg/crustopolis/crustopolis.conf", "language=de\npace=slow\nkiosk=true\nlocked=kiosk\n"},
        {"/etc/school/crustopolis/crustopolis.conf", "pace=slower\n"},
        {"/home/a/.config/crustopolis/crustopolis.conf", "kiosk=false\nscale=2\n"},
    };
    // The folders are read from last to first: /etc/unreadable, /etc/xdg, then /etc/school. That
    // is why school's pace=slower beats slow, and why the unreadable file's complaint comes first.
    const Env env = {{"XDG_CONFIG_DIRS", "/etc/school:/etc/xdg:/etc/unreadable"}, {"HOME", "/home/a"}};
    const midend::SettingsReader reader = midend::readDesktopSettings(
        {"--font", "reading"},
        [&](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        },
        "en",
        [&](const std::string& path, std::string& unreadable) -> std::optional<std::string> {
            // The reason goes out through the second parameter while the result is still empty, as
            // this path is not on the fake disk; the complaint quotes the reason.
            if (path.starts_with("/etc/unreadable")) unreadable = "Permission denied";
            const auto it = disk.find(path);
            return it == disk.end() ? std::nullopt : std::optional(it->second);
        });
    // Each source leaves its mark: language and the locked kiosk from /etc/xdg, pace from
    // /etc/school, scale from the user's file and font from the command line.
    EXPECT_EQ(described(reader.settings()), "language=de pace=slower sound=on fullscreen=false kiosk=true font=reading scale=2");
    const std::vector<std::string> expected = {
        "/etc/unreadable/crustopolis/crustopolis.conf: Permission denied; its settings are not used",
        "/home/a/.config/crustopolis/crustopolis.conf:1: kiosk=false: kiosk is locked by "
        "/etc/xdg/crustopolis/crustopolis.conf:4; keeping true",
    };
    EXPECT_EQ(reader.complaints(), expected);
}

TEST(Settings, HelpAndVersionAreAskedForByTheirOptions) {
    using midend::InfoRequest;
    EXPECT_EQ(midend::infoRequested({}), InfoRequest::none);
    EXPECT_EQ(midend::infoRequested({"--lang", "de", "--help"}), InfoRequest::help);
    // When both are asked for, the first on the command line wins.
    EXPECT_EQ(midend::infoRequested({"--version", "--help"}), InfoRequest::version);
    const std::string help = midend::helpText("crustopolis");
    EXPECT_TRUE(help.starts_with("Usage: crustopolis [OPTION]...\n"));
    // Goes through the midend's own list of settings, so one added there without its option in the
    // help text fails here.
    for (midend::Setting s : midend::allSettings)
        EXPECT_NE(help.find("--" + std::string(midend::settingName(s))), std::string::npos) << midend::settingName(s);
    EXPECT_TRUE(midend::versionText("1.1.0").starts_with("crustopolis 1.1.0\n"));
}

}  // namespace
