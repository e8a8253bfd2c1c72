// Start-up measurement shared by the game and the bare program: the wall-clock time of a
// window's first paint and the peak resident memory a moment later, then the program ends.
#pragma once

class QWidget;

namespace bench {

// Prints "first_paint_ns <CLOCK_REALTIME ns>" at the window's first paint, then, half a second
// later, "peak_rss_kb <kB>" and quits the event loop.
void reportFirstPaint(QWidget& window);

}  // namespace bench
