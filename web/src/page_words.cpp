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
    //: Browser page, on a phone's touch screen where the map's blocks are too small for a
    //: fingertip: how to play by the bigger controls instead. The note has a Close button.
    {"smallPhone", QT_TRANSLATE_NOOP("WebPage", "On this phone the map's blocks are small for fingers: tap an order on "
                                                "the board to drive there, the car to come home, and the oven's number "
                                                "to count the pizzas.")},
    //: Browser page: the same on a tablet's touch screen.
    {"smallTablet", QT_TRANSLATE_NOOP("WebPage", "On this tablet the map's blocks are small for fingers: tap an order on "
                                                 "the board to drive there, the car to come home, and the oven's number "
                                                 "to count the pizzas.")},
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
