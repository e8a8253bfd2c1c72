// Writes events and snapshots as one JSON object a line.
#include "json.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "day/names.h"
#include "day/text.h"
#include "day/wording.h"
#include "json_writer.h"

namespace headless {

namespace {

using day::El;

// The blocks that hold something, as [x, y, value] sorted by x, then y: the value is what the
// block holds (-1 for the shop) or, with withTime, the minute its order was phoned in.
void gridCells(JsonWriter& j, const day::DayState& s, bool withTime) {
    std::vector<std::pair<day::Block, int>> cells;
    // The shop goes only into the list of values, since it has no order minute, so once it is
    // placed that list is one entry longer than the list of times. With the shop at (2,3) and an
    // order for 2 pizzas at (4,1) phoned in at minute 15, the lists are [[2,3,-1],[4,1,2]] and
    // [[4,1,15]].
    if (!withTime && s.shopPlaced()) cells.push_back({s.home, -1});
    for (const day::Order& o : s.orders) cells.push_back({o.block, withTime ? o.minute : o.pizzas});
    // Sorting makes the output independent of the order in which s.orders holds its entries:
    // (3,1), (1,5), (1,2) come out as (1,2), (1,5), (3,1).
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y < b.first.y;
    });
    j.array();
    for (const auto& [block, value] : cells) j.array().value(block.x).value(block.y).value(value).end();
    j.end();
}

// A caption in English, its line breaks as the runner prints them: a single carriage return.
std::string captionText(const day::Message& caption) {
    std::string text = day::englishText(caption);
    // Only element captions pass through here. Board entries and result labels keep the line feed,
    // so they are written with \n where a caption has \r.
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

// Writes exactly one value, so it can directly follow a key; a picture other than the two named
// becomes null rather than leaving the key without a value.
void pictureName(JsonWriter& j, day::CarPicture p) {
    switch (p) {
    case day::CarPicture::eastWest: j.value("imgHoriz"); return;
    case day::CarPicture::northSouth: j.value("imgVert"); return;
    default: j.null(); return;
    }
}

// Shared by the results event and resultLabelsJson, so both give the same object. Without an
// hourly profit lblHour is still written, as null, whereas lblPace is left out altogether, so a
// reader must allow for that key being absent.
void resultLabels(JsonWriter& j, const day::Results& results) {
    j.object();
    for (const auto& [label, caption] : results.labels) j.field(day::resultLabelName(label), day::englishText(caption));
    j.key("lblHour");
    if (results.hourlyProfit) j.value(day::englishText(*results.hourlyProfit));
    else j.null();
    // Only a day played at another pace has the line that says so.
    if (results.pace) j.field("lblPace", day::englishText(*results.pace));
    j.end();
}

void point(JsonWriter& j, const day::Rect& r) { j.array().value(r.left).value(r.top).end(); }

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // Bytes are taken as unsigned so that those from 0x80 up, as in UTF-8 text, fail the c < 0x20
    // test and are copied unchanged; in a signed char they would be negative and get escaped.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string eventJson(const Event& e) {
    JsonWriter j;
    j.object();
    switch (e.kind) {
    case Event::Kind::sound: j.field("event", "sound").field("clip", day::clipName(e.clip)).field("wait", e.wait); break;
    // Here t comes before the labels, so this case closes the object and returns by itself; the
    // other kinds break and get t as their last field. An event of this kind must carry a non-null
    // results pointer.
    case Event::Kind::results:
        j.field("event", "results").field("t", e.t).key("labels");
        resultLabels(j, *e.results);
        return j.end().str();
    case Event::Kind::help: j.field("event", "help"); break;
    case Event::Kind::web: j.field("event", "web"); break;
    case Event::Kind::exit: j.field("event", "exit"); break;
    }
    return j.field("t", e.t).end().str();
}

std::string resultLabelsJson(const day::Results& results) {
    JsonWriter j;
    resultLabels(j, results);
    return j.str();
}

std::string snapshotJson(const HeadlessGame& game) {
    return snapshotJson(game.day(), game.timers(), game.now(), game.midend().pausedControls());
}

