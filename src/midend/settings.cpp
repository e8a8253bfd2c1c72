// The settings' names, values and sources, and the order in which they count.
#include "midend/settings.h"

#include <algorithm>
#include <cctype>

#include "day/names.h"
#include "midend/language_rule.h"

namespace midend {

namespace {

// Gathers the game's settings from key=value files, a JSON file, the command line and a link's
// query into one SettingsReader, which starts from defaults. The read methods split their format
// into keys and values and hand them to set, which checks a value and stores it, or complains and
// leaves the earlier one. Later sources overwrite earlier ones, so they must be read from the
// least to the most important. A lock makes set refuse the key from sources that are not system
// ones, so system sources have to come first.
struct Named {
    Setting setting;
    std::string_view name;
    std::string_view expected;  // what a value must be, for complaints
};

// The rows must stand in the order of Setting's values, counted from zero, because named() uses
// the value as the index. A row out of place would give a setting another one's name and
// complaint.
constexpr Named names[] = {
    {Setting::language, "language", "a language code (en, de, de_CH, fr, es, pt_BR, it, nl, pl, uk)"},
    {Setting::pace, "pace", "normal, slow or slower"},
    {Setting::sound, "sound", "on or off"},
    {Setting::fullscreen, "fullscreen", "true or false"},
    {Setting::kiosk, "kiosk", "true or false"},
    {Setting::font, "font", "classic, reading or dyslexia"},
    {Setting::scale, "scale", "1, 1.5, 2 or 3"},
};

const Named& named(Setting s) { return names[static_cast<int>(s)]; }

// Joins the names in table order ("language, pace, sound, ..."), so a new row shows up in the
// complaints without further work.
std::string keysList() {
    std::string list;
    for (const Named& n : names) list += (list.empty() ? "" : ", ") + std::string(n.name);
    return list;
}

// The result is a view into the caller's text and must not outlive it. The carriage return counts
// as space because readFile cuts lines at the line feed, which leaves one at the end of each line
// of a file with CR LF line ends.
std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for a negative char, which a byte above 127 can be, hence the step
    // through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Only the two words count, in either case: kiosk=TRUE is taken, while kiosk=on and kiosk=1 give
// nothing and so a complaint.
std::optional<bool> truth(std::string_view value) {
    const std::string v = lowered(value);
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

// "2" or "2.0", "1.5" or "1.50": a number written plainly, as a file or a JSON number has it.
std::optional<Scale> scaleNamed(std::string_view value) {
    std::string v(value);
    // Zeros are dropped only after a decimal point: "1.50" becomes "1.5" and "2.0" becomes "2."
    // and then "2". Without this test "20" would lose its zero too and pass as 2.
    if (v.find('.') != std::string::npos) {
        while (v.ends_with('0')) v.pop_back();
        if (v.ends_with('.')) v.pop_back();
    }
    // Compared as text, so no number is parsed and no locale matters; "+2" or "02" is refused.
    for (Scale s : {Scale::one, Scale::oneAndAHalf, Scale::two, Scale::three})
        if (v == scaleName(s)) return s;
    return std::nullopt;
}

// Compares with fontName's own spellings, so a name that valueText shows is one that can be typed
// back.
std::optional<FontChoice> fontNamed(std::string_view value) {
    const std::string v = lowered(value);
    for (FontChoice f : {FontChoice::classic, FontChoice::reading, FontChoice::dyslexia})
        if (v == fontName(f)) return f;
    return std::nullopt;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// %XX and "+" in a link's query, as a browser writes them.
std::string decodedQueryPart(std::string_view part) {
    std::string out;
    // A decoded character goes straight to the output and is not looked at again, so "%2B" gives a
    // plus sign and not a space. "%4A" gives 4 * 16 + 10 = 74, the letter J, and letters beyond
    // ASCII come out byte by byte. A percent sign without two hex digits after it, as in "100%",
    // stays as it is.
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        const auto hex = [](char h) -> int {
            if (h >= '0' && h <= '9') return h - '0';
            if (h >= 'a' && h <= 'f') return h - 'a' + 10;
            if (h >= 'A' && h <= 'F') return h - 'A' + 10;
            return -1;
        };
        if (c == '+') out += ' ';
        else if (c == '%' && i + 2 < part.size() && hex(part[i + 1]) >= 0 && hex(part[i + 2]) >= 0) {
            out += static_cast<char>(hex(part[i + 1]) * 16 + hex(part[i + 2]));
            i += 2;
        } else out += c;
    }
    return out;
}

// A flat JSON object, read just far enough for a settings file: its keys with their line and
// value as text (a string's content, a number's or true's and false's spelling). Anything else
// (a nested value, a null) comes back with `bad` set, and a file that is no object with `error`.
struct JsonEntry {
    int line = 1;
    std::string key, value;
    bool bad = false;
};
struct JsonObject {
    // In the order of the text, repeated keys included. When error is set, these are just the
    // entries read before the mistake.
    std::vector<JsonEntry> entries;
    std::optional<std::pair<int, std::string>> error;  // line, what was expected
};

// Reads once, from front to back: at_ is the next character and line_ the line it is on, both
// shared by all the steps below. text_ is a view, so the text must outlive the reader.
class FlatJson {
public:
    explicit FlatJson(std::string_view text) : text_(text) {}

    JsonObject read() {
        JsonObject out;
        space();
        if (!take('{')) return fail(out, "a JSON object, { \"key\": value, ... }");
        space();
        if (take('}')) return finish(out);
        for (;;) {
            space();
            JsonEntry entry;
            // Noted before the key is read, so a complaint names the line of the key even when a
            // nested value runs over several lines.
            entry.line = line_;
            if (!string(entry.key)) return fail(out, "a key in double quotes");
            space();
            if (!take(':')) return fail(out, "a colon after the key");
            space();
            if (!value(entry)) return fail(out, "a value");
            out.entries.push_back(std::move(entry));
            space();
            // After a comma the loop insists on another key, so {"pace": "slow",} fails at the
            // brace with "a key in double quotes".
            if (take(',')) continue;
            if (take('}')) return finish(out);
            return fail(out, "a comma or the closing brace");
        }
    }

private:
    JsonObject& fail(JsonObject& out, std::string expected) {
        out.error = {line_, std::move(expected)};
        return out;
    }
    JsonObject& finish(JsonObject& out) {
        space();
        // Text after the object makes the whole file an error, although every entry was read by
        // then.
        if (at_ != text_.size()) return fail(out, "nothing after the closing brace");
        return out;
    }
    // Moves on only when the character matches, so a caller can try one after another, as read()
    // does with the comma and the closing brace.
    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Line feeds are counted here and in skipNested. That is enough, because string() refuses a
    // raw line feed and the plain values in value() cannot contain one.
    void space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n')) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
    }
    // Expects to stand on the opening quote and ends just after the closing one. On failure `out`
    // may hold part of the string, so it counts only when the result is true.
    bool string(std::string& out) {
        if (!take('"')) return false;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (c == '\n') return false;
            if (c == '\\') {
                if (at_ >= text_.size()) return false;
                c = text_[at_++];
                switch (c) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case '"': case '\\': case '/': break;
                default: return false;  // \u and the rest: no setting's value needs them
                }
            }
            out += c;
        }
        // Fails when the text ran out before a closing quote.
        return take('"');
    }
    // A nested object or array is skipped whole, and marked bad.
    bool skipNested() {
        // Counts open brackets of both kinds together: for {"a": [1, 2]} the depth goes 1, 2, 1, 0
        // and the loop ends just after the last brace. It must start on an opening bracket.
        int depth = 0;
        do {
            if (at_ >= text_.size()) return false;
            const char c = text_[at_];
            // Strings are read as strings so that a bracket inside quotes does not change the
            // depth. The `continue` goes to the loop's test, which holds because the first
            // character was a bracket.
            if (c == '"') {
                std::string ignored;
                if (!string(ignored)) return false;
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') --depth;
            if (c == '\n') ++line_;
            ++at_;
        } while (depth > 0);
        return true;
    }
    // False stops the whole file, while `bad` spoils only this entry and lets the reading go on.
    // So {"pace": null, "sound": "off"} still turns the sound off.
    bool value(JsonEntry& entry) {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '"') return string(entry.value);
        if (c == '{' || c == '[') {
            entry.bad = true;
            return skipNested();
        }
        const std::size_t from = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' ||
                                      text_[at_] == '-' || text_[at_] == '+'))
            ++at_;
        entry.value = std::string(text_.substr(from, at_ - from));
        if (entry.value.empty()) return false;
        // Looks only at which characters occur, so "1-2" passes as a number here and it is left to
        // set() to refuse it. A bare word such as null or on is marked bad.
        const bool number = entry.value.find_first_not_of("0123456789.-+eE") == std::string::npos;
        entry.bad = !(number || entry.value == "true" || entry.value == "false");
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// A single dash does not make an option, so in "--pace -1" the "-1" is taken as the pace's value
// and judged by set().
bool isOption(std::string_view argument) { return argument.starts_with("--"); }

}  // namespace

