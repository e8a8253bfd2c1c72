// What the page shows and says of the day, worded in the player's language: the main window's
// captions and flags, the order board, the results, the blocks of the map as a screen reader
// reads them, and the sentences that tell the day as it happens. English when no phrasebook.
#pragma once

#include <string>

#include "day/speech.h"
#include "day/wording.h"

namespace web {

class PageView {
public:
    void setPhrasebook(day::Phrasebook phrase) { phrase_ = std::move(phrase); }

    // {"elements": {name: {caption, visible, enabled}}, "board": [...], "spokenBoard": [...],
    //  "ovenCount": n, "results": {label: text} or null, "said": [sentences since the last view],
    //  "windows": {...}, "home": [x, y], "target": [x, y], "car": [x, y] or null}
    std::string json(const day::Day& day);
    // The 400 blocks as a screen reader reads them, row 20 first, each row from column 1.
    std::string blocksJson(const day::Day& day) const;
    // A message in the player's language.
    std::string words(const day::Message& m) const;

private:
    day::Phrasebook phrase_;
    day::DayDigest told_;
};

}  // namespace web
