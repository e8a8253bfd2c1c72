// The wording table, and putting messages into words.
#include "wording.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "text.h"

namespace day {

namespace {

// Every message's English is written here and nowhere else. The runner and the browser show it
// as it stands; for the windows it is also the source text of Qt's catalogues: lupdate is told
// to read WORDING like QT_TRANSLATE_NOOP (src/app/CMakeLists.txt), so it collects each
// (context, English) pair into translations/*.ts, and the windows translate a message by
// looking its English up in its context (windows/text/captions.cpp). The contexts are the
// catalogues' own: the windows' layout names, MessageBox and ScreenReader. A line break is "\n".
#define WORDING(context, english) context, english

constexpr std::array table{
    // The main window's buttons, as the day goes on.
    Wording{MessageId::start, WORDING("frmPizza", "&Start")},
    Wording{MessageId::pause, WORDING("frmPizza", "&Pause")},
    Wording{MessageId::restart, WORDING("frmPizza", "&Restart")},
    Wording{MessageId::stop, WORDING("frmPizza", "&Stop")},
    Wording{MessageId::exit, WORDING("frmPizza", "&Exit")},
    Wording{MessageId::exitBeforeShop, WORDING("frmPizza", "E&xit")},  // until a day has placed the shop
    Wording{MessageId::loadCar, WORDING("frmPizza", "Load Car")},
    Wording{MessageId::go, WORDING("frmPizza", "Go")},
    Wording{MessageId::returnHome, WORDING("frmPizza", "Return")},
    Wording{MessageId::bake, WORDING("frmPizza", "Bake")},
    // The car's message; %1 is a block, "(6,5)".
    Wording{MessageId::carReadyAtShop, WORDING("frmPizza", "Car at Crustopolis:\n%1")},
    Wording{MessageId::carGoingTo, WORDING("frmPizza", "Car Going To:\n%1")},
    Wording{MessageId::carReturning, WORDING("frmPizza", "Car Returning\nTo Crustopolis:\n%1")},
    Wording{MessageId::carBackAtShop, WORDING("frmPizza", "Car at Crustopolis\n%1")},
    Wording{MessageId::carAt, WORDING("frmPizza", "Car at %1")},
    Wording{MessageId::noPizzaWanted, WORDING("frmPizza", "No Pizza Wanted")},
    Wording{MessageId::notEnoughPizzas, WORDING("frmPizza", "Not Enough Pizzas")},
    Wording{MessageId::deliveredOnePizza, WORDING("frmPizza", "Delivered 1 Pizza")},
    Wording{MessageId::deliveredPizzas, WORDING("frmPizza", "Delivered %1 Pizzas")},
    Wording{MessageId::lateDelivery, WORDING("frmPizza", "Late Delivery!")},
    Wording{MessageId::onTimeDelivery, WORDING("frmPizza", "On-Time Delivery")},
    // The oven's message; the last place is the time the batch comes out, "6:45".
    Wording{MessageId::ovenOnePizza, WORDING("frmPizza", "1 Pizza\nOut At %1")},
    Wording{MessageId::ovenPizzas, WORDING("frmPizza", "%1 Pizzas\nOut At %2")},
    // The results window's counts, each with a space before a number that is not negative.
    Wording{MessageId::endTime, WORDING("frmSales", "End - %1")},
    Wording{MessageId::onTimeDeliveries, WORDING("frmSales", "%1 On-Time Deliveries")},
    Wording{MessageId::lateDeliveries, WORDING("frmSales", "%1 Late Deliveries")},
    Wording{MessageId::pizzasBaked, WORDING("frmSales", "%1 Pizzas Baked")},
    Wording{MessageId::unitsDriven, WORDING("frmSales", "%1 Units Driven")},
    Wording{MessageId::missedDeliveries, WORDING("frmSales", "%1 Missed Deliveries")},
    // The message box; the web address follows the text after a blank line.
    Wording{MessageId::onlineErrorTitle, WORDING("MessageBox", "On-Line Access Error")},
    Wording{MessageId::onlineErrorText,
            WORDING("MessageBox",
                    "An error has occurred trying to go on-line. Try connecting to the internet in your "
                    "usual manner and connect to:")},
    // The screen reader.
    Wording{MessageId::block, WORDING("ScreenReader", "block %1, %2")},
    Wording{MessageId::onePizza, WORDING("ScreenReader", "1 pizza")},
    Wording{MessageId::pizzas, WORDING("ScreenReader", "%1 pizzas")},
    Wording{MessageId::orderPhoned, WORDING("ScreenReader", "order for %1, phoned at %2")},
    Wording{MessageId::yourShop, WORDING("ScreenReader", "your shop")},
    Wording{MessageId::theCar, WORDING("ScreenReader", "the car")},
    Wording{MessageId::emptyBlock, WORDING("ScreenReader", "empty")},
    Wording{MessageId::blockHolds, WORDING("ScreenReader", "%1: %2")},
    Wording{MessageId::orderEntry, WORDING("ScreenReader", "%1, %2, %3")},
    Wording{MessageId::deliveredOnTime, WORDING("ScreenReader", "Delivered %1 on time")},
    Wording{MessageId::deliveredLate, WORDING("ScreenReader", "Delivered %1 late")},
    Wording{MessageId::orderLost, WORDING("ScreenReader", "Order lost: %1 at %2")},
    Wording{MessageId::newOrder, WORDING("ScreenReader", "New order: %1 to %2")},
    Wording{MessageId::pizzasBakedReady, WORDING("ScreenReader", "The pizzas are baked: %1 ready")},
    Wording{MessageId::carBack, WORDING("ScreenReader", "The car is back at the shop")},
    Wording{MessageId::dayOver, WORDING("ScreenReader", "The day is over")},
    // How numbers are written. %1 is an amount's digits, grouped by the separator; a place is a
    // block's x (%1) and y (%2).
    Wording{MessageId::moneyForm, WORDING("Numbers", "$%1")},
    Wording{MessageId::negativeMoneyForm, WORDING("Numbers", "-$%1")},
    Wording{MessageId::thousandsSeparator, WORDING("Numbers", ",")},
    Wording{MessageId::placeForm, WORDING("Numbers", "(%1,%2)")},
};

#undef WORDING

constexpr int firstWorded = static_cast<int>(MessageId::start);

// The table is looked up by position: each id at its own, none left out.
constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<int>(table[i].id) != firstWorded + static_cast<int>(i)) return false;
    return static_cast<int>(table.back().id) == static_cast<int>(MessageId::placeForm);
}
static_assert(inIdOrder(), "the wording table must hold every worded MessageId, in the enum's order");

