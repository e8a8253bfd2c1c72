// Reading the settings files (read only: the game writes nothing) and answering --help.
#include "settings_setup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "language.h"

namespace app {

namespace {

// A missing file is no complaint; one that is there and cannot be read is.
std::optional<std::string> fileText(const std::string& path, std::string& unreadable) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // ENOTDIR means a folder in the path is really a plain file, so nothing can lie below it:
        // that is as missing as ENOENT, and unreadable stays untouched.
        if (errno != ENOENT && errno != ENOTDIR) unreadable = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it comes back as an empty string,
    // distinct from the nullopt of a missing file.
    text << in.rdbuf();
    if (in.bad()) {
        unreadable = "could not be read";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

bool answeredInfoRequest(const std::vector<std::string>& arguments) {
    switch (midend::infoRequested(arguments)) {
    case midend::InfoRequest::none: return false;
    case midend::InfoRequest::help: std::fputs(midend::helpText("crustopolis").c_str(), stdout); break;
    case midend::InfoRequest::version: std::fputs(midend::versionText(CRUSTOPOLIS_VERSION).c_str(), stdout); break;
    }
    std::fflush(stdout);
    return true;
}

midend::Settings readSettings(const std::vector<std::string>& arguments) {
    const midend::SettingsReader reader =
        midend::readDesktopSettings(arguments, &std::getenv, desktopLanguage(), &fileText);
    for (const std::string& complaint : reader.complaints()) std::fprintf(stderr, "crustopolis: %s\n", complaint.c_str());
    return reader.settings();
}

ScaleWhileQtStarts::ScaleWhileQtStarts(midend::Scale scale) {
    if (scale == midend::Scale::one) return;
    double factor = midend::scaleFactor(scale);
    if (const char* own = std::getenv("QT_SCALE_FACTOR")) {
        // Copied before setenv() below, which may invalidate the pointer getenv() gave.
        desktops_ = own;
        // atof() gives 0 for text that is no number, and then the game's factor stands alone.
        // Otherwise the two multiply: 1.5 from the desktop and 2 from the game give 3.
        if (const double desktop = std::atof(own); desktop > 0) factor *= desktop;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    setenv("QT_SCALE_FACTOR", text, 1);
    changed_ = true;
}

ScaleWhileQtStarts::~ScaleWhileQtStarts() {
    if (!changed_) return;
    // A variable that was not set before has to be removed again; one that was, even if empty,
    // gets its old text back.
    if (desktops_) setenv("QT_SCALE_FACTOR", desktops_->c_str(), 1);
    else unsetenv("QT_SCALE_FACTOR");
}

}  // namespace app
