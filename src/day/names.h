// The public names of the rules' enums: the names the window layouts, the scenario scripts and
// the runner's JSON use. One table per enum, here and nowhere else.
#pragma once

#include <optional>
#include <string_view>

#include "day.h"
#include "results.h"

namespace day {

std::string_view buttonName(Button b);
std::optional<Button> buttonNamed(std::string_view name);
std::string_view spinnerName(Spinner s);
std::optional<Spinner> spinnerNamed(std::string_view name);
std::string_view clipName(Clip c);  // the runner's: "phone", "carbeep", "ding", "tada"
std::optional<Clip> clipNamed(std::string_view name);
std::string_view clipFileName(Clip c);   // the sound file it is read from: "phone.wav"
std::string_view clipMediaName(Clip c);  // what the mixer shows while it plays: "Telephone"
std::string_view resultLabelName(ResultLabel l);
std::string_view timerName(TimerId id);
std::string_view paceName(Pace p);  // the command line's and the runner's: "normal", "slow", "slower"
std::optional<Pace> paceNamed(std::string_view name);

}  // namespace day