std::string fillPlaces(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool place = c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9';
        const std::size_t n = place ? static_cast<std::size_t>(format[i + 1] - '1') : 0;
        if (place && n < args.size()) {
            out += args[n];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// Characters, not bytes: a translation's forms may hold any character.
std::size_t characters(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string grouped(int number, std::string_view separator) {
    std::string digits = std::to_string(std::abs(static_cast<long>(number)));
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), separator);
    return digits;
}

std::string padded(std::string text, std::size_t width) {
    const std::size_t n = characters(text);
    return n < width ? std::string(width - n, ' ') + text : text;
}

// " 6:05   (12,3)     2": the time right-aligned in 5 characters, the place ending in the 14th
// (a wider one a space after the time), the count's first two characters in the last two of 6.
std::string boardColumns(const std::vector<std::string>& parts) {
    const std::string& place = parts.at(1);
    std::string entry = padded(parts.at(0), 5);
    entry += padded(place, std::max<std::size_t>(characters(place) + 1, 9));
    entry += padded(parts.at(2).substr(0, 2), 6);
    return entry;
}

}  // namespace

std::span<const Wording> wordings() { return table; }

const Wording& wording(MessageId id) { return table.at(static_cast<std::size_t>(static_cast<int>(id) - firstWorded)); }

std::string wordedText(const Message& m, const Phrasebook& phrase) {
    const auto [first, second] = m.numbers;
    switch (m.id) {
    case MessageId::figure: return m.text;
    case MessageId::count: return countText(first);
    case MessageId::signedCount: return signedText(first);
    case MessageId::clock: return clockText(first, second);
    case MessageId::money:
        return fillPlaces(phrase(wording(first < 0 ? MessageId::negativeMoneyForm : MessageId::moneyForm)),
                          {grouped(first, phrase(wording(MessageId::thousandsSeparator)))});
    case MessageId::place:
        return fillPlaces(phrase(wording(MessageId::placeForm)), {countText(first), countText(second)});
    default: break;
    }
    std::vector<std::string> args;
    args.reserve(m.args.size());
    for (const Message& arg : m.args) args.push_back(wordedText(arg, phrase));
    switch (m.id) {
    case MessageId::boardEntry: return boardColumns(args);
    case MessageId::lines: return joined(args, "\n");
    case MessageId::list: return joined(args, ", ");
    default: return fillPlaces(phrase(wording(m.id)), args);
    }
}

std::string englishText(const Message& m) {
    return wordedText(m, [](const Wording& w) { return std::string(w.english); });
}

}  // namespace day
