// What a screen reader gets of the help viewer beyond its text: the window as a frame, and the
// page's headings and links as objects it can list, read and follow.
#pragma once

#include <QString>

#include <vector>

class QTextBrowser;
class QTextDocument;
class QWidget;

namespace windows {

// A heading or a link of a help page, where it lies in the page's text.
struct PagePart {
    enum class Kind { heading, link };
    Kind kind;
    QString text;
    int level = 0;  // a heading's level: 1 for the biggest
    QString href;   // where a link leads
    int start = 0;  // the document positions it covers, end excluded
    int end = 0;

    friend bool operator==(const PagePart&, const PagePart&) = default;
};

// The page's headings and links in reading order.
std::vector<PagePart> pageParts(const QTextDocument& page);

// Makes `window` read as a frame, and gives the page in `browser` a document object whose
// children are its headings and links, kept in step with every page the browser loads. A link
// followed to a section of the page says the section's heading.
void exposeHelpPage(QWidget& window, QTextBrowser& browser);

}  // namespace windows
