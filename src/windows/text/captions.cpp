// The windows' words in the player's language. lupdate collects the English into
// translations/crustopolis_*.ts from where it is written once: the layout tables' texts from
// views/layout.cpp (marked for it there), the rules' texts from day/wording.cpp.
#include "windows/text/captions.h"

#include "day/wording.h"

namespace windows {

QString translated(std::string_view window, std::string_view english) {
    const std::string context(window), source(english);
    return QCoreApplication::translate(context.c_str(), source.c_str());
}

QString translated(const day::Message& message) {
    return QString::fromStdString(day::wordedText(message, [](const day::Wording& w, int count) {
        return QCoreApplication::translate(w.context, w.english, nullptr, count).toStdString();
    }));
}

}  // namespace windows
