// A raised, bevelled panel that shows wrapped text in its own colours.
#pragma once

#include <QWidget>

namespace windows {

class ThreeDPanel : public QWidget {
    Q_OBJECT
public:
    explicit ThreeDPanel(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return text_; }
    void setAlignment(Qt::Alignment alignment);
    // Where the text goes, wrapped at word boundaries.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace windows
