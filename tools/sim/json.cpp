// Writes events and snapshots as one JSON object a line.
#include "json.h"

#include <cstdio>

namespace sim {

namespace {

using day::El;

std::string boolText(bool b) { return b ? "true" : "false"; }

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a clip is added; a value outside the four gives an empty name.
const char* clipName(day::Clip c) {
    switch (c) {
    case day::Clip::phone: return "phone";
    case day::Clip::carbeep: return "carbeep";
    case day::Clip::ding: return "ding";
    case day::Clip::tada: return "tada";
    }
    return "";
}

// Gives the bare name without quotes, since snapshotJson uses it as a key and Object::add does the
// quoting.
const char* timerName(day::TimerId id) {
    switch (id) {
    case day::TimerId::timClock: return "timClock";
    case day::TimerId::timPhone: return "timPhone";
    case day::TimerId::timBake: return "timBake";
    case day::TimerId::timCar: return "timCar";
    }
    return "";
}

// Appends "key":value pairs separated by commas.
class Object {
public:
    // The key is quoted and escaped here, but rawValue goes in as it stands, so it must already be
    // JSON: text through jsonString, a bool through boolText, a nested object through its str(). A
    // repeated key is not merged; it would appear twice.
    Object& add(const std::string& key, const std::string& rawValue) {
        text_ += (text_.empty() ? "" : ",") + jsonString(key) + ":" + rawValue;
        return *this;
    }
    // A number needs no quotes, so its decimal text can go straight on as the raw value.
    Object& add(const std::string& key, long value) { return add(key, std::to_string(value)); }
    std::string str() const { return "{" + text_ + "}"; }

private:
    // The members without the outer braces; its being empty is what tells add to leave out the
    // comma.
    std::string text_;
};

// Lists cells as [x,y,value], with y rising inside each x. Orders of 2 at (3,5) and -1 at (3,7)
// give [[3,5,2],[3,7,-1]]; with withTime the negative cell is dropped and the third number is the
// cell's OrderTime. When no cell qualifies the result is [].
std::string gridCells(const day::DayState& s, bool withTime) {
    std::string out;
    for (int x = 1; x <= day::GridSize; ++x)
        for (int y = 1; y <= day::GridSize; ++y) {
            const int v = s.Orders(x, y);
            if (withTime ? v <= 0 : v == 0) continue;
            out += (out.empty() ? "[" : ",[") + std::to_string(x) + "," + std::to_string(y) + "," +
                   std::to_string(withTime ? s.OrderTime(x, y) : v) + "]";
        }
    return "[" + out + "]";
}

// The quotes are part of the result, unlike clipName's, because a picture that is neither of these
// two must come out as a bare null.
std::string pictureName(day::CarPicture p) {
    switch (p) {
    case day::CarPicture::imgHoriz: return "\"imgHoriz\"";
    case day::CarPicture::imgVert: return "\"imgVert\"";
    default: return "null";
    }
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // As unsigned char, the bytes of non-ASCII UTF-8 text (0x80 and up) cannot turn negative and
    // pass the c < 0x20 test below, so they are copied unchanged.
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
        o.add("event", jsonString("sound")).add("clip", jsonString(clipName(e.clip))).add("wait", boolText(e.wait));
        break;
    // Reads e.results without a check, so a results event must carry one. It returns from inside
    // the switch because its t comes before the labels, while the other kinds get t last from the
    // shared return.
    case Event::Kind::results: {
        Object labels;
        for (const auto& [name, text] : e.results->labels) labels.add(name, jsonString(text));
        // A missing lblHour is still written, as null, so the key is present in each results line.
        labels.add("lblHour", e.results->lblHour ? jsonString(*e.results->lblHour) : "null");
        o.add("event", jsonString("results")).add("t", e.t).add("labels", labels.str());
        return o.str();
    }
    case Event::Kind::help: o.add("event", jsonString("help")); break;
    case Event::Kind::web: o.add("event", jsonString("web")); break;
    case Event::Kind::exit: o.add("event", jsonString("exit")); break;
    }
    return o.add("t", e.t).str();
}

std::string snapshotJson(const HeadlessGame& game) {
    const day::Day& d = game.day();
    const day::DayState& s = d.state();
    Object o;
    o.add("t", game.now())
        .add("DayInProgress", s.DayInProgress).add("RunState", s.RunState)
        .add("ClockHour", s.ClockHour).add("ClockMinute", s.ClockMinute)
        .add("HomeX", s.HomeX).add("HomeY", s.HomeY).add("HomeText", jsonString(s.HomeText))
        .add("CarX", s.CarX).add("CarY", s.CarY).add("TargetX", s.TargetX).add("TargetY", s.TargetY)
        .add("StepsX", s.StepsX).add("StepsY", s.StepsY).add("Sales", s.Sales)
        .add("OnTimePizzas", s.OnTimePizzas).add("LatePizzas", s.LatePizzas)
        .add("MissedPizzas", s.MissedPizzas).add("PizzasBaked", s.PizzasBaked)
        .add("UnitsDriven", s.UnitsDriven).add("PhonePeriodsLeft", s.PhonePeriodsLeft)
        .add("BakeTicksLeft", s.BakeTicksLeft).add("OvenCount", s.OvenCount)
        .add("CarPizzas", s.CarPizzas).add("PizzasReady", s.PizzasReady);

    Object pause;
    pause.add("CarTimerWasOn", boolText(s.Pause.CarTimerWasOn))
        .add("BakeTimerWasOn", boolText(s.Pause.BakeTimerWasOn))
        .add("GoWasEnabled", boolText(s.Pause.GoWasEnabled))
        .add("ReturnWasEnabled", boolText(s.Pause.ReturnWasEnabled))
        .add("PhoneRemainder", s.Pause.PhoneRemainder);
    o.add("PauseMemory", pause.str());
    o.add("Orders", gridCells(s, false)).add("OrderTime", gridCells(s, true));

    std::string board;
    // Keeps the board's own order; a board without entries gives [].
    for (const auto& entry : d.board()) board += (board.empty() ? "" : ",") + jsonString(entry);
    o.add("lstPizza", "[" + board + "]");

    Object elements;
    // The cast relies on the elements being numbered from 0 to ElementCount - 1; that numbering
    // also sets the order of the keys.
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<El>(i);
        const day::Element& el = d.elements()[e];
        Object item;
        // null marks an element that has no caption, which stays distinct from an empty caption,
        // written as a pair of quotes.
        item.add("caption", el.caption ? jsonString(*el.caption) : "null")
            .add("visible", boolText(el.visible)).add("enabled", boolText(el.enabled));
        elements.add(std::string(day::elementName(e)), item.str());
    }
    o.add("elements", elements.str());

