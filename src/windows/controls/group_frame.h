// A captioned frame: an etched border round its elements, the caption over the top edge, all
// on its own background. Disabling it disables every element placed in it.
#pragma once

#include <QWidget>

namespace windows {

class GroupFrame : public QWidget {
    Q_OBJECT
public:
    explicit GroupFrame(QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const { return title_; }
    // The room for the title: on the top border, from its left offset to the right border.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString title_;
};

}  // namespace windows
