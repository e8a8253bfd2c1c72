// The page's own words, marked for lupdate like the windows' texts.
#include "page_words.h"

#include <string_view>
#include <utility>

#include "headless/json_writer.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace web {

using headless::JsonWriter;
namespace {

constexpr std::pair<std::string_view, const char*> words[] = {
    //: Browser page: the button that closes the help pages.
    {"close", QT_TRANSLATE_NOOP("WebPage", "Close")},
    //: Browser page: shown after Exit, above the button below.
    {"closed", QT_TRANSLATE_NOOP("WebPage", "Crustopolis has closed. Thank you for playing!")},
    //: Browser page: the button that starts the game again after Exit.
    {"playAgain", QT_TRANSLATE_NOOP("WebPage", "Play again")},
    //: Browser page, on a touch screen too small for fingers: %1 is how wide a block of the map
    //: is, %2 x %3 the smallest screen (in the browser's pixels) where every block is 24 wide.
    {"smallScreen", QT_TRANSLATE_NOOP("WebPage", "This screen is small for fingers: a block of the map is %1 pixels wide. "
                                                 "On a screen of at least %2 × %3 pixels, or with the tablet turned "
                                                 "sideways, every block is 24 pixels, as a fingertip needs.")},
    // Read before the game runs, or without it: the build writes them into the page and its
    // manifests, in every language (web/tools/page.py).
    //: Browser page: shown when the game's program could not be loaded (a network that broke off,
    //: a browser too old). The page shows it in every language, since it cannot tell which.
    {"notStarted", QT_TRANSLATE_NOOP("WebPage", "Crustopolis could not start: its program did not load. Please reload the page.")},
    //: Browser page: shown by a browser that runs no JavaScript, in every language one below the
    //: other.
    {"noScript", QT_TRANSLATE_NOOP("WebPage", "Crustopolis needs JavaScript to run in the browser.")},
    //: Browser page: the game's name where a phone or a desktop lists it once installed, under
    //: its icon (about 12 letters show there).
    {"appName", QT_TRANSLATE_NOOP("WebPage", "Crustopolis")},
    //: Browser page: a line about the game where a browser offers to install it.
    {"appDescription", QT_TRANSLATE_NOOP("WebPage", "Run a pizza shop for one day: bake, load the car and deliver across the city.")},
};

}  // namespace

std::string pageWordsJson() {
    JsonWriter j;
    j.object();
    for (const auto& [key, english] : words) j.field(key, english);
    return j.end().str();
}

}  // namespace web
