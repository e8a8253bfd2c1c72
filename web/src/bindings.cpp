// The page's view of the game: the WebAssembly module's exports, made with embind. JSON carries
// the pictures; the page's object carries what the midend asks of the page.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "clip_lengths.h"
#include "day/names.h"
#include "headless/json.h"
#include "headless/json_writer.h"
#include "midend/language_rule.h"
#include "midend/keys.h"
#include "midend/settings.h"
#include "page_data.h"
#include "page_view.h"
#include "page_words.h"
#include "platform/random.h"
#include "web_game.h"

namespace {

using emscripten::val;

// The page's clock: performance.now(), in whole milliseconds.
class BrowserClock final : public platform::Clock {
public:
    platform::Millis now() const override { return static_cast<platform::Millis>(emscripten_get_now()); }
};

// The settings for the page, by the desktop's rules: `file` the text of the site's
// settings.json ("" when the site has none), `query` the link's (after "?"), `browser` the
// browser's languages, one a line, in its order of preference. The file comes first, then the
// link; a key the file locks stays as the file set it.
// {"language", "pace", "sound", "fullscreen", "kiosk", "font", "face" (the installed family, or
// ""), "scale" (null when none was given: the page then fits the browser's window), and
// "complaints": one line each for the console}.
std::string readSettings(const std::string& file, const std::string& query, const std::string& browser) {
    std::vector<std::string> languages;
    for (std::size_t at = 0; at < browser.size();) {
        const std::size_t end = std::min(browser.find('\n', at), browser.size());
        if (end > at) languages.push_back(browser.substr(at, end - at));
        at = end + 1;
    }
    midend::SettingsReader reader(midend::chooseLanguage({}, languages).language, "the browser's language");
    if (!file.empty()) reader.readJson("settings.json", file);
    reader.readQuery(query);
    const midend::Settings& s = reader.settings();
    headless::JsonWriter j;
    j.object()
        .field("language", s.language)
        .field("pace", std::string(day::paceName(s.pace)))
        .field("sound", std::string(s.sound ? "on" : "off"))
        .field("fullscreen", s.fullscreen)
        .field("kiosk", s.kiosk)
        .field("font", std::string(midend::fontName(s.font)))
        .field("face", std::string(midend::chosenFace(s.font, s.language)))
        .key("scale");
    if (reader.given(midend::Setting::scale)) j.value(midend::scaleFactor(s.scale));
    else j.null();
    j.key("complaints").array();
    for (const std::string& complaint : reader.complaints()) j.value(complaint);
    return j.end().end().str();
}

// The clips' names, in the order play() numbers them: ["phone", ...].
std::string clipNamesJson() {
    headless::JsonWriter j;
    j.array();
    for (const day::Clip c : {day::Clip::phone, day::Clip::carHorn, day::Clip::ovenBell, day::Clip::fanfare})
        j.value(std::string(day::clipName(c)));
    return j.end().str();
}

// One game in the page. `page` is the page's object with play(clip, holdsMs) (the clip by its
// place in clipNames(): a number crosses to the page for nothing, a name as a new string), openHelp(),
// openTab(address), exit(), and phrase(context, english, count) for a language other than
// English; `pace` is "normal", "slow" or "slower" (anything else plays at the normal pace).
class PageGame {
public:
    PageGame(val page, const std::string& pace)
        : page_(std::move(page)),
          game_(clock_, random_,
                web::Page{
                    [this](day::Clip c, platform::Millis ms) {
                        page_.call<void>("play", static_cast<int>(c), static_cast<double>(ms));
                    },
                    [this](midend::Stop s) { view_.focusWanted(s); },
                    [this] { page_.call<void>("openHelp"); },
                    [this](const std::string& address) { page_.call<void>("openTab", address); },
                    [this] { page_.call<void>("exit"); },
                },
                day::paceNamed(pace).value_or(day::Pace::normal)) {}

