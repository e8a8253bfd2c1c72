// Building the main window from its layout, mirroring the day's elements, and turning clicks,
// spins and map presses into signals.
#include "windows/views/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>

#include "windows/access/accessibility.h"
#include "windows/text/captions.h"
#include "windows/controls/focus_ring.h"
#include "day/presentation.h"
#include "day/rules.h"
#include "midend/keys.h"
#include "midend/layout.h"
#include "midend/reading.h"

#include "windows/controls/car_pictures.h"
#include "windows/controls/city_map.h"
#include "windows/views/layout_builder.h"
#include "windows/views/widget_lookup.h"
#include "windows/controls/picture.h"
#include "windows/controls/push_button.h"
#include "windows/controls/pictures.h"
#include "windows/controls/spin_button.h"

namespace windows {

namespace {

using day::Button;
using day::El;
using day::Spinner;

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    loadPictures();
    setAccessibleRole(*this, QAccessible::Window);
    buildWindow(*this, mainLayout(), [this](const Element&, QWidget* container) {
        map_ = new CityMap(container);
        return map_;
    });
    connect(map_, &CityMap::pressed, this, &MainWindow::mapPressed);
    connect(map_, &CityMap::cursorMoved, this, &MainWindow::cursorMoved);
    connect(map_, &CityMap::cursorHome, this, &MainWindow::cursorHome);
    connect(map_, &CityMap::cursorToNextOrder, this, &MainWindow::cursorToNextOrder);
    const auto at = [this](auto id) { return &widget(*this, id); };

    // Switch play: a child with two keys, Tab and Space, must reach everything. The 3D buttons
    // join the Tab order after the car's controls, left to right as they stand (Start before
    // Exit), and last comes an unseen button that moves the map's cursor to the next order;
    // Tab then wraps round to the map, where Space sends the car.
    const Element& unseen = midend::nextOrderButton();
    nextOrder_ = new PushButton(this);
    nextOrder_->setObjectName(QString::fromUtf8(unseen.name.data(), qsizetype(unseen.name.size())));
    nextOrder_->setText(translated(mainLayout().name, unseen.caption));
    nextOrder_->setGeometry(unseen.left, unseen.top, unseen.width, unseen.height);
    connect(nextOrder_, &QAbstractButton::clicked, this, &MainWindow::nextOrderPressed);

    // The order a screen reader reads the window in: the figures at the top, the map and the
    // board, then the car, the oven and the buttons.
    setReadingOrder({at(WidgetId::clockFrame), at(WidgetId::salesFrame), at(WidgetId::cityMap),
                     at(WidgetId::orderBoardHeading), at(WidgetId::orderBoard), at(El::carMessage),
                     at(El::carCount), at(Button::loadCar), at(El::ovenFrame), at(WidgetId::readyFrame),
                     at(Button::startPause), at(Button::info), at(Button::help), at(Button::exitStop),
                     at(Spinner::targetX), at(Spinner::targetY), at(El::targetText), at(Button::go),
                     at(Button::returnHome), nextOrder_});

    // The elements the day's picture sets, found once. Those whose caption only the day words
    // show it as a day before its start does, until the first sync.
    const day::Elements before = day::present(day::DayState{}, day::DrawState{}).elements;
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<El>(i);
        elements_[i] = &widget(*this, e);
        const Element* row = mainLayout().find(layoutName(e));
        if (row && row->caption.empty() && before[e].caption) setCaption(*elements_[i], translated(*before[e].caption));
    }
    for (El e : {El::ovenCountSpinner, El::targetXSpinner, El::targetYSpinner}) widget<SpinButton>(*this, e);

