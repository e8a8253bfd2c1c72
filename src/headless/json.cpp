// Writes events and snapshots as one JSON object a line.
#include "json.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "day/names.h"
#include "day/text.h"
#include "day/wording.h"

namespace headless {

namespace {

using day::El;

std::string boolText(bool b) { return b ? "true" : "false"; }

// Appends "key":value pairs separated by commas.
class Object {
public:
    Object& add(const std::string& key, const std::string& rawValue) {
        text_ += (text_.empty() ? "" : ",") + jsonString(key) + ":" + rawValue;
        return *this;
    }
    Object& add(const std::string& key, long value) { return add(key, std::to_string(value)); }
    std::string str() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

// The blocks that hold something, as [x, y, value] sorted by x, then y: the value is what the
// block holds (-1 for the shop) or, with withTime, the minute its order was phoned in.
std::string gridCells(const day::DayState& s, bool withTime) {
    std::vector<std::pair<day::Block, int>> cells;
    if (!withTime && s.shopPlaced()) cells.push_back({s.home, -1});
    for (const day::Order& o : s.orders) cells.push_back({o.block, withTime ? o.minute : o.pizzas});
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y < b.first.y;
    });
    std::string out;
    for (const auto& [block, value] : cells)
        out += (out.empty() ? "[" : ",[") + std::to_string(block.x) + "," + std::to_string(block.y) + "," +
               std::to_string(value) + "]";
    return "[" + out + "]";
}

// A caption in English, its line breaks as the runner prints them: a single carriage return.
std::string captionText(const day::Message& caption) {
    std::string text = day::englishText(caption);
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

std::string pictureName(day::CarPicture p) {
    switch (p) {
    case day::CarPicture::eastWest: return "\"imgHoriz\"";
    case day::CarPicture::northSouth: return "\"imgVert\"";
    default: return "null";
    }
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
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
    Object o;
    switch (e.kind) {
    case Event::Kind::sound:
        o.add("event", jsonString("sound")).add("clip", jsonString(std::string(day::clipName(e.clip)))).add("wait", boolText(e.wait));
        break;
    case Event::Kind::results:
        o.add("event", jsonString("results")).add("t", e.t).add("labels", resultLabelsJson(*e.results));
        return o.str();
    case Event::Kind::help: o.add("event", jsonString("help")); break;
    case Event::Kind::web: o.add("event", jsonString("web")); break;
    case Event::Kind::exit: o.add("event", jsonString("exit")); break;
    }
    return o.add("t", e.t).str();
}

std::string resultLabelsJson(const day::Results& results) {
    Object labels;
    for (const auto& [label, caption] : results.labels)
        labels.add(std::string(day::resultLabelName(label)), jsonString(day::englishText(caption)));
    labels.add("lblHour", results.hourlyProfit ? jsonString(day::englishText(*results.hourlyProfit)) : "null");
    // Only a day played at another pace has the line that says so.
    if (results.pace) labels.add("lblPace", jsonString(day::englishText(*results.pace)));
    return labels.str();
}

std::string snapshotJson(const HeadlessGame& game) {
    return snapshotJson(game.day(), game.timers(), game.now(), game.midend().pausedControls());
}

std::string snapshotJson(const day::Day& d, const day::Timers& timerSet, platform::Millis now,
                         const midend::PausedControls& paused) {
    const day::DayState& s = d.state();
    Object o;
    o.add("t", now)
        .add("DayInProgress", s.dayInProgress() ? 1 : 0).add("RunState", static_cast<int>(s.phase))
        .add("ClockHour", s.clockHour).add("ClockMinute", s.clockMinute)
        .add("HomeX", s.home.x).add("HomeY", s.home.y)
        .add("HomeText", jsonString(s.shopPlaced() ? day::englishText(day::placeFigure(s.home)) : ""))
        .add("CarX", s.carAt.x).add("CarY", s.carAt.y).add("TargetX", s.target.x).add("TargetY", s.target.y)
        .add("StepsX", s.stepsX).add("StepsY", s.stepsY).add("Sales", s.sales)
        .add("OnTimePizzas", s.onTimePizzas).add("LatePizzas", s.latePizzas)
        .add("MissedPizzas", s.missedPizzas).add("PizzasBaked", s.pizzasBaked)
        .add("UnitsDriven", s.unitsDriven).add("PhonePeriodsLeft", s.phonePeriodsLeft)
        .add("BakeTicksLeft", s.bakeTicksLeft).add("OvenCount", s.ovenCount)
        .add("CarPizzas", s.carPizzas).add("PizzasReady", s.pizzasReady);

    Object pause;
    pause.add("CarTimerWasOn", boolText(s.pause.carTimerWasOn))
        .add("BakeTimerWasOn", boolText(s.pause.bakeTimerWasOn))
        .add("GoWasEnabled", boolText(paused.go))
        .add("ReturnWasEnabled", boolText(paused.returnHome))
        .add("PhoneRemainder", s.pause.phoneRemainder);
    o.add("PauseMemory", pause.str());
    o.add("Orders", gridCells(s, false)).add("OrderTime", gridCells(s, true));

    std::string board;
    for (const auto& entry : d.board()) board += (board.empty() ? "" : ",") + jsonString(day::englishText(entry));
    o.add("lstPizza", "[" + board + "]");

    const day::Presentation shown = d.presentation();
    Object elements;
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<El>(i);
        const day::Element& el = shown.elements[e];
        Object item;
        item.add("caption", el.caption ? jsonString(captionText(*el.caption)) : "null")
            .add("visible", boolText(el.visible)).add("enabled", boolText(el.enabled));
        elements.add(std::string(day::elementName(e)), item.str());
    }
    o.add("elements", elements.str());

    Object timers;
    for (int i = 0; i < day::TimerCount; ++i) {
        const auto id = static_cast<day::TimerId>(i);
        Object t;
        t.add("enabled", boolText(timerSet.enabled(id))).add("interval", timerSet.interval(id));
        timers.add(std::string(day::timerName(id)), t.str());
    }
    o.add("timers", timers.str());

    const day::MapMarks& m = shown.marks;
    const day::Rect home = m.homeRect(), carPlace = m.carRect(), blank = m.blankRect();
    Object car;
    car.add("left", carPlace.left).add("top", carPlace.top).add("visible", boolText(m.carVisible))
        .add("picture", pictureName(m.carPicture));
    Object map;
    map.add("home", "[" + std::to_string(home.left) + "," + std::to_string(home.top) + "]")
        .add("car", car.str())
        .add("blank", "[" + std::to_string(blank.left) + "," + std::to_string(blank.top) + "]");
    o.add("map", map.str());

    Object windows;
    windows.add("frmAbout", jsonString(std::string(day::windowStateName(d.windows().aboutWindow))))
        .add("frmPizza", jsonString(std::string(day::windowStateName(d.windows().mainWindow))))
        .add("frmSales", jsonString(std::string(day::windowStateName(d.windows().resultsWindow))));
    o.add("windows", windows.str());
    return o.str();
}

}  // namespace headless
