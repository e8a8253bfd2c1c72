// The name tables.
#include "names.h"

#include <algorithm>
#include <array>
#include <utility>

namespace day {

namespace {

// The tables pair enum values with fixed names, and nameIn and valueIn search them in the two
// directions, so one row serves both. N must equal the number of rows: too many rows fail to
// compile, while too few leave trailing rows with a zero value and an empty name. Clips have
// several names each and so use their own row type and lookups.
template <typename E, std::size_t N>
using Table = std::array<std::pair<E, std::string_view>, N>;

// The main and About windows' buttons. The results window's Return has no name here: the
// runner closes that window itself, and a script cannot click it.
constexpr Table<Button, 11> buttons{{
    {Button::startPause, "cmdNew"},       {Button::exitStop, "cmdexit"},   {Button::info, "cmdInfo"},
    {Button::help, "cmdHelp"},     {Button::loadCar, "cmdLoad"},   {Button::go, "cmdGo"},
    {Button::returnHome, "cmdReturn"}, {Button::bake, "cmdBake"},   {Button::shopMarker, "lblHome"},
    {Button::aboutOk, "cmdRun"},       {Button::aboutWebSite, "Command2"},
}};
constexpr Table<Spinner, 3> spinners{{
    {Spinner::ovenCount, "spnBake"}, {Spinner::targetX, "spnX"}, {Spinner::targetY, "spnY"},
}};
// Each sound by every name it goes by: the runner's, its file's, and what the mixer shows while it
// plays (the stream's media name).
struct ClipNames {
    Clip clip;
    std::string_view name, file, mediaName;
};
// Only the first name is searched by clipNamed; the file and media names are looked up from the
// clip, not the other way round.
constexpr std::array<ClipNames, 4> clips{{
    {Clip::phone, "phone", "phone.wav", "Telephone"},
    {Clip::carHorn, "carbeep", "carbeep.wav", "Car horn"},
    {Clip::ovenBell, "ding", "ding.wav", "Oven bell"},
    {Clip::fanfare, "tada", "tada.wav", "Fanfare"},
}};
// Each Clip must have a row in clips, because the row found is dereferenced directly. The
// reference stays valid for the whole run, as the table has static storage.
const ClipNames& namesOf(Clip c) { return *std::find_if(clips.begin(), clips.end(), [c](const ClipNames& n) { return n.clip == c; }); }
constexpr Table<ResultLabel, 14> resultLabels{{
    {ResultLabel::end, "lblEnd"},           {ResultLabel::onTime, "lblOnTime"},
    {ResultLabel::late, "lblLate"},         {ResultLabel::onTimeSales, "lblOnTimeSales"},
    {ResultLabel::lateSales, "lblLateSales"}, {ResultLabel::sales, "lblSales"},
    {ResultLabel::baked, "lblBaked"},       {ResultLabel::miles, "lblMiles"},
    {ResultLabel::missed, "lblMissed"},     {ResultLabel::bakedSales, "lblBakedSales"},
    {ResultLabel::mileage, "lblMileage"},   {ResultLabel::missedCost, "lblMissedCost"},
    {ResultLabel::costs, "lblCosts"},       {ResultLabel::profit, "lblProfit"},
}};
constexpr Table<TimerId, 4> timers{{
    {TimerId::clock, "timClock"}, {TimerId::phone, "timPhone"},
    {TimerId::oven, "timBake"},   {TimerId::car, "timCar"},
}};

constexpr Table<Pace, 3> paces{{
    {Pace::normal, "normal"}, {Pace::slow, "slow"}, {Pace::slower, "slower"},
}};

// Searches by value, not position, so rows may stand in any order. The first match wins, and a
// value without a row gives an empty view.
template <typename E, std::size_t N>
std::string_view nameIn(const Table<E, N>& table, E value) {
    for (const auto& [e, name] : table)
        if (e == value) return name;
    return {};
}

// The match is exact, including case: "cmdexit" finds the exit button but "cmdExit" finds nothing.
// An unknown name gives nullopt, so the caller can tell it from a real value.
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
std::string_view clipName(Clip c) { return namesOf(c).name; }
std::optional<Clip> clipNamed(std::string_view name) {
    // Compares the short name alone: "tada" finds the fanfare, "tada.wav" does not.
    const auto found = std::find_if(clips.begin(), clips.end(), [name](const ClipNames& n) { return n.name == name; });
    // The end check must come before found is dereferenced, since an unknown name leaves it at the
    // end of the table.
    return found != clips.end() ? std::optional(found->clip) : std::nullopt;
}
std::string_view clipFileName(Clip c) { return namesOf(c).file; }
std::string_view clipMediaName(Clip c) { return namesOf(c).mediaName; }
std::string_view resultLabelName(ResultLabel l) { return nameIn(resultLabels, l); }
std::string_view timerName(TimerId id) { return nameIn(timers, id); }
std::string_view paceName(Pace p) { return nameIn(paces, p); }
// Takes "normal", "slow" or "slower" in full; "slow" cannot match "slower", as whole names are
// compared.
std::optional<Pace> paceNamed(std::string_view name) { return valueIn(paces, name); }

}  // namespace day
