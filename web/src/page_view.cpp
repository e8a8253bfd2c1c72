// The page's view of the day, as JSON.
#include "page_view.h"

#include "day/names.h"
#include "day/speech.h"
#include "headless/json_writer.h"
#include "midend/layout.h"
#include "midend/widget_id.h"

namespace web {

using headless::JsonWriter;
namespace {

using midend::Window;

constexpr Window allWindows[] = {Window::about, Window::main, Window::results};

const midend::WindowLayout& layoutOf(Window w) {
    switch (w) {
    case Window::about: return midend::aboutLayout();
    case Window::main: return midend::mainLayout();
    case Window::results: return midend::resultsLayout();
    }
    return midend::mainLayout();
}

day::WindowState stateOf(const day::Windows& shown, Window w) {
    switch (w) {
    case Window::about: return shown.aboutWindow;
    case Window::main: return shown.mainWindow;
    case Window::results: return shown.resultsWindow;
    }
    return day::WindowState::hidden;
}

bool shows(day::WindowState s) { return s == day::WindowState::shown || s == day::WindowState::modal; }

void block(JsonWriter& j, day::Block b) { j.array().value(b.x).value(b.y).end(); }

}  // namespace

std::string_view windowName(Window w) { return layoutOf(w).name; }

std::optional<Window> windowNamed(std::string_view name) {
    for (Window w : allWindows)
        if (windowName(w) == name) return w;
    return std::nullopt;
}

std::string PageView::words(const day::Message& m) const {
    return phrase_ ? day::wordedText(m, phrase_) : day::englishText(m);
}

// A window that comes up, or becomes the active one, takes the focus at its first stop; the
// stop the midend gave the focus to wins while the main window is the active one.
std::optional<midend::Stop> PageView::focusNow(const day::Day& d) {
    const std::optional<Window> active = midend::activeWindow(d);
    bool changed = active != active_;
    for (Window w : allWindows)
        changed = changed || (shows(stateOf(d.windows(), w)) && !shows(stateOf(shown_, w)));
    std::optional<midend::Stop> focus;
    if (changed && active) focus = midend::firstStop(d, *active);
    if (wanted_ && active == Window::main) focus = wanted_;
    wanted_.reset();
    active_ = active;
    shown_ = d.windows();
    return focus;
}

std::string PageView::json(midend::Midend& game) {
    const day::Day& d = game.day();
    const day::Presentation shown = d.presentation();
    JsonWriter j;
    j.object().key("elements").object();
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<day::El>(i);
        const day::Element& el = shown.elements[e];
        std::optional<day::Element>& had = shownElements_[i];
        if (had == el) continue;
        had = el;
        JsonWriter entry;
        entry.object().key("caption");
        if (el.caption) entry.value(words(*el.caption));
        else entry.null();
        entry.field("visible", el.visible).field("enabled", el.enabled).end();
        if (entry.str() == elements_[i]) continue;  // the page has it already
        elements_[i] = entry.str();
        j.key(day::elementName(e)).raw(elements_[i]);
    }
    j.end().key("board");
    // The board is made from the orders alone: the same orders, the same board.
    if (!board_.empty() && d.orders() == boardOrders_) {
        j.null();
    } else {
        const std::vector<day::Message> entries = d.board();
        boardOrders_ = d.orders();
        JsonWriter board;
        board.object().key("entries").array();
        for (const day::Message& entry : entries) board.value(words(entry));
        board.end().key("spoken").array();
        for (const day::Order& order : boardOrders_) board.value(words(day::spokenOrder(order)));
        // Where each row's order waits: a tap on the row drives there.
        board.end().key("blocks").array();
        for (const day::Order& order : boardOrders_) block(board, order.block);
        board.end().end();
        if (board.str() != board_) {
            board_ = board.str();
            j.raw(board_);
        } else {
            j.null();
        }
    }
    // The oven's count for a screen reader: its spin button shows no number of its own.
    j.key("values").object().key(day::spinnerName(day::Spinner::ovenCount)).object()
        .field("now", d.state().ovenCount).field("min", 0).end().end().key("results");
    if (const auto& r = d.results()) {
        const std::string_view hourly = midend::layoutName(midend::WidgetId::hourlyProfit);
        const std::string_view hourlyCaption = midend::layoutName(midend::WidgetId::hourlyProfitCaption);
        j.object().key("elements").object();
        for (const auto& [label, caption] : r->labels)
            j.key(day::resultLabelName(label)).object().field("caption", words(caption)).field("visible", true).end();
        j.key(hourly).object().key("caption");
        if (r->hourlyProfit) j.value(words(*r->hourlyProfit));
        else j.null();
        j.field("visible", r->hourlyProfit.has_value()).end();
        j.key(hourlyCaption).object().key("caption").null().field("visible", r->hourlyProfit.has_value()).end();
        j.end().key("rows").array();
        for (const midend::ResultRow& row : midend::resultRows())
            if (r->hourlyProfit || row.amount != hourly) j.array().value(row.label).value(row.amount).end();
        j.end().end();
    } else {
        j.null();
    }
    j.key("said").array();
    for (const day::Message& sentence : game.takeAnnouncements()) j.value(words(sentence));
    j.end().key("windows").object();
    for (Window w : allWindows) j.field(windowName(w), day::windowStateName(stateOf(d.windows(), w)));
    j.end().key("active");
    if (const auto active = midend::activeWindow(d)) j.value(windowName(*active));
    else j.null();
    j.key("focus");
    if (const auto focus = focusNow(d)) j.value(midend::stopName(*focus));
    else j.null();
    j.key("cursor");
    block(j, game.cursor());
    j.key("blocks");
    // Nobody reads the map's blocks before the map's window is up: worded from then on.
    if (!shows(d.windows().mainWindow)) {
        j.array().end();
        return j.end().str();
    }
    // A block's description changes only with the orders, the shop and the car: while none of
    // them changed nothing is described again; else only the blocks those marked, before or
    // now, and those whose description changed are sent.
    const day::MapMarks marks = d.marks();
    if (!blocks_.empty() && marks == blockMarks_ && d.orders() == blockOrders_) {
        j.array().end();
        return j.end().str();
    }
    blockMarks_ = marks;
    blockOrders_ = d.orders();
    std::vector<day::Block> marked;
    for (const day::Order& o : d.orders()) marked.push_back(o.block);
    marked.push_back(marks.home);
    if (marks.car) marked.push_back(*marks.car);
    std::vector<day::Block> again = marked;
    if (blocks_.empty()) {
        blocks_.resize(day::GridSize * day::GridSize);
        blockMessages_.resize(day::GridSize * day::GridSize);
        again.clear();
        for (int y = day::GridSize; y >= 1; --y)
            for (int x = 1; x <= day::GridSize; ++x) again.push_back({x, y});
    } else {
        again.insert(again.end(), marked_.begin(), marked_.end());
    }
    marked_ = std::move(marked);
    j.array();
    for (const day::Block b : again) {
        if (b.x < 1 || b.y < 1 || b.x > day::GridSize || b.y > day::GridSize) continue;
        const std::size_t at = static_cast<std::size_t>((day::GridSize - b.y) * day::GridSize + b.x - 1);
        day::Message description = day::describeBlock(d, b);
        if (description == blockMessages_[at]) continue;
        std::string text = words(description);
        blockMessages_[at] = std::move(description);
        if (text == blocks_[at]) continue;
        blocks_[at] = std::move(text);
        j.array().value(static_cast<int>(at)).value(blocks_[at]).end();
    }
    j.end();
    return j.end().str();
}

}  // namespace web
