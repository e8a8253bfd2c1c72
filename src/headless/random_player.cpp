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

void RandomPlayer::act(HeadlessGame& game) {
    const day::Day& d = game.day();
    if (d.windows().frmAbout != day::WindowState::hidden && uniform(0, 3) > 0) return game.click(Button::cmdRun);
    if (!d.state().dayInProgress()) {
        for (day::Clip c : {day::Clip::phone, day::Clip::carbeep, day::Clip::ding, day::Clip::tada})
            game.setSoundLength(c, uniform(0, 3) == 0 ? 0 : uniform(1, 3000));
        if (uniform(0, 9) == 0) return game.click(Button::cmdInfo);
        return game.click(Button::cmdNew);
    }
    const int roll = uniform(0, 999);
    if (roll < 400) return game.wait(uniform(0, 10000));
    if (roll < 550 && !d.orders().empty()) {  // drive to an order on the board
        const auto& orders = d.orders();
        const day::Rect r = day::blockRect(orders[uniform(0, static_cast<int>(orders.size()) - 1)].block);
        return game.press(r.left + uniform(0, r.width - 1), r.top + uniform(0, r.height - 1));
    }
    if (roll < 600) return game.press(uniform(0, 360), uniform(0, 360));
    if (roll < 680) return game.click(Button::cmdLoad);
    if (roll < 730) return game.click(Button::lblHome);
    if (roll < 760) return game.click(uniform(0, 1) ? Button::cmdGo : Button::cmdReturn);
    if (roll < 790) return game.spin(uniform(0, 1) ? day::Spinner::spnX : day::Spinner::spnY, uniform(0, 1));
    if (roll < 880) return game.spin(day::Spinner::spnBake, uniform(0, 4) > 0);
    if (roll < 950) return game.click(Button::cmdBake);
    if (roll < 980) return game.click(Button::cmdNew);  // pause or resume
    if (roll < 990) return game.click(Button::cmdInfo);
    if (roll < 999 || !stopsEarly_) return game.click(Button::cmdHelp);
    return game.click(Button::cmdexit);  // stop the day early
}

}  // namespace headless