std::string_view settingName(Setting s) { return named(s).name; }

// Matches the case exactly. The file, JSON and link readers lower the key first, but the command
// line does not: "Pace=slow" works in a file, while "--Pace=slow" is not an option.
std::optional<Setting> settingNamed(std::string_view name) {
    for (const Named& n : names)
        if (n.name == name) return n.setting;
    return std::nullopt;
}

std::string_view fontName(FontChoice f) {
    switch (f) {
    case FontChoice::classic: return "classic";
    case FontChoice::reading: return "reading";
    case FontChoice::dyslexia: return "dyslexia";
    }
    return "classic";
}

// Empty means that no face is named. The language is compared as a whole, so it must be the bare
// code "uk" or "pl" for the dyslexia choice to give Andika.
std::string_view chosenFace(FontChoice f, std::string_view language) {
    switch (f) {
    case FontChoice::classic: return {};
    case FontChoice::reading: return "Andika";
    case FontChoice::dyslexia: return language == "uk" || language == "pl" ? "Andika" : "OpenDyslexic";
    }
    return {};
}

double scaleFactor(Scale s) {
    switch (s) {
    case Scale::one: return 1.0;
    case Scale::oneAndAHalf: return 1.5;
    case Scale::two: return 2.0;
    case Scale::three: return 3.0;
    }
    return 1.0;
}

