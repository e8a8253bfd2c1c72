// The page's view of the game: the WebAssembly module's exports, made with embind. JSON carries
// the pictures; the page's object carries what the rules ask of the page.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>

#include "midend/language_rule.h"
#include "day/names.h"
#include "headless/json.h"
#include "page_data.h"
#include "page_view.h"
#include "page_words.h"
#include "platform/random.h"
#include "platform/wave.h"
#include "web_game.h"

namespace {

using emscripten::val;

// The page's clock: performance.now(), in whole milliseconds.
class BrowserClock final : public platform::Clock {
public:
    platform::Millis now() const override { return static_cast<platform::Millis>(emscripten_get_now()); }
};

// A clip's samples for the page's audio buffer, from the game's own reader: {rate, channels,
// samples (Float32Array, interleaved)}, or null when the bytes are not a clip we can play.
val decodeClip(const std::string& bytes) {
    const auto pcm = platform::wave::parse(bytes);
    if (!pcm) return val::null();
    const std::vector<float> samples = platform::wave::toFloat(*pcm);
    val out = val::object();
    out.set("rate", pcm->format.rate);
    out.set("channels", pcm->format.channels);
    out.set("samples", val(emscripten::typed_memory_view(samples.size(), samples.data())).call<val>("slice"));
    return out;
}

// The language to speak: `query` is the address's ?lang= (empty when there is none), as the
// desktop's --lang; `browser` the browser's languages, one a line, in its order of preference.
// {"language": code, "complaint": one line for the console, or ""}.
std::string chooseLanguage(const std::string& query, const std::string& browser) {
    std::vector<std::string> arguments, languages;
    if (!query.empty()) arguments = {"--lang", query};
    for (std::size_t at = 0; at < browser.size();) {
        const std::size_t end = std::min(browser.find('\n', at), browser.size());
        if (end > at) languages.push_back(browser.substr(at, end - at));
        at = end + 1;
    }
    const midend::LanguageChoice choice = midend::chooseLanguage(arguments, languages);
    return "{\"language\":" + headless::jsonString(choice.language) +
           ",\"complaint\":" + headless::jsonString(choice.complaint) + "}";
}

// One game in the page. `page` is the page's object with play(clipName), openHelp(),
// openTab(address), focusStart(), exit(), and phrase(context, english, count) for a language
// other than English.
class PageGame {
public:
    explicit PageGame(val page)
        : page_(std::move(page)),
          game_(clock_, random_,
                web::Page{
                    [this](day::Clip c) { page_.call<void>("play", std::string(day::clipName(c))); },
                    [this] { page_.call<void>("openHelp"); },
                    [this](const std::string& address) { page_.call<void>("openTab", address); },
                    [this] { page_.call<void>("focusStart"); },
                    [this] { page_.call<void>("exit"); },
                }) {}

    // The clip's WAVE bytes; false (and silent) when they cannot be played.
    bool setClip(const std::string& name, const std::string& bytes) {
        const auto clip = day::clipNamed(name);
        const auto pcm = platform::wave::parse(bytes);
        if (!clip) return false;
        const auto ms = pcm ? std::chrono::duration_cast<std::chrono::milliseconds>(pcm->duration()).count() : 0;
        game_.setClipLength(*clip, ms);
        return pcm.has_value();
    }

    // A button by its window's and its own layout name; false for a name that is no button.
    bool click(const std::string& window, const std::string& element) {
        const auto button = window == "frmSales" && element == "cmdReturn" ? day::Button::resultsReturn
                                                                           : day::buttonNamed(element);
        if (!button) return false;
        game_.click(*button);
        return true;
    }
    // Space or Enter on a spin button: a step up, round from the top to the bottom.
    bool stepRound(const std::string& name) {
        const auto spinner = day::spinnerNamed(name);
        if (!spinner) return false;
        game_.stepRound(*spinner);
        return true;
    }
    bool spin(const std::string& name, bool up) {
        const auto spinner = day::spinnerNamed(name);
        if (!spinner) return false;
        game_.spin(*spinner, up);
        return true;
    }
    void press(int px, int py) { game_.press(px, py); }
    void moveCursor(int east, int north) { game_.moveCursor(east, north); }
    void cursorHome() { game_.cursorHome(); }
    void cursorToNextOrder() { game_.cursorToNextOrder(); }
    void pressCursor() { game_.pressCursor(); }
    std::string cursor() const {
        return "[" + std::to_string(game_.cursor().x) + "," + std::to_string(game_.cursor().y) + "]";
    }
    // Milliseconds until the page should call wake() again; -1 while no timer runs.
    double wake() {
        const auto next = game_.wake();
        return next ? static_cast<double>(*next) : -1.0;
    }

    // The words of another language than English come from the page's phrase().
    void speakTranslated() {
        view_.setPhrasebook([this](const day::Wording& w, int count) {
            return page_.call<std::string>("phrase", std::string(w.context), std::string(w.english), count);
        });
    }
    std::string view() { return view_.json(game_.day()); }
    std::string blocks() const { return view_.blocksJson(game_.day()); }
    // What a status key says: 0 the clock, 1 the car, 2 the oven, 3 the day's phase.
    std::string status(int what) const {
        return view_.words(day::statusReport(game_.day(), static_cast<day::Status>(std::clamp(what, 0, 3))));
    }
    std::string snapshot() const { return headless::snapshotJson(game_.day(), game_.timers(), game_.now(), {}); }
    std::string mapPicture() const { return web::mapPictureJson(game_.day()); }

private:
    val page_;
    BrowserClock clock_;
    platform::SeededRandom random_;
    web::WebGame game_;
    web::PageView view_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(crustopolis) {
    emscripten::function("layoutTables", &web::layoutTablesJson);
    emscripten::function("carPixels", &web::carPixelsJson);
    emscripten::function("blockRect", &web::blockRectJson);
    emscripten::function("decodeClip", &decodeClip);
    emscripten::function("chooseLanguage", &chooseLanguage);
    emscripten::function("pageWords", &web::pageWordsJson);
    emscripten::class_<PageGame>("Game")
        .constructor<val>()
        .function("setClip", &PageGame::setClip)
        .function("click", &PageGame::click)
        .function("spin", &PageGame::spin)
        .function("stepRound", &PageGame::stepRound)
        .function("status", &PageGame::status)
        .function("press", &PageGame::press)
        .function("moveCursor", &PageGame::moveCursor)
        .function("cursorHome", &PageGame::cursorHome)
        .function("cursorToNextOrder", &PageGame::cursorToNextOrder)
        .function("pressCursor", &PageGame::pressCursor)
        .function("cursor", &PageGame::cursor)
        .function("wake", &PageGame::wake)
        .function("speakTranslated", &PageGame::speakTranslated)
        .function("view", &PageGame::view)
        .function("blocks", &PageGame::blocks)
        .function("snapshot", &PageGame::snapshot)
        .function("mapPicture", &PageGame::mapPicture);
}
