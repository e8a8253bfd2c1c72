// A raised, bevelled panel that shows wrapped text in its own colours.
#pragma once

#include <QImage>
#include <QWidget>

#include <future>

namespace windows {

class ThreeDPanel : public QWidget {
    Q_OBJECT
public:
    explicit ThreeDPanel(QWidget* parent = nullptr);
    ~ThreeDPanel() override;
    void setText(const QString& text);
    QString text() const { return text_; }
    void setAlignment(Qt::Alignment alignment);
    // Where the text goes, wrapped at word boundaries.
    QRect captionArea() const;
    // Draws the panel as it stands on a thread of its own, at the given device pixel ratio, for
    // its first paint: a window's first picture then finds its letters drawn. That paint draws in
    // place instead if the panel has changed meanwhile.
    void drawAhead(qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void forgetDrawnAhead();
    // The whole panel drawn by `p` into `size`, from copies of its text, font and colours.
    static void draw(QPainter& p, QSize size, const QString& text, Qt::Alignment alignment, const QFont& font,
                     const QPalette& palette);

    std::future<QImage> ahead_;  // the panel drawn on its own thread, until the first paint takes it
    QFont aheadFont_;            // the font and colours it is drawn in
    QPalette aheadColours_;
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace windows
