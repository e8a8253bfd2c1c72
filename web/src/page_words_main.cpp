// crustopolis-page-words: prints the page's own words in English, {"close": "Close", ...}, for
// the build, which writes those the page needs before the game runs into the page itself.
#include <iostream>

#include "page_words.h"

int main() {
    std::cout << web::pageWordsJson() << '\n';
    return 0;
}
