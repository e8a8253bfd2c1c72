// The settings on the desktop: read once at start from the system's and the user's files and
// the command line (midend/settings.h has the rules), with --help and --version answered first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "midend/settings.h"

namespace app {

// Prints the options or the version on standard output when the arguments (without the
// program's name) ask for either: then the program ends, with status 0.
bool answeredInfoRequest(const std::vector<std::string>& arguments);

// The settings for this run; each complaint is one line on standard error.
midend::Settings readSettings(const std::vector<std::string>& arguments);

// Qt reads its scale from QT_SCALE_FACTOR when the application starts: the game's scale is
// multiplied into it for that moment only, so the programs the game starts (a web browser) keep
// the desktop's own value.
class ScaleWhileQtStarts {
public:
    explicit ScaleWhileQtStarts(midend::Scale scale);
    ~ScaleWhileQtStarts();
    ScaleWhileQtStarts(const ScaleWhileQtStarts&) = delete;
    ScaleWhileQtStarts& operator=(const ScaleWhileQtStarts&) = delete;

private:
    bool changed_ = false;
    std::optional<std::string> desktops_;
};

}  // namespace app
