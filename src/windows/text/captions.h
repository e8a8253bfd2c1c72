// The windows' texts in the player's language. The layout tables and the rules speak English;
// the windows show those texts through Qt's catalogues, whose contexts are the windows' names
// (frmPizza, frmAbout, frmSales). With no catalogue installed, as in English, every text comes
// out exactly as the rules made it, with line breaks for their carriage returns.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

#include "day/messages.h"
#include "day/results.h"

namespace windows {

// The catalogues' contexts, one per window and one for what a screen reader says:
// MainWindowText::tr("Go"). The windows' contexts are named after their layouts.
struct MainWindowText {
    Q_DECLARE_TR_FUNCTIONS(frmPizza)
};
struct AboutWindowText {
    Q_DECLARE_TR_FUNCTIONS(frmAbout)
};
struct ResultsWindowText {
    Q_DECLARE_TR_FUNCTIONS(frmSales)
};
struct SpeechText {
    Q_DECLARE_TR_FUNCTIONS(ScreenReader)
};

// A fixed English text of a window (a caption, title or accessible name from its layout table
// or from the rules) in the player's language. A text the catalogue does not hold, such as a
// number, a time or an amount of money, comes back as it is.
QString translated(std::string_view window, std::string_view english);

// A time of day in the game's own form ("6:05"), from minutes since midnight.
QString clockCaption(int minutes);

// The car's and the oven's messages, a line each for the rules' lines.
QString carMessageCaption(const day::CarMessage& message);
QString ovenMessageCaption(const day::OvenMessage& message);

// A results label's caption: the counts are worded anew, the amounts are the rules' own.
QString resultsLabelCaption(std::string_view label, const std::string& english, const day::ResultCounts& counts);

}  // namespace windows
