// The program's help viewer: a small window that shows the contents page of a help file.
#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

class QTextBrowser;

namespace windows {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the help file's contents page and brings the viewer to the front, placed beside
    // `owner` the first time. A relative path is looked up in the program's folder. A file that
    // cannot be read is reported inside the viewer. Esc and Ctrl+W close the viewer.
    void openContents(const QString& path, QWidget* owner);

    QTextBrowser* browser() const { return browser_; }

private:
    static constexpr QSize wishedSize{560, 520};

    // Places the viewer beside `game` as its frame allows (`known`, in device pixels, when it is
    // on the screen); returns the frame placed by, in logical pixels.
    QMargins placeBeside(const QWidget& game, std::optional<QMargins> known = std::nullopt);
    void placeAgainOnceFramed(const QWidget& game, QMargins assumed);

    QTextBrowser* browser_;
    bool placed_ = false;
};

}  // namespace windows