    // The named clip has come and can be played: from now on a waiting play of it holds the day
    // for its length; false (and silent still) for a clip the module has no length of.
    bool clipArrived(const std::string& name) {
        const auto clip = day::clipNamed(name);
        const auto ms = clip ? web::builtClipLength(*clip) : std::nullopt;
        if (!ms) return false;
        game_.setClipLength(*clip, *ms);
        return true;
    }

    // How long a waiting play of the named clip holds the day: 0 until its bytes have come
    // (and for a name that is no clip).
    int clipLength(const std::string& name) const {
        const auto clip = day::clipNamed(name);
        return clip ? static_cast<int>(game_.clipLength(*clip)) : 0;
    }

    std::string pace() const { return std::string(day::paceName(game_.midend().day().pace())); }
    // The classroom lock (midend::Midend::setKiosk).
    void setKiosk(bool on) { midend().setKiosk(on); }

    // A button by its window's and its own layout name; false for a name that is no button.
    bool click(const std::string& window, const std::string& element) {
        const auto w = web::windowNamed(window);
        if (w && midend::stopNamed(*w, element) == midend::Stop::nextOrder) {
            midend().nextOrder();
            return true;
        }
        const auto button = w == midend::Window::results && element == midend::stopName(midend::Stop::resultsReturn)
                                ? std::optional(day::Button::resultsReturn)
                                : day::buttonNamed(element);
        if (!button) return false;
        midend().click(*button);
        return true;
    }
    // Space or Enter on a spin button: a step up, round from the top to the bottom.
    bool stepRound(const std::string& name) {
        const auto spinner = day::spinnerNamed(name);
        if (!spinner) return false;
        midend().stepRound(*spinner);
        return true;
    }
    bool spin(const std::string& name, bool up) {
        const auto spinner = day::spinnerNamed(name);
        if (!spinner) return false;
        midend().spin(*spinner, up);
        return true;
    }
    void press(int px, int py) { midend().press(px, py); }
    void moveCursor(int east, int north) { midend().moveCursor(east, north); }
    void cursorHome() { midend().cursorHome(); }
    void cursorToNextOrder() { midend().cursorToNextOrder(); }
    void pressCursor() { midend().pressCursor(); }
    // The keyboard's focus moved to the window's element (an empty name: to none of the game's).
    void focusMovedTo(const std::string& window, const std::string& element) {
        const auto w = web::windowNamed(window);
        midend().focusMovedTo(w ? midend::stopNamed(*w, element) : std::nullopt);
    }
    // The layout name of the stop with the focus; "" for none.
    std::string focus() const { return name(game_.midend().focus()); }
    // Tab (forward) or Shift+Tab: the stop the focus is to move to; "" for none.
    std::string tab(bool forward) { return name(midend().tab(forward)); }

    // The window a person can act in now, by its layout name; "" for none.
    std::string activeWindow() const {
        const auto w = midend::activeWindow(game_.midend().day());
        return w ? std::string(web::windowName(*w)) : "";
    }
    // Whether a person could use the window's element now.
    bool usable(const std::string& window, const std::string& element) const {
        const auto w = web::windowNamed(window);
        const auto s = w ? midend::stopNamed(*w, element) : std::nullopt;
        return s && midend::usable(game_.midend().day(), *s);
    }
    // Nothing of a day would be lost: the main window has not been loaded yet.
    bool dayNotStarted() const { return game_.midend().day().windows().mainWindow == day::WindowState::notLoaded; }
    bool ended() const { return game_.midend().ended(); }
    // A sound holds the day: input waits until it has ended.
    bool held() const { return game_.midend().held(); }

    // Milliseconds until the page should call wake() again; -1 while no timer runs.
    double wake() {
        const auto next = midend().wake();
        return next ? static_cast<double>(*next) : -1.0;
    }

