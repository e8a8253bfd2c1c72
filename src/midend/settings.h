// The settings a school or a parent can give the game: one typed set with the same names in a
// settings file, on the command line and in the browser's link. They are only ever read; a bad
// line, value or key gives one line saying what was expected and which value is used instead,
// never a refusal to start. Standard C++ only, so the browser reads them by the same rules.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "day/pace.h"

namespace midend {

enum class Setting { language, pace, sound, fullscreen, kiosk, font, scale };
inline constexpr Setting allSettings[] = {Setting::language, Setting::pace,  Setting::sound, Setting::fullscreen,
                                          Setting::kiosk,    Setting::font, Setting::scale};
// The key's name in a file, a link and (after "--") on the command line.
std::string_view settingName(Setting s);
std::optional<Setting> settingNamed(std::string_view name);

// The faces the windows are written in: the layout's own, or one face made for beginning
// readers, or one for dyslexic readers, in every element.
enum class FontChoice { classic, reading, dyslexia };
std::string_view fontName(FontChoice f);

// The installed family every element is written in under a font choice, for the language (a
// face that has its letters), or empty for the layout's own faces. OpenDyslexic has neither
// Cyrillic nor Polish letters (ą, ę, ł, ż): Ukrainian and Polish take the reading face, which has.
std::string_view chosenFace(FontChoice f, std::string_view language);

// The whole game's size against its layout.
enum class Scale { one, oneAndAHalf, two, three };
double scaleFactor(Scale s);
std::string_view scaleName(Scale s);

struct Settings {
    std::string language = "en";  // one of the shipped languages
    day::Pace pace = day::Pace::normal;
    bool sound = true;  // false: the game starts muted (Ctrl+M still turns it on)
    bool fullscreen = false;
    // A classroom lock: no Exit between days, no web button, and no close request ends the game.
    bool kiosk = false;
    FontChoice font = FontChoice::classic;
    Scale scale = Scale::one;
};

// Reads settings from their sources in order, the later winning, except over a key that a
// system file locked (`locked=kiosk,language`): a user's file, the command line and a link then
// leave it as the system's file set it.
class SettingsReader {
public:
    // defaultLanguage: the desktop's (or the browser's) language, used when none is set;
    // `whose` names it in complaints.
    explicit SettingsReader(std::string defaultLanguage, std::string whose = "the desktop's language");

    // A settings file's text: `key=value` lines; blank lines and lines starting with # or ; are
    // comments. `name` is how complaints name it; only a system file may lock keys.
    void readFile(std::string_view name, std::string_view text, bool system);
    // The browser's settings file: one JSON object of the same keys, with string, number or
    // boolean values. It is the site's, so it may lock keys against the link.
    void readJson(std::string_view name, std::string_view text);
    // The command line, the program's name left out: --language (or --lang), --pace, --sound,
    // --fullscreen, --kiosk, --font and --scale, each as `--key value` or `--key=value`;
    // --fullscreen and --kiosk alone mean true. --help and --version are the caller's.
    void readArguments(const std::vector<std::string>& arguments);
    // The browser's link: the part after "?", `lang` standing for `language`.
    void readQuery(std::string_view query);

    const Settings& settings() const { return settings_; }
    bool locked(Setting s) const { return locked_.contains(s); }
    // Whether some source gave the key a value (else it keeps its default).
    bool given(Setting s) const { return setSoFar_.contains(s); }
    // One line each, without newline or the program's name, in the order they were found.
    const std::vector<std::string>& complaints() const { return complaints_; }
    // A complaint of the caller's, in its place among the others (a file that cannot be read).
    void note(std::string line) { complain(std::move(line)); }

private:
    // Sets the key from the text `value`; `where` names the file and line, or the option.
    void set(const std::string& where, Setting key, std::string_view value, bool system);
    void lock(const std::string& where, std::string_view names);
    void complain(std::string line) { complaints_.push_back(std::move(line)); }
    std::string valueText(Setting key) const;
    // What a complaint says is used instead: the default, or the value set so far.
    std::string inUse(Setting key) const;

    Settings settings_;
    std::string defaultLanguage_, whoseLanguage_;
    std::set<Setting> locked_;
    std::string lockedBy_;  // the file and line that locked them
    std::set<Setting> setSoFar_;
    std::vector<std::string> complaints_;
};

// The desktop's settings files, in the order they are read: `crustopolis/crustopolis.conf` in
// each folder of XDG_CONFIG_DIRS (default /etc/xdg), the least important (the last) first, then
// in XDG_CONFIG_HOME (default ~/.config).
struct SettingsFile {
    std::string path;
    bool system = false;
};
using Variable = std::function<const char*(const char*)>;
std::vector<SettingsFile> desktopSettingsFiles(const Variable& variable);

// A file's text, or nothing when there is no such file; a file that exists but cannot be read
// gives a complaint through `unreadable`.
using FileText = std::function<std::optional<std::string>(const std::string& path, std::string& unreadable)>;

// Everything the desktop reads, in order: the files, then the command line.
SettingsReader readDesktopSettings(const std::vector<std::string>& arguments, const Variable& variable,
                                   const std::string& desktopLanguage, const FileText& fileText);

// The desktop's command line asks for no game but for the options or the version.
enum class InfoRequest { none, help, version };
InfoRequest infoRequested(const std::vector<std::string>& arguments);
std::string helpText(std::string_view program);
std::string versionText(std::string_view version);

}  // namespace midend
