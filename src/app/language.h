// The language the game speaks: chosen once at start, from --lang or the desktop, with Qt's and
// the game's translations installed for it.
#pragma once

#include <string>
#include <vector>

namespace app {

// Chooses the language from the program's arguments (without its name) and the desktop's
// languages, prints one line on standard error when --lang was not usable, makes the language
// the default locale and installs Qt's own and the game's translations for it. Needs the
// QApplication. Returns the language's code.
std::string setUpLanguage(const std::vector<std::string>& arguments);
// The same for a language already chosen (one of the shipped ones, as the settings give it).
void setUpChosenLanguage(const std::string& language);
// The first of the desktop's languages the game speaks, else English.
std::string desktopLanguage();

// The shipped language the default locale speaks ("en" when it is none of them).
std::string currentLanguage();

}  // namespace app
