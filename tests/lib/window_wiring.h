// Window tests drive a main window or a map alone on a headless game: these wire them to the
// game's midend as the desktop game does, so keys and presses reach it and the window follows.
#pragma once

#include <QObject>

#include "headless/headless_game.h"
#include "windows/controls/city_map.h"
#include "midend/map_cursor.h"
#include "windows/views/main_window.h"

namespace test {

inline void sync(windows::CityMap& map, headless::HeadlessGame& game) {
    map.sync(game.day(), game.midend().mapDrawing(), game.midend().cursor());
}

inline void sync(windows::MainWindow& window, headless::HeadlessGame& game) {
    window.sync(game.day(), game.midend().mapDrawing(), game.midend().cursor());
    window.say(game.midend().takeAnnouncements());
}

// The map's cursor keys and presses go to the game's midend, and the map follows.
inline void wire(windows::CityMap& map, headless::HeadlessGame& game) {
    midend::Midend& m = game.midend();
    const auto then = [&map, &game](auto act) { return [&map, &game, act](auto... args) { act(args...); sync(map, game); }; };
    QObject::connect(&map, &windows::CityMap::cursorMoved, then([&m](int e, int n) { m.moveCursor(e, n); }));
    QObject::connect(&map, &windows::CityMap::cursorHome, then([&m] { m.cursorHome(); }));
    QObject::connect(&map, &windows::CityMap::cursorToNextOrder, then([&m] { m.cursorToNextOrder(); }));
}

// The window's cursor keys, the next-order button and the focus go to the game's midend.
inline void wire(windows::MainWindow& window, headless::HeadlessGame& game) {
    midend::Midend& m = game.midend();
    const auto then = [&window, &game](auto act) {
        return [&window, &game, act](auto... args) { act(args...); sync(window, game); };
    };
    QObject::connect(&window, &windows::MainWindow::cursorMoved, then([&m](int e, int n) { m.moveCursor(e, n); }));
    QObject::connect(&window, &windows::MainWindow::cursorHome, then([&m] { m.cursorHome(); }));
    QObject::connect(&window, &windows::MainWindow::cursorToNextOrder, then([&m] { m.cursorToNextOrder(); }));
    QObject::connect(&window, &windows::MainWindow::nextOrderPressed, then([&m] { m.nextOrder(); }));
    QObject::connect(&window, &windows::MainWindow::focusMoved, then([&m, &window] { m.focusMovedTo(window.focusedStop()); }));
}

}  // namespace test
