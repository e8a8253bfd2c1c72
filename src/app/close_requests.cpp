// Close requests as presses: OK on the About window, Exit (Stop during a day) on the main window.
#include "close_requests.h"

namespace app {

std::optional<day::Button> wayOutOnClose(GameWindow window, const day::Windows& shown) {
    switch (window) {
    case GameWindow::about:
        if (shown.mainWindow == day::WindowState::notLoaded) return std::nullopt;
        return day::Button::aboutOk;
    case GameWindow::main: return day::Button::exitStop;
    }
    return std::nullopt;
}

}  // namespace app
