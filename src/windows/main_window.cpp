// Building the main window from its layout, mirroring the day's elements, and turning clicks,
// spins and map presses into signals.
#include "main_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QListWidget>

#include "car_pictures.h"
#include "city_map.h"
#include "layout_builder.h"
#include "picture.h"
#include "pictures.h"
#include "spin_button.h"

namespace windows {

namespace {

struct ButtonName {
    const char* name;
    day::Button button;
};
constexpr ButtonName buttons[] = {
    {"cmdNew", day::Button::cmdNew},   {"cmdexit", day::Button::cmdexit}, {"cmdInfo", day::Button::cmdInfo},
    {"cmdHelp", day::Button::cmdHelp}, {"cmdLoad", day::Button::cmdLoad}, {"cmdGo", day::Button::cmdGo},
    {"cmdReturn", day::Button::cmdReturn}, {"cmdBake", day::Button::cmdBake},
};

struct SpinnerName {
    const char* name;
    day::Spinner spinner;
};
constexpr SpinnerName spinners[] = {
    {"spnBake", day::Spinner::spnBake}, {"spnX", day::Spinner::spnX}, {"spnY", day::Spinner::spnY}};

QString fromStd(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    loadPictures();
    buildWindow(*this, mainLayout(), [this](const Element&, QWidget* container) {
        map_ = new CityMap(container);
        return map_;
    });
    // The map answers the mouse only; it is no tab stop.
    map_->setFocusPolicy(Qt::NoFocus);
    connect(map_, &CityMap::pressed, this, &MainWindow::mapPressed);

    board_ = element<QListWidget>(*this, "lstPizza");
    element<Picture>(*this, "imgPhone")->setDrawing(pictures::phone);
    element<Picture>(*this, "Image2")->setDrawing(pictures::carSide);
    element<Picture>(*this, "imgHoriz")->setImage(carPicture(day::CarPicture::imgHoriz));
    element<Picture>(*this, "imgVert")->setImage(carPicture(day::CarPicture::imgVert));

    for (const auto& [name, button] : buttons)
        connect(element<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [this, b = button] { emit clicked(b); });
    for (const auto& [name, spinner] : spinners) {
        auto* spin = element<SpinButton>(*this, name);
        connect(spin, &SpinButton::up, this, [this, s = spinner] { emit spun(s, true); });
        connect(spin, &SpinButton::down, this, [this, s = spinner] { emit spun(s, false); });
    }
}

QAbstractButton* MainWindow::newButton() const { return element<QAbstractButton>(*this, "cmdNew"); }

void MainWindow::sync(const day::Day& day) {
    const day::Elements& model = day.elements();
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<day::El>(i);
        QWidget* w = element(*this, day::elementName(e));
        if (!w) continue;
        const day::Element& state = model[e];
        if (state.caption) setCaption(*w, fromStd(*state.caption));
        w->setEnabled(state.enabled);
        w->setVisible(state.visible);
    }
    syncBoard(day.board());
    map_->sync(day);
}

void MainWindow::syncBoard(const std::vector<std::string>& board) {
    if (board == shownBoard_) return;
    // Entries are added at the end and removed anywhere: keep the rows that still stand in
    // order, so the player's selection survives, then append the new ones.
    std::size_t next = 0;
    for (int row = 0; row < board_->count();) {
        if (next < board.size() && shownBoard_[row] == board[next]) {
            ++row;
            ++next;
        } else {
            delete board_->takeItem(row);
            shownBoard_.erase(shownBoard_.begin() + row);
        }
    }
    for (; next < board.size(); ++next) {
        board_->addItem(fromStd(board[next]));
        shownBoard_.push_back(board[next]);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The Exit button is the way out; the app decides what a close request means.
    event->ignore();
    emit closeRequested();
}

}  // namespace windows