// These spellings must have no zeros at the end of a fraction, since scaleNamed strips them from
// the value before comparing: a name "2.0" here could never match.
std::string_view scaleName(Scale s) {
    switch (s) {
    case Scale::one: return "1";
    case Scale::oneAndAHalf: return "1.5";
    case Scale::two: return "2";
    case Scale::three: return "3";
    }
    return "1";
}

SettingsReader::SettingsReader(std::string defaultLanguage, std::string whose)
    : defaultLanguage_(std::move(defaultLanguage)), whoseLanguage_(std::move(whose)) {
    // Set without an entry in setSoFar_, so that inUse can still tell this language from one that
    // a source chose.
    settings_.language = defaultLanguage_;
}

// Gives each value in a spelling that set() accepts, so what a complaint quotes can be copied into
// a file or onto the command line.
std::string SettingsReader::valueText(Setting key) const {
    const Settings& s = settings_;
    switch (key) {
    case Setting::language: return s.language;
    case Setting::pace: return std::string(day::paceName(s.pace));
    case Setting::sound: return s.sound ? "on" : "off";
    case Setting::fullscreen: return s.fullscreen ? "true" : "false";
    case Setting::kiosk: return s.kiosk ? "true" : "false";
    case Setting::font: return std::string(fontName(s.font));
    case Setting::scale: return std::string(scaleName(s.scale));
    }
    return {};
}

std::string SettingsReader::inUse(Setting key) const {
    // Until a source has set the key, the value in force is a default, and for the language the
    // complaint also says whose. Afterwards it reads "keeping slow", for example.
    if (!setSoFar_.contains(key)) {
        if (key == Setting::language) return "using " + whoseLanguage_ + ", " + valueText(key);
        return "using the default, " + valueText(key);
    }
    return "keeping " + valueText(key);
}

