// A standard push button that is never a default button and that Enter presses when it has the
// focus, as Space does.
#pragma once

#include <QPushButton>

namespace windows {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace windows
