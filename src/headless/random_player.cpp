// The random player's choices.
#include "random_player.h"

#include "day/geometry.h"

namespace headless {

using day::Button;

void RandomPlayer::play(HeadlessGame& game, const long& resultsShown, long days) {
    const long target = resultsShown + days;
    while (resultsShown < target && !game.exited()) {
        act(game);
        ++actions_;
    }
}

// Each draw is taken in a statement of its own: the order in which a call's arguments are worked
// out differs between compilers, and a seed must play the same day in every build.
void RandomPlayer::act(HeadlessGame& game) {
    const day::Day& d = game.day();
    if (d.windows().aboutWindow != day::WindowState::hidden && uniform(0, 3) > 0) return game.click(Button::aboutOk);
    if (!d.state().dayInProgress()) {
        for (day::Clip c : {day::Clip::phone, day::Clip::carHorn, day::Clip::ovenBell, day::Clip::fanfare})
            game.setSoundLength(c, uniform(0, 3) == 0 ? 0 : uniform(1, 3000));
        if (uniform(0, 9) == 0) return game.click(Button::info);
        return game.click(Button::startPause);
    }
    const int roll = uniform(0, 999);
    if (roll < 400) return game.wait(uniform(0, 10000));
    if (roll < 550 && !d.orders().empty()) {  // drive to an order on the board
        const auto& orders = d.orders();
        const day::Rect r = day::blockRect(orders[uniform(0, static_cast<int>(orders.size()) - 1)].block);
        const int x = r.left + uniform(0, r.width - 1);
        return game.press(x, r.top + uniform(0, r.height - 1));
    }
    if (roll < 600) {
        const int x = uniform(0, 360);
        return game.press(x, uniform(0, 360));
    }
    if (roll < 680) return game.click(Button::loadCar);
    if (roll < 730) return game.click(Button::shopMarker);
    if (roll < 760) return game.click(uniform(0, 1) ? Button::go : Button::returnHome);
    if (roll < 790) {
        const auto target = uniform(0, 1) ? day::Spinner::targetX : day::Spinner::targetY;
        return game.spin(target, uniform(0, 1));
    }
    if (roll < 880) return game.spin(day::Spinner::ovenCount, uniform(0, 4) > 0);
    if (roll < 950) return game.click(Button::bake);
    if (roll < 980) return game.click(Button::startPause);  // pause or resume
    if (roll < 990) return game.click(Button::info);
    if (roll < 999 || !stopsEarly_) return game.click(Button::help);
    return game.click(Button::exitStop);  // stop the day early
}

}  // namespace headless