// The one way in for a value from any source. It either stores a valid value and marks the key as
// set, or adds one complaint and changes nothing, so a bad value in a user's file leaves the
// system file's value in force.
void SettingsReader::set(const std::string& where, Setting key, std::string_view rawValue, bool system) {
    const std::string_view value = trimmed(rawValue);
    const std::string written = std::string(settingName(key)) + "=" + std::string(value);
    // Tested before the value is checked, so a locked key gives the same complaint for a good
    // value as for a bad one. System sources pass: a later system file can still change a key that
    // an earlier one locked.
    if (locked(key) && !system) {
        complain(where + ": " + written + ": " + std::string(settingName(key)) + " is locked by " + lockedBy_ +
                 "; keeping " + valueText(key));
        return;
    }
    // Must run before anything is stored or marked, because inUse reports the state as it stands.
    const auto wrong = [&] {
        complain(where + ": " + written + ": expected " + std::string(named(key).expected) + "; " + inUse(key));
    };
    Settings& s = settings_;
    switch (key) {
    case Setting::language: {
        // An empty value is refused without asking shippedLanguageOf, and an empty answer from it
        // means that the game has no such language.
        const std::string language = value.empty() ? std::string() : shippedLanguageOf(value);
        if (language.empty()) return wrong();
        s.language = language;
        break;
    }
    case Setting::pace: {
        const auto pace = day::paceNamed(lowered(value));
        if (!pace) return wrong();
        s.pace = *pace;
        break;
    }
    case Setting::sound: {
        const std::string v = lowered(value);
        if (v != "on" && v != "off") return wrong();
        s.sound = v == "on";
        break;
    }
    case Setting::fullscreen:
    case Setting::kiosk: {
        const auto on = truth(value);
        // Both flags share the check; the line below picks the field by the key.
        if (!on) return wrong();
        (key == Setting::kiosk ? s.kiosk : s.fullscreen) = *on;
        break;
    }
    case Setting::font: {
        const auto font = fontNamed(value);
        if (!font) return wrong();
        s.font = *font;
        break;
    }
    case Setting::scale: {
        const auto scale = scaleNamed(value);
        if (!scale) return wrong();
        s.scale = *scale;
        break;
    }
    }
    // Reached only by an accepted value, as each refusal has returned above.
    setSoFar_.insert(key);
}

// Locks each name as it is read and passes over empty ones: "kiosk, Pace,,colour" locks kiosk and
// pace and complains about colour only. What is locked is the right to change the key and not its
// present value, which may still be the default.
void SettingsReader::lock(const std::string& where, std::string_view list) {
    bool any = false;
    while (!list.empty()) {
        const auto comma = list.find(',');
        // Without a comma the position is npos, and substr then takes all that is left; the next
        // line empties the list, which ends the loop.
        const std::string_view name = trimmed(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (name.empty()) continue;
        if (const auto key = settingNamed(lowered(name))) {
            locked_.insert(*key);
            any = true;
        } else {
            complain(where + ": locked: " + quoted(name) + " is not a setting (expected some of " + keysList() +
                     "); not locked");
        }
    }
    if (any && lockedBy_.empty()) lockedBy_ = where;
}

// Handles one line at a time, so a line that is wrong costs only itself. `system` says whether the
// file may lock settings and may change locked ones.
void SettingsReader::readFile(std::string_view name, std::string_view text, bool system) {
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string where = std::string(name) + ":" + std::to_string(number);
        // A comment needs a line of its own: in "pace=slow # for Monday" everything after the
        // equals sign is the value, and it is refused.
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        // The first equals sign divides the line, so further ones belong to the value.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            complain(where + ": " + quoted(line) + ": expected key=value (one of " + keysList() +
                     ", or locked=) or a # comment; ignored");
            continue;
        }
        const std::string key = lowered(trimmed(line.substr(0, equals)));
        const std::string_view value = line.substr(equals + 1);
        if (key == "locked") {
            if (system) lock(where, value);
            else
                complain(where + ": " + std::string(line) +
                         ": only a system file (in XDG_CONFIG_DIRS, such as /etc/xdg) can lock settings; ignored");
        } else if (const auto setting = settingNamed(key)) {
            set(where, *setting, value, system);
        } else {
            complain(where + ": " + quoted(key) + ": not a setting (expected " + keysList() + " or locked); ignored");
        }
    }
}

