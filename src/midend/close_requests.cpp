// Close requests as presses: OK on the About window, Exit (Stop during a day) on the main
// window, Return on the results window.
#include "midend/close_requests.h"

namespace midend {

std::optional<day::Button> wayOutOnClose(Window window, const day::Windows& shown) {
    switch (window) {
    case Window::about:
        if (shown.mainWindow == day::WindowState::notLoaded) return std::nullopt;
        return day::Button::aboutOk;
    case Window::main: return day::Button::exitStop;
    case Window::results: return day::Button::resultsReturn;
    }
    return std::nullopt;
}

}  // namespace midend