    // The words of another language than English come from the page's phrase().
    void speakTranslated() {
        view_.setPhrasebook([this](const day::Wording& w, int count) {
            return page_.call<std::string>("phrase", std::string(w.context), std::string(w.english), count);
        });
    }
    std::string view() { return view_.json(midend()); }
    // What a status key ("F2" to "F5") says while the main window is the one shown; "" for a
    // key that asks nothing, or when there is no answer to give.
    std::string statusKey(const std::string& key) const {
        if (key.size() != 2 || key[0] != 'F' || game_.midend().day().windows().mainWindow != day::WindowState::shown)
            return "";
        const auto what = midend::statusOfFunctionKey(key[1] - '0');
        return what ? view_.words(game_.midend().status(*what)) : "";
    }
    std::string snapshot() const {
        const midend::Midend& m = game_.midend();
        return headless::snapshotJson(m.day(), m.timers(), m.now(), m.pausedControls());
    }
    std::string mapDrawing() const { return web::drawListJson(game_.midend().mapDrawing()); }
    // The map's draw list as what changed since the last call (web::DrawListChanges); the list
    // is made only when what it is drawn from has changed.
    std::string mapChanges() {
        midend::MapSource source = game_.midend().mapSource();
        if (source == mapSource_) return "";
        mapSource_ = std::move(source);
        return mapChanges_.json(midend::drawMap(*mapSource_));
    }

private:
    midend::Midend& midend() { return game_.midend(); }
    static std::string name(std::optional<midend::Stop> s) { return s ? std::string(midend::stopName(*s)) : ""; }

    val page_;
    BrowserClock clock_;
    platform::SeededRandom random_;
    web::PageView view_;
    web::DrawListChanges mapChanges_;  // the map's draw list as the page last had it
    std::optional<midend::MapSource> mapSource_;  // and what it was drawn from
    web::WebGame game_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(crustopolis) {
    emscripten::function("layoutTables", &web::layoutTablesJson);
    emscripten::function("helpTitle", &web::helpTitleJson);
    emscripten::function("carPixels", &web::carPixelsJson);
    emscripten::function("blockRect", &web::blockRectJson);
    emscripten::function("blockRects", &web::blockRectsJson);
    emscripten::function("fontFaces", &web::fontFacesJson);
    emscripten::function("readSettings", &readSettings);
    emscripten::function("pageWords", &web::pageWordsJson);
    emscripten::function("clipNames", &clipNamesJson);
    emscripten::class_<PageGame>("Game")
        .constructor<val, std::string>()
        .function("clipArrived", &PageGame::clipArrived)
        .function("clipLength", &PageGame::clipLength)
        .function("setKiosk", &PageGame::setKiosk)
        .function("pace", &PageGame::pace)
        .function("click", &PageGame::click)
        .function("spin", &PageGame::spin)
        .function("stepRound", &PageGame::stepRound)
        .function("press", &PageGame::press)
        .function("moveCursor", &PageGame::moveCursor)
        .function("cursorHome", &PageGame::cursorHome)
        .function("cursorToNextOrder", &PageGame::cursorToNextOrder)
        .function("pressCursor", &PageGame::pressCursor)
        .function("focusMovedTo", &PageGame::focusMovedTo)
        .function("focus", &PageGame::focus)
        .function("tab", &PageGame::tab)
        .function("activeWindow", &PageGame::activeWindow)
        .function("usable", &PageGame::usable)
        .function("dayNotStarted", &PageGame::dayNotStarted)
        .function("ended", &PageGame::ended)
        .function("held", &PageGame::held)
        .function("wake", &PageGame::wake)
        .function("speakTranslated", &PageGame::speakTranslated)
        .function("view", &PageGame::view)
        .function("statusKey", &PageGame::statusKey)
        .function("snapshot", &PageGame::snapshot)
        .function("mapDrawing", &PageGame::mapDrawing)
        .function("mapChanges", &PageGame::mapChanges);
}