    // The keyboard's stops, found once, in the midend's Tab order.
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const std::string_view name = midend::stopName(midend::mainTabChain[i]);
        stops_[i] = name == unseen.name ? nextOrder_ : &detail::findWidget(*this, name, QWidget::staticMetaObject);
        stops_[i]->setFocusPolicy(Qt::StrongFocus);
        if (i > 0) setTabOrder(stops_[i - 1], stops_[i]);
    }

    // The car's target controls and the next-order button lie below the visible area: their
    // focus shows on the map.
    focusRing_ = new FocusRing(*this);
    for (QWidget* w : {at(Spinner::targetX), at(Spinner::targetY), at(Button::go), at(Button::returnHome),
                       static_cast<QWidget*>(nextOrder_)})
        focusRing_->showFor(*w, *map_);
    connect(qApp, &QApplication::focusChanged, this, [this] { emit focusMoved(); });
    announcer_ = new Announcer(this);
    // Keys that ask: a player who cannot see the window hears the clock, the car, the oven and
    // the day whenever they like, wherever the focus is.
    for (const auto& [functionKey, what] : midend::statusKeys) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1 + functionKey - 1), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, what] { sayStatus(what); });
    }

    for (El figure : midend::namedFigures) keepAccessibleName(widget(*this, figure));
    leaveOutOfReading(widget(*this, WidgetId::carCountCaption));  // "Pizzas in Car:" is read with its figure
    // The oven's count is read once, as the value of its arrows (which have the focus), not again
    // as a label of the oven's frame.
    leaveOutOfReading(widget(*this, El::ovenCountText));
    QWidget& heading = widget(*this, WidgetId::orderBoardHeading);
    setAccessibleRole(heading, QAccessible::ColumnHeader);
    //: Screen reader: the order board's column headings, read as one name.
    heading.setAccessibleName(MainWindowText::tr("Order board columns: Time, Location, Pizzas"));
    keepAccessibleName(heading);

    board_ = &widget<QListWidget>(*this, WidgetId::orderBoard);
    // The selected entry in white on the window's dark blue (11.9:1), not on the platform's light
    // highlight (Fusion's #308CC6 gives white text 3.69:1).
    QPalette boardColours = board_->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        boardColours.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0xC0));
        boardColours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    board_->setPalette(boardColours);
    showDrawings(*this, mainLayout());
    widget<Picture>(*this, WidgetId::eastWestCarPicture).setImage(carPicture(day::CarPicture::eastWest));
    widget<Picture>(*this, WidgetId::northSouthCarPicture).setImage(carPicture(day::CarPicture::northSouth));

    for (Button button : {Button::startPause, Button::exitStop, Button::info, Button::help, Button::loadCar,
                          Button::go, Button::returnHome, Button::bake})
        connect(&widget<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [this, button] { emit clicked(button); });
    for (Spinner spinner : {Spinner::ovenCount, Spinner::targetX, Spinner::targetY}) {
        auto& spin = widget<SpinButton>(*this, spinner);
        connect(&spin, &SpinButton::up, this, [this, spinner] { emit spun(spinner, true); });
        connect(&spin, &SpinButton::down, this, [this, spinner] { emit spun(spinner, false); });
        connect(&spin, &SpinButton::stepped, this, [this, spinner] { emit steppedRound(spinner); });
    }
}

MainWindow::~MainWindow() {
    // The focus moves while the children go; this window is no MainWindow by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

SpinButton& MainWindow::spinner(El e) const { return static_cast<SpinButton&>(*elements_[static_cast<int>(e)]); }

QAbstractButton* MainWindow::startPauseButton() const { return &widget<QAbstractButton>(*this, Button::startPause); }

QWidget* MainWindow::stopWidget(midend::Stop stop) const {
    for (std::size_t i = 0; i < stops_.size(); ++i)
        if (midend::mainTabChain[i] == stop) return stops_[i];
    return nullptr;
}

std::optional<midend::Stop> MainWindow::focusedStop() const {
    const QWidget* focus = focusWidget() && focusWidget()->hasFocus() ? focusWidget() : nullptr;
    for (std::size_t i = 0; i < stops_.size(); ++i)
        if (focus && stops_[i] == focus) return midend::mainTabChain[i];
    return std::nullopt;
}

void MainWindow::sync(const day::Day& day, midend::DrawList map, day::Block cursor) {
    day_ = &day;
    const day::Elements model = day.elements();
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<El>(i);
        QWidget& w = *elements_[i];
        const day::Element& state = model[e];
        if (state.caption) setCaption(w, translated(*state.caption));
        w.setEnabled(state.enabled);
        w.setVisible(state.visible);
    }
    syncBoard(day);
    map_->sync(day, std::move(map), cursor);
    syncAccessibleValues(day, model);
}

void MainWindow::say(const std::vector<day::Message>& sentences) {
    for (const day::Message& sentence : sentences) announcer_->say(translated(sentence));
}

QString MainWindow::lastAnnouncement() const { return announcer_->lastMessage(); }

void MainWindow::sayStatus(day::Status what) {
    if (day_) announcer_->say(translated(day::statusReport(*day_, what)));
}

void MainWindow::syncAccessibleValues(const day::Day& day, const day::Elements& model) {
    for (El figure : midend::namedFigures) {
        QWidget& w = *elements_[static_cast<int>(figure)];
        const QString name = translated(*midend::accessibleName(model, figure)).simplified();
        if (w.accessibleName() != name) w.setAccessibleName(name);
    }
    const day::DayState& s = day.state();
    spinner(El::ovenCountSpinner).setValue(s.ovenCount, 0, day::OvenCapacity);
    spinner(El::targetXSpinner).setValue(s.target.x, 1, day::GridSize);
    spinner(El::targetYSpinner).setValue(s.target.y, 1, day::GridSize);
}

void MainWindow::syncBoard(const day::Day& day) {
    const std::vector<day::Message> board = day.board();  // one entry per order, in order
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
        auto* item = new QListWidgetItem(translated(board[next]));
        item->setData(Qt::AccessibleTextRole, translated(day::spokenOrder(day.orders()[next])));
        board_->addItem(item);
        shownBoard_.push_back(board[next]);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The Exit button is the way out; the app decides what a close request means.
    event->ignore();
    emit closeRequested();
}

}  // namespace windows
