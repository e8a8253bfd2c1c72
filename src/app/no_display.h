// Starting without a display: one clear line and a failure status instead of Qt's abort.
#pragma once

namespace app {

// Whether the environment names any display the platform plugin could use.
bool displayNamed();

// Until the returned guard is destroyed, a fatal Qt message (the platform plugin could not
// connect to the display) prints one line and ends the program with status 1, with no core dump.
class FatalStartGuard {
public:
    FatalStartGuard();
    ~FatalStartGuard();
    FatalStartGuard(const FatalStartGuard&) = delete;
    FatalStartGuard& operator=(const FatalStartGuard&) = delete;
};

}  // namespace app