// Counts as a system source: its entries may lock settings and are never held back by a lock. What
// it locks, a link read afterwards cannot change.
void SettingsReader::readJson(std::string_view name, std::string_view text) {
    const JsonObject object = FlatJson(text).read();
    // Checked before any entry is used, so a file with a mistake near its end changes nothing at
    // all.
    if (object.error) {
        complain(std::string(name) + ":" + std::to_string(object.error->first) + ": expected " + object.error->second +
                 "; the file is ignored and the defaults used");
        return;
    }
    // Entries are applied in order, so the later of two equal keys wins.
    for (const JsonEntry& entry : object.entries) {
        const std::string where = std::string(name) + ":" + std::to_string(entry.line);
        const std::string key = lowered(entry.key);
        const auto setting = settingNamed(key);
        if (key == "locked") {
            if (entry.bad) complain(where + ": locked: expected a text such as \"kiosk,language\"; not locked");
            else lock(where, entry.value);
        } else if (!setting) {
            complain(where + ": " + quoted(entry.key) + ": not a setting (expected " + keysList() + " or locked); ignored");
        } else if (entry.bad) {
            complain(where + ": " + std::string(settingName(*setting)) + ": expected " +
                     std::string(named(*setting).expected) + " as a text, a number or true/false; " + inUse(*setting));
        } else {
            set(where, *setting, entry.value, true);
        }
    }
}

// Applies the arguments from left to right, so the last of several equal options wins. Its values
// never count as a system's, which means that locks hold against them.
void SettingsReader::readArguments(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!isOption(argument)) {
            complain(quoted(argument) + ": not an option (see --help); ignored");
            continue;
        }
        const auto equals = argument.find('=');
        // For "--pace=slow" the equals sign is at 6, so 4 characters are taken from position 2:
        // "pace". A lone "--" gives an empty name, which is no setting.
        const std::string optionName(argument.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2));
        // Passed over without a complaint, since infoRequested looks for these two.
        if (optionName == "help" || optionName == "version") continue;
        const auto setting = optionName == "lang" ? std::optional(Setting::language) : settingNamed(optionName);
        if (!setting) {
            complain(quoted(argument) + ": not an option (see --help); ignored");
            continue;
        }
        const bool flag = *setting == Setting::fullscreen || *setting == Setting::kiosk;
        const std::string where = "--" + optionName;
        if (equals != std::string_view::npos) {
            set(where, *setting, argument.substr(equals + 1), false);
            continue;
        }
        // The next argument is a value unless it is empty or another option. When there is none, a
        // setting that is not a flag gets an empty value, so that set() complains and says what
        // was expected.
        const bool next = i + 1 < arguments.size() && !isOption(arguments[i + 1]) && !arguments[i + 1].empty();
        // Only a true or false is taken along with a flag. "--kiosk maybe" turns kiosk on and
        // leaves "maybe" to the next round, which reports that it is not an option.
        if (flag) {
            // A flag takes a following true or false, and means true alone.
            if (next && truth(arguments[i + 1])) set(where, *setting, arguments[++i], false);
            else set(where, *setting, "true", false);
        } else if (next) {
            set(where, *setting, arguments[++i], false);
        } else {
            set(where, *setting, "", false);
        }
    }
}

// Takes the query with or without its question mark. For "?lang=de&pace=slow" it sets the language
// and then the pace; empty parts, as between two ampersands, are skipped.
void SettingsReader::readQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        const auto equals = part.find('=');
        // The query is split first and decoded afterwards, so an encoded ampersand or equals sign
        // stays inside its key or value.
        const std::string key = lowered(decodedQueryPart(part.substr(0, equals)));
        // A key alone has an empty value, which set() refuses: unlike --kiosk on the command line,
        // a bare "kiosk" in a link does not turn it on.
        const std::string value = equals == std::string_view::npos ? std::string() : decodedQueryPart(part.substr(equals + 1));
        const auto setting = key == "lang" ? std::optional(Setting::language) : settingNamed(key);
        const std::string where = "the link's " + key;
        if (!setting) {
            complain(where + ": not a setting (expected lang, " + keysList() + "); ignored");
            continue;
        }
        set(where, *setting, value, false);
    }
}

