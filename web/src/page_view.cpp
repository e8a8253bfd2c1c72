// The page's view of the day, as JSON.
#include "page_view.h"

#include "day/names.h"
#include "headless/json.h"

namespace web {
namespace {

using headless::jsonString;

std::string list(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + jsonString(item);
    return "[" + out + "]";
}

std::string stateName(day::WindowState s) { return jsonString(std::string(day::windowStateName(s))); }

std::string blockJson(day::Block b) { return "[" + std::to_string(b.x) + "," + std::to_string(b.y) + "]"; }

}  // namespace

std::string PageView::words(const day::Message& m) const {
    return phrase_ ? day::wordedText(m, phrase_) : day::englishText(m);
}

std::string PageView::json(const day::Day& d) {
    const day::Presentation shown = d.presentation();
    std::string elements;
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<day::El>(i);
        const day::Element& el = shown.elements[e];
        elements += (elements.empty() ? "" : ",") + jsonString(std::string(day::elementName(e))) +
                    ":{\"caption\":" + (el.caption ? jsonString(words(*el.caption)) : "null") +
                    ",\"visible\":" + (el.visible ? "true" : "false") +
                    ",\"enabled\":" + (el.enabled ? "true" : "false") + "}";
    }
    std::vector<std::string> board, spoken, said;
    for (const day::Message& entry : d.board()) board.push_back(words(entry));
    for (const day::Order& order : d.orders()) spoken.push_back(words(day::spokenOrder(order)));
    const day::DayDigest now = day::digest(d);
    for (const day::Message& sentence : day::announcements(told_, now)) said.push_back(words(sentence));
    told_ = now;

    std::string results = "null";
    if (const auto& r = d.results()) {
        results.clear();
        for (const auto& [label, caption] : r->labels)
            results += (results.empty() ? "" : ",") + jsonString(std::string(day::resultLabelName(label))) + ":" +
                       jsonString(words(caption));
        results = "{" + results + ",\"lblHour\":" + (r->hourlyProfit ? jsonString(words(*r->hourlyProfit)) : "null") + "}";
    }
    const day::Windows& w = d.windows();
    const day::MapMarks& marks = shown.marks;
    const std::string car = marks.carVisible && marks.car ? blockJson(*marks.car) : "null";
    return "{\"elements\":{" + elements + "},\"board\":" + list(board) + ",\"spokenBoard\":" + list(spoken) +
           ",\"ovenCount\":" + std::to_string(d.state().ovenCount) + ",\"results\":" + results +
           ",\"said\":" + list(said) + ",\"windows\":{\"frmAbout\":" + stateName(w.aboutWindow) +
           ",\"frmPizza\":" + stateName(w.mainWindow) + ",\"frmSales\":" + stateName(w.resultsWindow) +
           "},\"home\":" + blockJson(marks.home) + ",\"target\":" + blockJson(d.state().target) +
           ",\"car\":" + car + "}";
}

std::string PageView::blocksJson(const day::Day& d) const {
    std::vector<std::string> blocks;
    for (int y = day::GridSize; y >= 1; --y)
        for (int x = 1; x <= day::GridSize; ++x) blocks.push_back(words(day::describeBlock(d, {x, y})));
    return list(blocks);
}

}  // namespace web
