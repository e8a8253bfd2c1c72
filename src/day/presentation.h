// The picture of the day that every front end shows, made from the state and the drawing memory
// beside it (DrawState) alone: the main
// window's elements (caption, visible, enabled), the map's marks, and what a person can reach.
// Handlers change only the state; the windows, the runner and the browser draw this.
#pragma once

#include "day_state.h"
#include "elements.h"

namespace day {

struct Presentation {
    Elements elements;
    MapMarks marks;
};

Presentation present(const DayState& s, const DrawState& drawn);

// The map's marks alone.
MapMarks mapMarks(const DayState& s, const DrawState& drawn);
// One element's visible and enabled flags, without its caption.
struct ElementFlags {
    bool visible, enabled;
};
ElementFlags elementFlags(const DayState& s, El e);
// Visible, enabled, and not inside a disabled frame: a person could use it.
bool usable(const DayState& s, El e);

}  // namespace day