// Lists the files in the order to read them, the least important first, and does not look whether
// they exist.
std::vector<SettingsFile> desktopSettingsFiles(const Variable& variable) {
    // Turns a null pointer into an empty string, so an unset variable and an empty one are treated
    // alike.
    const auto value = [&](const char* name) -> std::string {
        const char* v = variable(name);
        return v ? v : "";
    };
    constexpr std::string_view file = "/crustopolis/crustopolis.conf";
    std::vector<std::string> systemFolders;
    std::string_view list = value("XDG_CONFIG_DIRS").empty() ? "/etc/xdg" : std::string_view();
    // `list` becomes a view into this string, which therefore has to live until the loop below is
    // done.
    std::string dirs = value("XDG_CONFIG_DIRS");
    if (!dirs.empty()) list = dirs;
    while (!list.empty()) {
        const auto colon = list.find(':');
        const std::string_view folder = list.substr(0, colon);
        // XDG folders count only as absolute paths; a relative one is passed over.
        if (folder.starts_with('/')) systemFolders.emplace_back(folder);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    std::vector<SettingsFile> files;
    // XDG_CONFIG_DIRS names the most important folder first, but here the later file wins, so the
    // folders are taken backwards: "/a:/b" gives the file in /b, then the one in /a.
    for (auto folder = systemFolders.rbegin(); folder != systemFolders.rend(); ++folder)
        files.push_back({*folder + std::string(file), true});
    std::string home = value("XDG_CONFIG_HOME");
    // A missing or relative XDG_CONFIG_HOME falls back to .config under HOME. With HOME empty too
    // there is no user's file, and only the system files are listed.
    if (!home.starts_with('/')) home = value("HOME").empty() ? std::string() : value("HOME") + "/.config";
    if (!home.empty()) files.push_back({home + std::string(file), false});
    return files;
}

SettingsReader readDesktopSettings(const std::vector<std::string>& arguments, const Variable& variable,
                                   const std::string& desktopLanguage, const FileText& fileText) {
    SettingsReader reader(desktopLanguage);
    for (const SettingsFile& file : desktopSettingsFiles(variable)) {
        // Fresh for each file, so one file's trouble is not reported for the next. No text and no
        // reason given means that the file is passed over in silence.
        std::string unreadable;
        if (const std::optional<std::string> text = fileText(file.path, unreadable))
            reader.readFile(file.path, *text, file.system);
        else if (!unreadable.empty())
            reader.note(file.path + ": " + unreadable + "; its settings are not used");
    }
    // Last, so that the command line wins over the files wherever no system file has locked the
    // setting.
    reader.readArguments(arguments);
    return reader;
}

// The first of the two options decides, wherever it stands, so "--pace=slow --version --help" asks
// for the version.
InfoRequest infoRequested(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--help") return InfoRequest::help;
        if (argument == "--version") return InfoRequest::version;
    }
    return InfoRequest::none;
}

// The languages, paces, fonts and scales are written out here as well as in the table of names, so
// a change to the accepted values has to be made in both places.
std::string helpText(std::string_view program) {
    const std::string name(program);
    return "Usage: " + name + " [OPTION]...\n"
           "Run a pizza shop for one working day: a game for children.\n"
           "\n"
           "  --language=CODE     play in this language: en, de, de_CH, fr, es, pt_BR, it,\n"
           "                        nl, pl or uk (--lang is the same); default: the desktop's\n"
           "  --pace=PACE         normal, slow (game minutes twice as long) or slower\n"
           "                        (three times); default: normal\n"
           "  --sound=on|off      start with the sound on or off (Ctrl+M still toggles it);\n"
           "                        default: on\n"
           "  --fullscreen[=true|false]  show the windows on the whole screen\n"
           "  --kiosk[=true|false]       classroom lock: no Exit between days, no web button,\n"
           "                        and closing a window never ends the game\n"
           "  --font=FONT         classic (the game's own faces), reading (a face for\n"
           "                        beginning readers) or dyslexia; default: classic\n"
           "  --scale=SCALE       the whole game 1, 1.5, 2 or 3 times as big; default: 1\n"
           "      --help          display this help and exit\n"
           "      --version       output version information and exit\n"
           "\n"
           "The same settings, one key=value a line (such as pace=slow), are read from\n"
           "crustopolis/crustopolis.conf in each folder of XDG_CONFIG_DIRS (default /etc/xdg),\n"
           "then in XDG_CONFIG_HOME (default ~/.config), then from the command line: the later\n"
           "wins. A system file may lock settings (locked=kiosk,language) so that neither a\n"
           "user's file nor the command line changes them. The game writes nothing.\n"
           "\n"
           "See crustopolis(6) for the files and the environment.\n";
}

std::string versionText(std::string_view version) {
    return "crustopolis " + std::string(version) +
           "\n"
           "Copyright (C) 2026 the Crustopolis developers.\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace midend
