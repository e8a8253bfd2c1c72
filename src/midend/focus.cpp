// The windows' Tab chains and what a focused control acts on.
#include "midend/focus.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "day/names.h"
#include "day/presentation.h"
#include "midend/layout.h"

namespace midend {
namespace {

using day::Button;
using day::Spinner;

// What each stop is to the rules: a button, a spinner, or a control that only the window has.
using Control = std::variant<Button, Spinner, std::monostate>;

// Ties a stop to its window and to what the rules call it. A row holding std::monostate must give
// a name, since stopName has nowhere else to get one and std::get would throw.
struct StopRow {
    Stop stop;
    Window window;
    Control control;
    std::string_view name;  // for a control the rules do not name
};

// Rows must stand in the order of Stop's enumerators, because rowOf uses the enumerator's value as
// the index: Stop::aboutOk is 14 and its row is the fifteenth. A new stop goes in at the same
// place in both.
constexpr StopRow stops[] = {
    {Stop::map, Window::main, std::monostate{}, "picPizza"},
    {Stop::orderBoard, Window::main, std::monostate{}, "lstPizza"},
    {Stop::ovenCount, Window::main, Spinner::ovenCount, {}},
    {Stop::bake, Window::main, Button::bake, {}},
    {Stop::loadCar, Window::main, Button::loadCar, {}},
    {Stop::targetX, Window::main, Spinner::targetX, {}},
    {Stop::targetY, Window::main, Spinner::targetY, {}},
    {Stop::go, Window::main, Button::go, {}},
    {Stop::returnHome, Window::main, Button::returnHome, {}},
    {Stop::startPause, Window::main, Button::startPause, {}},
    {Stop::info, Window::main, Button::info, {}},
    {Stop::help, Window::main, Button::help, {}},
    {Stop::exitStop, Window::main, Button::exitStop, {}},
    {Stop::nextOrder, Window::main, std::monostate{}, "cmdNextOrder"},
    {Stop::aboutOk, Window::about, Button::aboutOk, {}},
    {Stop::aboutWebSite, Window::about, Button::aboutWebSite, {}},
    {Stop::resultsReturn, Window::results, Button::resultsReturn, "cmdReturn"},
};

const StopRow& rowOf(Stop s) { return stops[static_cast<int>(s)]; }

// A window's chain from its layout table: its tab stops by tab position.
std::vector<Stop> chainFromTable(Window w, const WindowLayout& table) {
    std::vector<const Element*> rows;
    // A tab stop with no Stop of its own is left out here, so the dereference of stopNamed below
    // cannot meet an empty optional. Elements with tabStop false, such as the About window's
    // Command2, never enter the chain.
    for (const Element& e : table.elements)
        if (e.tabStop && stopNamed(w, e.name)) rows.push_back(&e);
    // Stable, so elements with equal tab positions keep their order in the table.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<Stop> chain;
    for (const Element* e : rows) chain.push_back(*stopNamed(w, e->name));
    return chain;
}

bool shows(day::WindowState s) { return s == day::WindowState::shown || s == day::WindowState::modal; }

}  // namespace

std::string_view stopName(Stop s) {
    const StopRow& row = rowOf(s);
    // The row's own name wins over the rules' name; resultsReturn has both a button and a name.
    if (!row.name.empty()) return row.name;
    if (const auto* b = std::get_if<Button>(&row.control)) return day::buttonName(*b);
    return day::spinnerName(std::get<Spinner>(row.control));
}

// The window is part of the key because names repeat between tables: both the main and the results
// layout have a "cmdReturn".
std::optional<Stop> stopNamed(Window w, std::string_view name) {
    for (const StopRow& row : stops)
        if (row.window == w && stopName(row.stop) == name) return row.stop;
    return std::nullopt;
}

Window windowOf(Stop s) { return rowOf(s).window; }

std::span<const Stop> tabChain(Window w) {
    // Both chains are built on the first call, whichever window is asked for, and live until the
    // program ends, so the returned spans stay valid.
    static const std::vector<Stop> about = chainFromTable(Window::about, aboutLayout());
    static const std::vector<Stop> results = chainFromTable(Window::results, resultsLayout());
    switch (w) {
    case Window::main: return mainTabChain;
    case Window::about: return about;
    case Window::results: return results;
    }
    return {};
}

// Modal windows are tested first because they block the one beneath: with the main window shown
// and About modal, the answer is About. A non-modal About counts only when the main window does
// not show.
std::optional<Window> activeWindow(const day::Day& d) {
    if (d.ended()) return std::nullopt;
    const day::Windows& w = d.windows();
    if (w.resultsWindow == day::WindowState::modal) return Window::results;
    if (w.aboutWindow == day::WindowState::modal) return Window::about;
    if (shows(w.mainWindow)) return Window::main;
    if (shows(w.aboutWindow)) return Window::about;
    return std::nullopt;
}

bool usable(const day::Day& d, Stop s) {
    const StopRow& row = rowOf(s);
    // An empty optional equals no window, so after the game has ended no stop is usable.
    if (activeWindow(d) != row.window) return false;
    if (const auto* b = std::get_if<Button>(&row.control)) return d.reachable(*b);
    if (const auto* sp = std::get_if<Spinner>(&row.control)) return d.reachable(*sp);
    return true;  // the map, the board and the next-order button are always there
}

std::optional<Stop> nextStop(const day::Day& d, std::optional<Stop> from, bool forward) {
    const std::optional<Window> w = activeWindow(d);
    if (!w) return std::nullopt;
    std::vector<Stop> chain;
    for (Stop s : tabChain(*w))
        if (usable(d, s) || s == from) chain.push_back(s);
    const auto at = from ? std::find(chain.begin(), chain.end(), *from) : chain.end();
    if (at == chain.end()) {
        std::erase_if(chain, [&](Stop s) { return !usable(d, s); });
        if (chain.empty()) return std::nullopt;
        return forward ? chain.front() : chain.back();
    }
    const std::size_t n = chain.size(), i = static_cast<std::size_t>(at - chain.begin());
    for (std::size_t step = 1; step < n; ++step) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n =
        // 5 and i = 0, one step back gives (0 + 5 - 1) % 5 = 4.
        const Stop s = chain[forward ? (i + step) % n : (i + n - step) % n];
        if (usable(d, s)) return s;
    }
    // Every other stop has been tried. The focus stays where it is if that stop still works, as in
    // a window with a single stop, where the loop never runs; otherwise there is none.
    return usable(d, *from) ? from : std::nullopt;
}

// Gives nothing for a window that is not the active one, since usable refuses all its stops; call
// it once the window is up.
std::optional<Stop> firstStop(const day::Day& d, Window w) {
    for (Stop s : tabChain(w))
        if (usable(d, s)) return s;
    return std::nullopt;
}

// Looks only at which stop has the focus, not at usable, so a control disabled while focused still
// outlines its block.
std::optional<day::Block> outlinedBlock(const day::Day& d, std::optional<Stop> focus, day::Block cursor) {
    if (!focus) return std::nullopt;
    switch (*focus) {
    case Stop::map:
    case Stop::nextOrder: return cursor;
    case Stop::go:
    case Stop::targetX:
    case Stop::targetY: return d.state().target;
    case Stop::returnHome: return d.marks().home;
    default: return std::nullopt;
    }
}

}  // namespace midend
