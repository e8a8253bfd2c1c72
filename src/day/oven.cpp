// The pizza oven: choose a batch of up to eight, bake it for eleven game minutes.
#include "day.h"
#include "text.h"

namespace day {

void Day::spnBakeSpin(bool up) {
    if (up ? s_.OvenCount >= 8 : s_.OvenCount <= 0) return;
    s_.OvenCount += up ? 1 : -1;
    el_.setCaption(El::lblBake, countText(s_.OvenCount));
    fx_.redisplay();
}

void Day::cmdBakeClick() {
    s_.OvenCount = readNumber(el_.caption(El::lblBake));
    if (s_.OvenCount == 0) return;
    s_.BakeTicksLeft = 10;
    timers_.setInterval(TimerId::timBake, 2500);
    for (El e : {El::spnBake, El::lblBake, El::cmdBake}) el_.show(e, false);
    int h = s_.ClockHour, m = s_.ClockMinute + 11;
    if (m >= 60) {
        m = s_.ClockMinute - 49;
        h = h + 1;
    }
    el_.setCaption(El::lblOven, el_.caption(El::lblBake) + " Pizza" + (s_.OvenCount != 1 ? "s" : "") +
                                    "\rOut At " + clockText(h, m));
    el_.show(El::lblOven);
    timers_.setEnabled(TimerId::timBake, true);
}

void Day::timBakeTimer() {
    if (s_.BakeTicksLeft > 0) {
        --s_.BakeTicksLeft;
        return;
    }
    timers_.setEnabled(TimerId::timBake, false);
    s_.PizzasReady += s_.OvenCount;
    s_.PizzasBaked += s_.OvenCount;
    if (s_.PizzasReady > 20) s_.PizzasReady = 20;  // the surplus is lost but counts as baked
    el_.setCaption(El::lblReady, countText(s_.PizzasReady));
    PlaySoundClip(Clip::ding, s_.DingSound, true);
    el_.show(El::lblOven, false);
    s_.OvenCount = 0;
    el_.setCaption(El::lblBake, "0");
    for (El e : {El::lblBake, El::spnBake, El::cmdBake}) el_.show(e);
}

}  // namespace day
