// The name tables.
#include "names.h"

#include <array>
#include <utility>

namespace day {

namespace {

template <typename E, std::size_t N>
using Table = std::array<std::pair<E, std::string_view>, N>;

// The main and About windows' buttons. The results window's Return has no name here: the
// runner closes that window itself, and a script cannot click it.
constexpr Table<Button, 11> buttons{{
    {Button::cmdNew, "cmdNew"},       {Button::cmdexit, "cmdexit"},   {Button::cmdInfo, "cmdInfo"},
    {Button::cmdHelp, "cmdHelp"},     {Button::cmdLoad, "cmdLoad"},   {Button::cmdGo, "cmdGo"},
    {Button::cmdReturn, "cmdReturn"}, {Button::cmdBake, "cmdBake"},   {Button::lblHome, "lblHome"},
    {Button::cmdRun, "cmdRun"},       {Button::Command2, "Command2"},
}};
constexpr Table<Spinner, 3> spinners{{
    {Spinner::spnBake, "spnBake"}, {Spinner::spnX, "spnX"}, {Spinner::spnY, "spnY"},
}};
constexpr Table<Clip, 4> clips{{
    {Clip::phone, "phone"}, {Clip::carbeep, "carbeep"}, {Clip::ding, "ding"}, {Clip::tada, "tada"},
}};
constexpr Table<Clip, 4> clipFiles{{
    {Clip::phone, "phone.wav"}, {Clip::carbeep, "carbeep.wav"}, {Clip::ding, "ding.wav"}, {Clip::tada, "tada.wav"},
}};
constexpr Table<TimerId, 4> timers{{
    {TimerId::timClock, "timClock"}, {TimerId::timPhone, "timPhone"},
    {TimerId::timBake, "timBake"},   {TimerId::timCar, "timCar"},
}};

template <typename E, std::size_t N>
std::string_view nameIn(const Table<E, N>& table, E value) {
    for (const auto& [e, name] : table)
        if (e == value) return name;
    return {};
}

template <typename E, std::size_t N>
std::optional<E> valueIn(const Table<E, N>& table, std::string_view name) {
    for (const auto& [e, n] : table)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace

std::string_view buttonName(Button b) { return nameIn(buttons, b); }
std::optional<Button> buttonNamed(std::string_view name) { return valueIn(buttons, name); }
std::string_view spinnerName(Spinner s) { return nameIn(spinners, s); }
std::optional<Spinner> spinnerNamed(std::string_view name) { return valueIn(spinners, name); }
std::string_view clipName(Clip c) { return nameIn(clips, c); }
std::optional<Clip> clipNamed(std::string_view name) { return valueIn(clips, name); }
std::string_view clipFileName(Clip c) { return nameIn(clipFiles, c); }
std::string_view timerName(TimerId id) { return nameIn(timers, id); }

}  // namespace day
