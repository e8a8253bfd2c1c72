// Amounts and places in English, and in the forms another language's catalogue gives them.
#include <gtest/gtest.h>

#include <map>

#include "day/messages.h"
#include "day/wording.h"

using namespace day;

namespace {

// A phrasebook that gives the number forms as a catalogue would, and every other text in English.
Phrasebook forms(std::map<MessageId, std::string> translated) {
    return [translated = std::move(translated)](const Wording& w, int) {
        const auto found = translated.find(w.id);
        return found != translated.end() ? found->second : std::string(w.english);
    };
}

}  // namespace

TEST(NumberForms, EnglishMoneyGroupsThousandsAndSignsNegatives) {
    const std::pair<int, const char*> cases[] = {
        {0, "$0"}, {85, "$85"}, {999, "$999"}, {1000, "$1,000"}, {1250, "$1,250"},
        {-3, "-$3"}, {-15, "-$15"}, {-1000, "-$1,000"}, {32767, "$32,767"}, {-32768, "-$32,768"},
    };
    for (auto [amount, text] : cases) EXPECT_EQ(englishText(moneyFigure(amount)), text) << amount;
}

TEST(NumberForms, EnglishPlaces) {
    EXPECT_EQ(englishText(placeFigure({1, 1})), "(1,1)");
    EXPECT_EQ(englishText(placeFigure({20, 3})), "(20,3)");
    EXPECT_EQ(englishText(worded(MessageId::carAt, {placeFigure({20, 20})})), "Car at (20,20)");
}

TEST(NumberForms, ALanguagePutsTheSymbolGroupingAndPlaceItsOwnWay) {
    const Phrasebook german = forms({{MessageId::moneyForm, "%1\u00A0$"},
                                     {MessageId::negativeMoneyForm, "-%1\u00A0$"},
                                     {MessageId::thousandsSeparator, "."},
                                     {MessageId::placeForm, "(%1|%2)"}});
    const std::pair<int, const char*> amounts[] = {
        {0, "0\u00A0$"}, {999, "999\u00A0$"}, {1250, "1.250\u00A0$"}, {-15, "-15\u00A0$"}, {-32768, "-32.768\u00A0$"},
    };
    for (auto [amount, text] : amounts) EXPECT_EQ(wordedText(moneyFigure(amount), german), text) << amount;
    EXPECT_EQ(wordedText(placeFigure({3, 15}), german), "(3|15)");
    // Inside a sentence, and in the lines of a caption.
    EXPECT_EQ(wordedText(carCaption({CarMessage::Kind::goingTo, {6, 14}}), german), "Car Going To:\n(6|14)");
}
