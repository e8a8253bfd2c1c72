// Work that the first window on the screen need not wait for.
#pragma once

#include <functional>

namespace app {

// Runs `then` once, from the event loop, right after the first window's first paint has gone to
// the screen; or after `latest` milliseconds if no window has painted by then (a window system
// that never shows it).
void afterFirstPaint(std::function<void()> then, int latest = 2000);

}  // namespace app
