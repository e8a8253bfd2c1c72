// The windows' texts in the player's language. The layout tables speak English, and the rules
// give messages whose English is in day/wording.cpp; the windows show both through Qt's
// catalogues, whose contexts are the windows' names (frmPizza, frmAbout, frmSales). With no
// catalogue installed, as in English, every text comes out as the layout or the wording has it.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

#include "day/messages.h"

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

// A fixed English text of a window's layout (a caption, title or accessible name) in the
// player's language. A text the catalogue does not hold, such as a number, comes back as it is.
QString translated(std::string_view window, std::string_view english);

// A message of the rules in the player's language: each wording translated in its context,
// filled with its arguments.
QString translated(const day::Message& message);

}  // namespace windows