std::string snapshotJson(const day::Day& d, const day::Timers& timerSet, platform::Millis now,
                         const midend::PausedControls& paused) {
    const day::DayState& s = d.state();
    JsonWriter j;
    // RunState is the bare number of the phase, so reordering that enumeration would change the
    // output.
    j.object()
        .field("t", now)
        .field("DayInProgress", s.dayInProgress() ? 1 : 0).field("RunState", static_cast<int>(s.phase))
        .field("ClockHour", s.clockHour).field("ClockMinute", s.clockMinute)
        .field("HomeX", s.home.x).field("HomeY", s.home.y)
        .field("HomeText", s.shopPlaced() ? day::englishText(day::placeFigure(s.home)) : "")
        .field("CarX", s.carAt.x).field("CarY", s.carAt.y).field("TargetX", s.target.x).field("TargetY", s.target.y)
        .field("StepsX", s.stepsX).field("StepsY", s.stepsY).field("Sales", s.sales)
        .field("OnTimePizzas", s.onTimePizzas).field("LatePizzas", s.latePizzas)
        .field("MissedPizzas", s.missedPizzas).field("PizzasBaked", s.pizzasBaked)
        .field("UnitsDriven", s.unitsDriven).field("PhonePeriodsLeft", s.phonePeriodsLeft)
        .field("BakeTicksLeft", s.bakeTicksLeft).field("OvenCount", s.ovenCount)
        .field("CarPizzas", s.carPizzas).field("PizzasReady", s.pizzasReady);

    // The timer flags and the phone remainder come from the day's own state, but the two button
    // flags come from the caller's PausedControls.
    j.key("PauseMemory").object()
        .field("CarTimerWasOn", s.pause.carTimerWasOn)
        .field("BakeTimerWasOn", s.pause.bakeTimerWasOn)
        .field("GoWasEnabled", paused.go)
        .field("ReturnWasEnabled", paused.returnHome)
        .field("PhoneRemainder", s.pause.phoneRemainder)
        .end();
    j.key("Orders");
    gridCells(j, s, false);
    j.key("OrderTime");
    gridCells(j, s, true);

    j.key("lstPizza").array();
    for (const auto& entry : d.board()) j.value(day::englishText(entry));
    j.end();

    // One presentation serves both the elements and the map, so the two agree; m below refers into
    // it, so it must stay alive until the map is written.
    const day::Presentation shown = d.presentation();
    j.key("elements").object();
    // The cast relies on the element values running from 0 to ElementCount - 1 without gaps; the
    // timer loop relies on the same for TimerId.
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<El>(i);
        const day::Element& el = shown.elements[e];
        j.key(day::elementName(e)).object().key("caption");
        if (el.caption) j.value(captionText(*el.caption));
        else j.null();
        j.field("visible", el.visible).field("enabled", el.enabled).end();
    }
    j.end();

    j.key("timers").object();
    for (int i = 0; i < day::TimerCount; ++i) {
        const auto id = static_cast<day::TimerId>(i);
        j.key(day::timerName(id)).object().field("enabled", timerSet.enabled(id)).field("interval", timerSet.interval(id)).end();
    }
    j.end();

    const day::MapMarks& m = shown.marks;
    const day::Rect carPlace = m.carRect();
    j.key("map").object().key("home");
    point(j, m.homeRect());
    j.key("car").object().field("left", carPlace.left).field("top", carPlace.top).field("visible", m.carVisible).key("picture");
    pictureName(j, m.carPicture);
    // The first end closes the car, so that blank becomes a key of the map beside home and car.
    j.end().key("blank");
    point(j, m.blankRect());
    j.end();

    const day::Windows& w = d.windows();
    j.key("windows").object()
        .field("frmAbout", day::windowStateName(w.aboutWindow))
        .field("frmPizza", day::windowStateName(w.mainWindow))
        .field("frmSales", day::windowStateName(w.resultsWindow))
        .end();
    return j.end().str();
}

}  // namespace headless
