// What the page shows and says of the day, worded in the player's language: each window's
// captions and flags, the order board, the results, the blocks of the map as a screen reader
// reads them, the sentences that tell the day as it happens, and where the keyboard's focus is
// to go. English when no phrasebook. The page draws this and decides nothing itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day/wording.h"
#include "midend/midend.h"

namespace web {

// A window's name in the page: its layout table's.
std::string_view windowName(midend::Window w);
std::optional<midend::Window> windowNamed(std::string_view name);

class PageView {
public:
    // Before the first view: what was worded already is not worded again.
    void setPhrasebook(day::Phrasebook phrase) { phrase_ = std::move(phrase); }

    // The midend gives the focus to a stop (the rules name the Start button): the next view
    // tells the page, while the main window is the active one.
    void focusWanted(midend::Stop s) { wanted_ = s; }

    // Each view says only what changed since the one before (the first: everything).
    // {"elements": {name: {caption, visible, enabled}} of the elements that changed,
    //  "board": {"entries": [...], "spoken": [...]} when it changed, else null,
    //  "values": {spin button: {now, min}}, "results": {"elements": {name: {caption, visible}}, "rows": [[label,
    //  amount], ...]} or null, "said": [sentences since the last view], "windows": {name: state},
    //  "active": name or null, "focus": the stop to move the focus to now, or null,
    //  "cursor": [x, y], "blocks": [[index, description], ...] of the blocks whose description
    //  changed, row 20 first, west to east (index 0 the north-west block)}
    std::string json(midend::Midend& game);
    // A message in the player's language.
    std::string words(const day::Message& m) const;

private:
    std::optional<midend::Stop> focusNow(const day::Day& d);

    day::Phrasebook phrase_;
    std::optional<midend::Stop> wanted_;
    std::optional<midend::Window> active_;  // as the last view left them
    day::Windows shown_{day::WindowState::hidden, day::WindowState::hidden, day::WindowState::hidden};
    // What the page last had, and what it was worded from: a part whose messages have not
    // changed is not worded again.
    std::vector<std::string> blocks_;      // each block's description
    std::vector<std::optional<day::Message>> blockMessages_;
    std::vector<day::Block> marked_;       // the blocks with an order, the shop or the car, then
    std::vector<day::Order> blockOrders_;  // and the orders and marks they were described from
    day::MapMarks blockMarks_;
    std::array<std::string, day::ElementCount> elements_;  // each element
    std::array<std::optional<day::Element>, day::ElementCount> shownElements_;
    std::string board_;
    std::vector<day::Order> boardOrders_;
};

}  // namespace web
