// The About window frmAbout: the maker's logo, the about text, OK and the web-site button.
#pragma once

#include <QWidget>

#include "day/day.h"

namespace windows {

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // The About window shows no game state; it takes the day like the other windows so the
    // app can treat all three alike.
    void sync(const day::Day& day);

signals:
    void clicked(day::Button button);  // aboutOk or aboutWebSite
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace windows
