// Every text the day gives a front end to show or say, as a value: which message it is and what
// fills it. Its English wording is in wording.cpp; the windows show the same value in the
// player's language, and the runner and the browser in English.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "geometry.h"

namespace day {

// In the order of the wording table (wording.cpp), grouped by where the text appears.
enum class MessageId {
    // Put together rather than worded. Numbers are kept as numbers and written in the
    // language's forms (the number forms below); times and counts alike in every language.
    figure,       // a text shown as it is: the message's text
    count,        // a whole number: numbers[0]
    signedCount,  // a count with a space before it when it is not negative: " 12", "-3"
    clock,        // a time of day, numbers[0]:numbers[1]: "6:05"
    money,        // whole dollars: "$1,250", "-$15"
    place,        // a block, x and y: "(6,14)"
    boardEntry,   // an order board entry: its time, place and count (args) in fixed columns
    lines,        // its arguments one below the other
    list,         // its arguments in a row, separated by commas

    // The main window's buttons.
    start, pause, restart, stop, exit, exitBeforeShop, loadCar, go, returnHome, bake,
    // The car's message.
    carReadyAtShop, carGoingTo, carReturning, carBackAtShop, carAt, noPizzaWanted, notEnoughPizzas,
    deliveredOnePizza, deliveredPizzas, lateDelivery, onTimeDelivery,
    // The oven's message.
    ovenOnePizza, ovenPizzas,
    // The results window's counts.
    endTime, onTimeDeliveries, lateDeliveries, pizzasBaked, unitsDriven, missedDeliveries,
    playedSlow, playedSlower,
    // The message box when the home page cannot be opened.
    onlineErrorTitle, onlineErrorText,
    // What a screen reader says about the map, the order board and the day's events.
    block, mapBlock, onePizza, pizzas, orderPhoned, yourShop, theCar, emptyBlock, blockHolds, orderEntry,
    deliveredOnTime, deliveredLate, orderLost, newOrder, pizzasBakedReady, carBack, dayOver,
    // ... the start, pause and resume of the day, and the answers of the status keys.
    dayStarted, dayPaused, dayResumed, noPizzas, timeNow, carAtShop, carStandsAt, carDrivingTo, ovenEmpty,
    ovenBaking, dayNotStarted, dayRunning, dayPausedStatus, noOrders,
    // ... and what it calls the main window's figures, each with its value.
    clockName, salesName, readyName, carCountName, ovenCountName, targetName, emptyCarMessage,
    // The number forms: how amounts and places are written.
    moneyForm, negativeMoneyForm, thousandsSeparator, placeForm,
};

struct Message {
    MessageId id = MessageId::figure;
    std::vector<Message> args;  // what fills the wording's %1, %2, ...; or the lines, or the list's items
    std::string text;           // a figure's text
    std::array<int, 2> numbers{};  // a number's value, a time's hour and minute, a place's x and y
    bool operator==(const Message&) const = default;
};

Message figure(std::string text);
Message figure(int n);  // a count
Message signedCount(int n);
Message clockFigure(int hour, int minute);
Message clockFigure(int minuteOfDay);
Message moneyFigure(int dollars);
Message placeFigure(Block b);
Message worded(MessageId id, std::vector<Message> args = {});
Message lines(std::vector<Message> lines);

// The car's message: where it is and what happened there.
struct CarMessage {
    enum class Kind {
        none,       // before the first day
        readyAtShop,  // a new day: "Car at Crustopolis:" and the shop
        goingTo,      // "Car Going To:" and the target
        returning,    // "Car Returning", "To Crustopolis:" and the shop
        backAtShop,   // "Car at Crustopolis" and the shop
        atBlock,      // "Car at" the block, and what happened there
    };
    enum class Outcome { none, noPizzaWanted, notEnoughPizzas, deliveredOnTime, deliveredLate };

    Kind kind = Kind::none;
    Block block{0, 0};  // the shop, the target, or the block the car stands on
    Outcome outcome = Outcome::none;
    int pizzas = 0;  // delivered, for the two delivered outcomes
    bool operator==(const CarMessage&) const = default;
};

// The oven's message while a batch bakes: how many and when they come out.
struct OvenMessage {
    int pizzas = 0;
    int outAtMinute = 0;  // minutes since midnight
    bool operator==(const OvenMessage&) const = default;
};

// Their captions, a line each for the caption's lines.
Message carCaption(const CarMessage& m);
Message ovenCaption(const OvenMessage& m);

}  // namespace day
