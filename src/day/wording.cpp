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
// lupdate reads WORDING_COUNTED like QT_TRANSLATE_N_NOOP: the catalogues hold its plural forms.
#define WORDING_COUNTED(context, english) context, english, true

constexpr std::array table{
    // The main window's buttons, as the day goes on.
    //: Main window: the first button (73 x 33 px, Comic Sans MS 12 pt) before a day. The letter
    //: after & is its Alt key; keep the keys of the buttons shown together distinct
    //: (translations/glossary.md).
    Wording{MessageId::start, WORDING("frmPizza", "&Start")},
    //: Main window: the first button while the day runs (73 x 33 px, Comic Sans MS 12 pt); & marks
    //: its Alt key.
    Wording{MessageId::pause, WORDING("frmPizza", "&Pause")},
    //: Main window: the first button while the day is paused, to go on (73 x 33 px, Comic Sans MS
    //: 12 pt); & marks its Alt key.
    Wording{MessageId::restart, WORDING("frmPizza", "&Restart")},
    //: Main window: the second button while the day runs; it ends the day (73 x 33 px, Comic Sans
    //: MS 12 pt); & marks its Alt key.
    Wording{MessageId::stop, WORDING("frmPizza", "&Stop")},
    //: Main window: the second button between days; it ends the game (73 x 33 px, Comic Sans MS 12
    //: pt); & marks its Alt key.
    Wording{MessageId::exit, WORDING("frmPizza", "&Exit")},
    //: Main window: the second button before the first day; the same as &Exit with another Alt key,
    //: x (73 x 33 px).
    Wording{MessageId::exitBeforeShop, WORDING("frmPizza", "E&xit")},  // until a day has placed the shop
    //: Main window: the button that puts the ready pizzas in the car (89 x 33 px, Arial 11.25 pt
    //: bold).
    Wording{MessageId::loadCar, WORDING("frmPizza", "Load Car")},
    //: Main window: the small button that sends the car to the target block (49 x 15 px).
    Wording{MessageId::go, WORDING("frmPizza", "Go")},
    //: Main window: the small button that sends the car back to the shop (49 x 15 px).
    Wording{MessageId::returnHome, WORDING("frmPizza", "Return")},
    //: Main window: the oven's small button that starts baking (41 x 33 px).
    Wording{MessageId::bake, WORDING("frmPizza", "Bake")},
    // The car's message; %1 is a block, "(6,5)".
    //: The car's message panel (153 x 73 px, Comic Sans MS 12 pt, at most 3 lines; the fit test
    //: measures every form) at the start of a day. %1 is the shop's block, such as (6,14), written
    //: in the Numbers form. The car is at the pizzeria, not at the city of Crustopolis.
    Wording{MessageId::carReadyAtShop, WORDING("frmPizza", "Car at Crustopolis:\n%1")},
    //: The car's message while it drives to a customer; %1 is the target block, in the Numbers
    //: form. 153 x 73 px, Comic Sans MS 12 pt.
    Wording{MessageId::carGoingTo, WORDING("frmPizza", "Car Going To:\n%1")},
    //: The car's message while it drives back; %1 is the shop's block, in the Numbers form. 153 x
    //: 73 px, Comic Sans MS 12 pt, 3 lines.
    Wording{MessageId::carReturning, WORDING("frmPizza", "Car Returning\nTo Crustopolis:\n%1")},
    //: The car's message when it is back at the pizzeria; %1 is the shop's block. 153 x 73 px,
    //: Comic Sans MS 12 pt.
    Wording{MessageId::carBackAtShop, WORDING("frmPizza", "Car at Crustopolis\n%1")},
    //: The first line of the car's message at a customer's block; %1 is the block, in the Numbers
    //: form. 153 px wide, Comic Sans MS 12 pt.
    Wording{MessageId::carAt, WORDING("frmPizza", "Car at %1")},
    //: The car's message, second line: nobody at this block ordered a pizza. 153 px wide, Comic
    //: Sans MS 12 pt.
    Wording{MessageId::noPizzaWanted, WORDING("frmPizza", "No Pizza Wanted")},
    //: The car's message, second line: the car holds fewer pizzas than the order. 153 px wide,
    //: Comic Sans MS 12 pt.
    Wording{MessageId::notEnoughPizzas, WORDING("frmPizza", "Not Enough Pizzas")},
    //: The car's message, second line, after delivering one pizza. 153 px wide, Comic Sans MS 12
    //: pt.
    Wording{MessageId::deliveredOnePizza, WORDING("frmPizza", "Delivered 1 Pizza")},
    //: The car's message, second line; %1 is the number of pizzas delivered (2 to 10). 153 px wide.
    Wording{MessageId::deliveredPizzas, WORDING_COUNTED("frmPizza", "Delivered %1 Pizzas")},
    //: The car's message, last line: the order was delivered after its time. 153 px wide.
    Wording{MessageId::lateDelivery, WORDING("frmPizza", "Late Delivery!")},
    //: The car's message, last line: the order was delivered in time. 153 px wide.
    Wording{MessageId::onTimeDelivery, WORDING("frmPizza", "On-Time Delivery")},
    // The oven's message; the last place is the time the batch comes out, "6:45". A count of two or
    // more reaches the catalogues with its plural forms: "2 pizze", "5 pizz" in Polish.
    //: The oven's message while one pizza bakes (97 x 41 px, Arial 12 pt bold, 2 lines); %1 is the
    //: time it comes out, such as 6:45.
    Wording{MessageId::ovenOnePizza, WORDING("frmPizza", "1 Pizza\nOut At %1")},
    //: The oven's message while a batch bakes (97 x 41 px, Arial 12 pt bold, 2 lines); %1 is how
    //: many (2 to 8), %2 the time they come out, such as 6:45.
    Wording{MessageId::ovenPizzas, WORDING_COUNTED("frmPizza", "%1 Pizzas\nOut At %2")},
    // The results window's counts, each with a space before a number that is not negative.
    //: Results window: when the day ended (97 x 17 px, Times New Roman 14.25 pt); %1 is a time such
    //: as 11:00.
    Wording{MessageId::endTime, WORDING("frmSales", "End - %1")},
    //: Results window: %1 is the number of pizzas delivered in time, with a space before it (145 x
    //: 17 px, Arial 9.75 pt).
    Wording{MessageId::onTimeDeliveries, WORDING_COUNTED("frmSales", "%1 On-Time Deliveries")},
    //: Results window: %1 is the number of pizzas delivered late (145 x 17 px, Arial 9.75 pt).
    Wording{MessageId::lateDeliveries, WORDING_COUNTED("frmSales", "%1 Late Deliveries")},
    //: Results window: %1 is the number of pizzas baked (145 x 17 px, Arial 9.75 pt).
    Wording{MessageId::pizzasBaked, WORDING_COUNTED("frmSales", "%1 Pizzas Baked")},
    //: Results window: %1 is how many blocks the car drove (145 x 17 px, Arial 9.75 pt).
    Wording{MessageId::unitsDriven, WORDING_COUNTED("frmSales", "%1 Units Driven")},
    //: Results window: %1 counts pizzas ordered but never delivered, not orders (145 x 17 px, Arial
    //: 9.75 pt).
    Wording{MessageId::missedDeliveries, WORDING_COUNTED("frmSales", "%1 Missed Deliveries")},
    //: Results window, under the day's times when it was played with --pace slow (game minutes
    //: twice as long): 217 x 17 px, Arial 9.75 pt bold.
    Wording{MessageId::playedSlow, WORDING("frmSales", "Played at slow pace")},
    //: Results window, under the day's times when it was played with --pace slower (game minutes
    //: three times as long): 217 x 17 px, Arial 9.75 pt bold.
    Wording{MessageId::playedSlower, WORDING("frmSales", "Played at slower pace")},
    // The message box; the web address follows the text after a blank line.
    //: A message box's title, when the web site cannot be opened.
    Wording{MessageId::onlineErrorTitle, WORDING("MessageBox", "On-Line Access Error")},
    //: A message box's text, followed by a blank line and the web address. No length limit.
    Wording{MessageId::onlineErrorText,
            WORDING("MessageBox",
                    "An error has occurred trying to go on-line. Try connecting to the internet in your "
                    "usual manner and connect to:")},
    // The screen reader.
    //: Screen reader: a block of the map; %1 is its column, %2 its row (numbers 1 to 20).
    Wording{MessageId::block, WORDING("ScreenReader", "block %1, %2")},
    //: Screen reader: a block of the map where the map's cursor stands, said as briefly as
    //: possible: %1 is its column, %2 its row (numbers 1 to 20).
    Wording{MessageId::mapBlock, WORDING("ScreenReader", "%1, %2")},
    //: Screen reader: one pizza, inside other sentences.
    Wording{MessageId::onePizza, WORDING("ScreenReader", "1 pizza")},
    //: Screen reader: %1 (2 or more) pizzas, inside other sentences.
    Wording{MessageId::pizzas, WORDING_COUNTED("ScreenReader", "%1 pizzas")},
    //: Screen reader: an order on a block, after the block's numbers and said as briefly as
    //: possible; %1 is "1 pizza" or "3 pizzas", %2 the time it was phoned in, such as 6:05.
    Wording{MessageId::orderPhoned, WORDING("ScreenReader", "order, %1, phoned %2")},
    //: Screen reader: what stands on the block: the player's pizzeria.
    Wording{MessageId::yourShop, WORDING("ScreenReader", "your shop")},
    //: Screen reader: what stands on the block: the delivery car.
    Wording{MessageId::theCar, WORDING("ScreenReader", "the car")},
    //: Screen reader: a block with nothing on it.
    Wording{MessageId::emptyBlock, WORDING("ScreenReader", "empty")},
    //: Screen reader: %1 is a block ("block 6, 5"), %2 what is on it (a list).
    Wording{MessageId::blockHolds, WORDING("ScreenReader", "%1: %2")},
    //: Screen reader: an order board entry; %1 is the time it was phoned in, %2 the block, %3 "1
    //: pizza" or "3 pizzas".
    Wording{MessageId::orderEntry, WORDING("ScreenReader", "%1, %2, %3")},
    //: Screen reader, spoken when it happens: %1 is "1 pizza" or "3 pizzas".
    Wording{MessageId::deliveredOnTime, WORDING("ScreenReader", "Delivered %1 on time")},
    //: Screen reader, spoken when it happens: %1 is "1 pizza" or "3 pizzas".
    Wording{MessageId::deliveredLate, WORDING("ScreenReader", "Delivered %1 late")},
    //: Screen reader, spoken when an order waited too long: %1 is "1 pizza" or "3 pizzas", %2 the
    //: block.
    Wording{MessageId::orderLost, WORDING("ScreenReader", "Order lost: %1 at %2")},
    //: Screen reader, spoken when a customer phones: %1 is "1 pizza" or "3 pizzas", %2 the block.
    Wording{MessageId::newOrder, WORDING("ScreenReader", "New order: %1 to %2")},
    //: Screen reader, spoken when a batch comes out: %1 is how many pizzas are ready now.
    Wording{MessageId::pizzasBakedReady, WORDING("ScreenReader", "The pizzas are baked: %1 ready")},
    //: Screen reader, spoken when the car is back at the pizzeria.
    Wording{MessageId::carBack, WORDING("ScreenReader", "The car is back at the shop")},
    //: Screen reader, spoken when the day ends.
    Wording{MessageId::dayOver, WORDING("ScreenReader", "The day is over")},
    //: Screen reader, spoken when Start begins a day.
    Wording{MessageId::dayStarted, WORDING("ScreenReader", "The day has started")},
    //: Screen reader, spoken when Pause stops the clock.
    Wording{MessageId::dayPaused, WORDING("ScreenReader", "Paused")},
    //: Screen reader, spoken when Restart goes on after a pause.
    Wording{MessageId::dayResumed, WORDING("ScreenReader", "The day goes on")},
    //: Screen reader: no pizzas, inside other sentences (the car's or the shop's).
    Wording{MessageId::noPizzas, WORDING("ScreenReader", "no pizzas")},
    //: Screen reader, the answer of the clock key (F2): %1 is the game's time, such as 6:07.
    Wording{MessageId::timeNow, WORDING("ScreenReader", "It is %1")},
    //: Screen reader, the answer of the car key (F3): %1 is "no pizzas", "1 pizza" or "3 pizzas".
    Wording{MessageId::carAtShop, WORDING("ScreenReader", "The car is at the shop with %1")},
    //: Screen reader, the answer of the car key (F3) while the car stands at a customer's block: %1
    //: is the block ("block 6, 5"), %2 "no pizzas", "1 pizza" or "3 pizzas".
    Wording{MessageId::carStandsAt, WORDING("ScreenReader", "The car is at %1 with %2")},
    //: Screen reader, the answer of the car key (F3) while the car drives: %1 is where it goes, %2
    //: where it is now (each "block 6, 5", or "your shop"), %3 the pizzas it carries.
    Wording{MessageId::carDrivingTo, WORDING("ScreenReader", "The car is driving to %1, now at %2, with %3")},
    //: Screen reader, the answer of the oven key (F4) while nothing bakes: %1 is how many pizzas are
    //: ready at the shop ("no pizzas", "1 pizza", "8 pizzas").
    Wording{MessageId::ovenEmpty, WORDING("ScreenReader", "Nothing in the oven; %1 ready")},
    //: Screen reader, the answer of the oven key (F4) while a batch bakes: %1 is the batch ("3
    //: pizzas"), %2 the time it comes out, %3 how many are ready at the shop.
    Wording{MessageId::ovenBaking, WORDING("ScreenReader", "In the oven: %1, out at %2; %3 ready")},
    //: Screen reader, the answer of the day key (F5), and of the car key, before a day is started.
    Wording{MessageId::dayNotStarted, WORDING("ScreenReader", "The day has not started")},
    //: Screen reader, the answer of the day key (F5) while the day runs: %1 is the time.
    Wording{MessageId::dayRunning, WORDING("ScreenReader", "The day is running, it is %1")},
    //: Screen reader, the answer of the day key (F5) while the day is paused: %1 is the time.
    Wording{MessageId::dayPausedStatus, WORDING("ScreenReader", "The day is paused at %1")},
    //: Screen reader: the next-order button was pressed while no order waits.
    Wording{MessageId::noOrders, WORDING("ScreenReader", "No orders")},
    //: Screen reader: the clock's name and value; %1 is the time, such as 6:13.
    Wording{MessageId::clockName, WORDING("frmPizza", "Time %1")},
    //: Screen reader: the day's sales so far; %1 is the amount, such as $85.
    Wording{MessageId::salesName, WORDING("frmPizza", "Sales %1")},
    //: Screen reader: %1 is how many baked pizzas wait at the shop.
    Wording{MessageId::readyName, WORDING("frmPizza", "Pizzas ready %1")},
    //: Screen reader: %1 is how many pizzas the car holds.
    Wording{MessageId::carCountName, WORDING("frmPizza", "Pizzas in car %1")},
    //: Screen reader: the oven's count; %1 is how many pizzas the next batch will have.
    Wording{MessageId::ovenCountName, WORDING("frmPizza", "Pizzas to bake %1")},
    //: Screen reader: the block Go sends the car to; %1 is the block, such as (6,14).
    Wording{MessageId::targetName, WORDING("frmPizza", "Car target %1")},
    //: Screen reader: the car's message panel's name while it is empty.
    Wording{MessageId::emptyCarMessage, WORDING("frmPizza", "Car message")},
    // How numbers are written. %1 is an amount's digits, grouped by the separator; a place is a
    // block's x (%1) and y (%2).
    //: How an amount of dollars is written, in the windows: %1 is its digits, already grouped. Put
    //: the symbol where your language puts it: "%1 $" gives 1.250 $. Use a no-break space so it
    //: never breaks.
    Wording{MessageId::moneyForm, WORDING("Numbers", "$%1")},
    //: A loss: as the amount above, with the minus sign, such as "-%1 $".
    Wording{MessageId::negativeMoneyForm, WORDING("Numbers", "-$%1")},
    //: What goes between groups of three digits in an amount: "." gives 1.250, a narrow no-break
    //: space gives 1 250.
    Wording{MessageId::thousandsSeparator, WORDING("Numbers", ",")},
    //: How a block is written in the windows, as your schools write a point: %1 is its column, %2
    //: its row. (%1|%2) gives (3|5); (%1 ; %2) gives (3 ; 5). The widest, (20,20), must fit the
    //: order board and the car's message.
    Wording{MessageId::placeForm, WORDING("Numbers", "(%1,%2)")},
};

#undef WORDING
#undef WORDING_COUNTED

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
        return fillPlaces(phrase(wording(first < 0 ? MessageId::negativeMoneyForm : MessageId::moneyForm), -1),
                          {grouped(first, phrase(wording(MessageId::thousandsSeparator), -1))});
    case MessageId::place:
        return fillPlaces(phrase(wording(MessageId::placeForm), -1), {countText(first), countText(second)});
    default: break;
    }
    std::vector<std::string> args;
    args.reserve(m.args.size());
    for (const Message& arg : m.args) args.push_back(wordedText(arg, phrase));
    switch (m.id) {
    case MessageId::boardEntry: return boardColumns(args);
    case MessageId::lines: return joined(args, "\n");
    case MessageId::list: return joined(args, ", ");
    default: {
        const Wording& w = wording(m.id);
        const int count = w.counted && !m.args.empty() ? m.args.front().numbers[0] : -1;
        return fillPlaces(phrase(w, count), args);
    }
    }
}

std::string englishText(const Message& m) {
    return wordedText(m, [](const Wording& w, int) { return std::string(w.english); });
}

}  // namespace day