    Object timers;
    for (int i = 0; i < day::TimerCount; ++i) {
        const auto id = static_cast<day::TimerId>(i);
        Object t;
        // Timers are read from the game itself, not from the day's state as the fields above are.
        t.add("enabled", boolText(game.timers().enabled(id))).add("interval", game.timers().interval(id));
        timers.add(timerName(id), t.str());
    }
    o.add("timers", timers.str());

    const day::MapMarks& m = d.marks();
    Object car;
    car.add("left", m.carLeft).add("top", m.carTop).add("visible", boolText(m.carVisible))
        .add("picture", pictureName(m.carPicture));
    Object map;
    map.add("home", "[" + std::to_string(m.homeLeft) + "," + std::to_string(m.homeTop) + "]")
        .add("car", car.str())
        .add("blank", "[" + std::to_string(m.blankLeft) + "," + std::to_string(m.blankTop) + "]");
    o.add("map", map.str());

    Object windows;
    windows.add("frmAbout", jsonString(std::string(day::windowStateName(d.windows().frmAbout))))
        .add("frmPizza", jsonString(std::string(day::windowStateName(d.windows().frmPizza))))
        .add("frmSales", jsonString(std::string(day::windowStateName(d.windows().frmSales))));
    o.add("windows", windows.str());
    return o.str();
}

}  // namespace sim
