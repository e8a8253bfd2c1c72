// The windows' texts in every language the game ships: every catalogue complete, every caption
// inside its element with the game's own fonts, and the access keys of the buttons on screen
// together distinct.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "day/messages.h"
#include "day/names.h"
#include "day/order_board.h"
#include "day/results.h"
#include "day/rules.h"
#include "day/speech.h"
#include "day/wording.h"
#include "lib/qt_app.h"
#include "windows/views/about_window.h"
#include "windows/text/captions.h"
#include "windows/text/fonts.h"
#include "windows/controls/group_frame.h"
#include "windows/controls/pictures.h"
#include "midend/layout.h"
#include "windows/views/layout_builder.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/views/widget_lookup.h"
#include "windows/controls/three_d_button.h"
#include "windows/controls/three_d_panel.h"

namespace {

using day::CarMessage;
using day::MessageId;
using Kind = CarMessage::Kind;
using Outcome = CarMessage::Outcome;

// Every car message a day can show, with the widest block and loads.
std::vector<CarMessage> everyCarMessage() {
    std::vector<CarMessage> all;
    const day::Block corner{20, 20};
    for (Kind kind : {Kind::readyAtShop, Kind::goingTo, Kind::returning, Kind::backAtShop}) all.push_back({kind, corner});
    for (Outcome outcome : {Outcome::none, Outcome::noPizzaWanted, Outcome::notEnoughPizzas})
        all.push_back({Kind::atBlock, corner, outcome});
    for (Outcome outcome : {Outcome::deliveredOnTime, Outcome::deliveredLate})
        for (int pizzas : {1, 5, day::CarCapacity}) all.push_back({Kind::atBlock, corner, outcome, pizzas});
    return all;
}

std::vector<day::OvenMessage> everyOvenMessage() { return {{1, 6 * 60 + 11}, {day::OvenCapacity, 10 * 60 + 59}}; }

// A day of three-figure counts, as wide as the results window's own sample texts.
day::Results wideResults() {
    day::DayState s;
    s.clockHour = 11;
    s.onTimePizzas = s.latePizzas = s.pizzasBaked = s.missedPizzas = 100;
    s.unitsDriven = 999;
    s.sales = 1000;
    return day::dayResults(s);
}

// A day that lost money: every cost, and the profit, negative in the thousands.
day::Results losingResults() {
    day::DayState s;
    s.clockHour = 11;
    s.pizzasBaked = s.missedPizzas = 999;
    s.unitsDriven = 9999;
    return day::dayResults(s);
}

// The game's catalogue for one language, installed while a test runs.
class InLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        test::qtApp();
        if (std::string_view(GetParam()) == "en") return;
        catalogue_ = std::make_unique<QTranslator>();
        ASSERT_TRUE(catalogue_->load(QStringLiteral(":/i18n/crustopolis_%1").arg(GetParam())));
        QCoreApplication::installTranslator(catalogue_.get());
    }
    void TearDown() override {
        if (catalogue_) QCoreApplication::removeTranslator(catalogue_.get());
    }
    std::unique_ptr<QTranslator> catalogue_;
};

bool isFigure(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The captions the rules give the main window's buttons as the day goes on.
constexpr std::pair<day::Button, MessageId> ruleButtonCaptions[] = {
    {day::Button::startPause, MessageId::start},        {day::Button::startPause, MessageId::pause},
    {day::Button::startPause, MessageId::restart},      {day::Button::exitStop, MessageId::exitBeforeShop},
    {day::Button::exitStop, MessageId::stop},           {day::Button::exitStop, MessageId::exit},
};

// The places (%1 ... %9) a text fills, each once.
std::string places(const QString& text) {
    std::string found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9') found += char(text[i + 1].unicode());
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The languages that have a catalogue of their own.
class TranslatedLanguage : public InLanguage {};

// lupdate marks a text it found in the sources and nobody has translated yet as unfinished.
TEST_P(TranslatedLanguage, TheCatalogueHasNoUnfinishedText) {
    QFile source(QStringLiteral(CRUSTOPOLIS_TRANSLATIONS_DIR "/crustopolis_%1.ts").arg(GetParam()));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
    const QByteArray text = source.readAll();
    EXPECT_FALSE(text.contains("type=\"unfinished\"")) << "translate the new texts in " << source.fileName().toStdString();
    EXPECT_FALSE(text.contains("type=\"vanished\"") || text.contains("type=\"obsolete\""));
}

TEST_P(TranslatedLanguage, TheCatalogueTranslatesEveryFixedText) {
    const day::Results wide = wideResults();
    const auto isResultLabel = [&](std::string_view name) {
        return name == midend::layoutName(midend::WidgetId::hourlyProfit) ||
               std::ranges::any_of(wide.labels, [&](const auto& l) { return day::resultLabelName(l.first) == name; });
    };
    std::vector<std::pair<std::string_view, std::string_view>> texts;
    for (const midend::WindowLayout* layout : {&midend::mainLayout(), &midend::aboutLayout(), &midend::resultsLayout()}) {
        texts.emplace_back(layout->name, layout->title);
        for (const midend::Element& e : layout->elements)
            for (std::string_view text : {e.caption, e.description})
                // Figures, and the sample texts the results replace, are not words to translate.
                if (!text.empty() && !isFigure(text) && !isResultLabel(e.name)) texts.emplace_back(layout->name, text);
    }
    for (const auto& [context, text] : texts)
        EXPECT_FALSE(catalogue_->translate(std::string(context).c_str(), std::string(text).c_str()).isEmpty())
            << context << ": \"" << text << "\" has no translation";
    // A translation that dropped a place would lose a block, a time or a count from the screen.
    for (const day::Wording& w : day::wordings()) {
        const QString translation = catalogue_->translate(w.context, w.english);
        EXPECT_FALSE(translation.isEmpty()) << w.context << ": \"" << w.english << "\" has no translation";
        EXPECT_EQ(places(translation), places(QString::fromUtf8(w.english)))
            << w.context << ": \"" << translation.toStdString() << "\" fills other places than \"" << w.english << "\"";
    }
}

// Where a caption would not fit its element, or would be covered by one above it; empty when it
// fits and shows whole.
std::optional<std::string> overflow(const QWidget& w, const QString& caption) {
    QRect area = w.rect();
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        area = label->contentsRect();
        flags = int(label->alignment()) | Qt::TextWordWrap;
    } else if (auto* button = qobject_cast<const windows::ThreeDButton*>(&w)) {
        area = button->captionArea();
    } else if (auto* button = qobject_cast<const QPushButton*>(&w)) {
        // The style's room for the caption across; up and down the caption may use the whole button.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        area = QRect(contents.left(), 0, contents.width(), w.height());
    } else if (auto* frame = qobject_cast<const windows::GroupFrame*>(&w)) {
        area = frame->captionArea();
        flags = Qt::AlignLeft | Qt::AlignTop;
    } else if (auto* panel = qobject_cast<const windows::ThreeDPanel*>(&w)) {
        area = panel->captionArea();
        flags = Qt::AlignCenter | Qt::TextWordWrap;
    }
    // Some layouts give a caption less height than its font's line (a one-line label of 17 px in a
    // 22 px line): the letters still fit, so an element holds at least one line.
    const QFontMetrics metrics = w.fontMetrics();
    const QRect needed = metrics.boundingRect(area, flags, caption);
    const int lines = (needed.height() + metrics.leading()) / metrics.lineSpacing();
    const int room = std::max(1, (area.height() + metrics.leading()) / metrics.lineSpacing());
    if (needed.width() > area.width() || lines > room)
        return QStringLiteral("%1: \"%2\" needs %3 px and %4 lines, has %5 px and %6 lines")
            .arg(w.objectName(), QString(caption).replace(u'\n', u'|'))
            .arg(std::max(needed.width(), metrics.horizontalAdvance(caption))).arg(lines).arg(area.width()).arg(room)
            .toStdString();
    // In a chosen face the letters, not only the lines' boxes, lie inside the element. (The
    // layout's own faces keep the layout's sizes: there the target's 18 pt figures stand in a
    // label 9 px high, as laid out.)
    const QRect ink = metrics.tightBoundingRect(QString(caption).replace(u'\n', u' '));
    const int inkTop = needed.top() + metrics.ascent() + ink.top(), inkBottom = needed.bottom() - metrics.descent() + ink.bottom();
    if (!windows::chosenFamily().isEmpty() && (inkTop < 0 || inkBottom > w.height()))
        return QStringLiteral("%1: \"%2\" has its letters from %3 to %4 px, outside its %5 px")
            .arg(w.objectName(), QString(caption).replace(u'\n', u'|')).arg(inkTop).arg(inkBottom).arg(w.height())
            .toStdString();
    // Nor, in a chosen face, is a frame's caption covered by what the frame holds. (In the
    // layout's own faces the descenders of "Verkoop", "Sprzedaż" and "Виторг" touch the panel
    // below them by a pixel or two, as laid out.)
    if (!windows::chosenFamily().isEmpty() && qobject_cast<const windows::GroupFrame*>(&w))
        for (const QObject* child : w.children())
            if (const auto* inside = qobject_cast<const QWidget*>(child);
                inside && !inside->isHidden() &&
                inside->geometry().intersects(QRect(needed.left(), needed.top(), needed.width(), inkBottom - needed.top() + 1)))
                return QStringLiteral("%1: \"%2\" is partly covered by %3, inside it")
                    .arg(w.objectName(), caption, inside->objectName()).toStdString();
    // Nor may an element stacked above it, with a background of its own, cover the caption.
    const QRect drawn(w.mapToParent(needed.topLeft()), needed.size());
    const QObjectList& siblings = w.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&w) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (!above || above->isHidden() || !above->geometry().intersects(drawn)) continue;
        if (qobject_cast<const QLabel*>(above) && !above->autoFillBackground()) continue;
        return QStringLiteral("%1: \"%2\" is partly covered by %3")
            .arg(w.objectName(), QString(caption).replace(u'\n', u'|'), above->objectName())
            .toStdString();
    }
    return std::nullopt;
}

// The letters of a caption that its element's own face lacks, which the system would draw from
// another font (Comic Neue has no Cyrillic). A space draws nothing of a face's own.
std::optional<std::string> missingLetters(const QWidget& w, const QString& caption) {
    const QRawFont face = QRawFont::fromFont(w.font());
    QString missing;
    for (const QChar c : caption)
        if (!c.isSpace() && !face.supportsCharacter(c) && !missing.contains(c)) missing += c;
    if (missing.isEmpty()) return std::nullopt;
    return QStringLiteral("%1: %2 has no \"%3\" of \"%4\"")
        .arg(w.objectName(), face.familyName(), missing, QString(caption).replace(u'\n', u'|'))
        .toStdString();
}

// Every caption that does not fit its element or lacks letters in the element's face, each
// window built as it is now (with the faces chosen now).
std::vector<std::string> captionProblems() {
    std::vector<std::string> problems;
    const auto check = [&](const QWidget& shownIn, const QString& caption) {
        // Shown as the window shows it: a chosen face's caption is fitted to its element.
        auto& w = const_cast<QWidget&>(shownIn);
        windows::setCaption(w, caption);
        windows::fitCaption(w, caption);
        if (auto problem = overflow(w, caption)) problems.push_back(*problem);
        if (auto problem = missingLetters(w, caption)) problems.push_back(*problem);
    };
    // Every caption as its window is built with it.
    windows::MainWindow main;
    windows::AboutWindow about;
    windows::ResultsWindow results(wideResults());
    // The oven's message shows while its count and buttons are hidden: as while a batch bakes.
    windows::widget(main, day::El::ovenCountText).hide();
    windows::widget(main, day::Spinner::ovenCount).hide();
    windows::widget(main, day::Button::bake).hide();
    for (const auto& [window, layout] : {std::pair<QWidget*, const midend::WindowLayout*>{&main, &midend::mainLayout()},
                                         {&about, &midend::aboutLayout()}, {&results, &midend::resultsLayout()}})
        for (const midend::Element& e : layout->elements)
            if (!e.caption.empty()) {
                const QWidget* w = windows::element(*window, e.name);
                if (!w) problems.push_back(std::string(e.name) + ": no such element");
                else check(*w, windows::translated(layout->name, e.caption));
            }
    // Then every caption the day gives them.
    for (const auto& [button, id] : ruleButtonCaptions) check(windows::widget(main, button), windows::translated(day::worded(id)));
    const QWidget& carMessage = windows::widget(main, day::El::carMessage);
    for (const CarMessage& m : everyCarMessage()) check(carMessage, windows::translated(day::carCaption(m)));
    const QWidget& ovenMessage = windows::widget(main, day::El::ovenMessage);
    for (const day::OvenMessage& m : everyOvenMessage()) check(ovenMessage, windows::translated(day::ovenCaption(m)));
    for (const day::Results& day : {wideResults(), losingResults()}) {
        for (const auto& [label, caption] : day.labels) {
            const std::string name(day::resultLabelName(label));
            const QWidget* w = windows::element(results, name);
            if (!w) problems.push_back(name + ": no such element");
            else check(*w, windows::translated(caption));
        }
        check(windows::widget(results, midend::WidgetId::hourlyProfit), windows::translated(*day.hourlyProfit));
    }
    for (day::Pace pace : {day::Pace::slow, day::Pace::slower})
        check(windows::widget(results, midend::WidgetId::paceNote), windows::translated(*day::dayResults({}, pace).pace));
    // Numbers in the language's forms at their widest: the day's sales, the target, the board.
    check(windows::widget(main, day::El::sales), windows::translated(day::moneyFigure(9999)));
    check(windows::widget(main, day::El::targetText), windows::translated(day::placeFigure({20, 20})));
    const auto& board = windows::widget<QListWidget>(main, midend::WidgetId::orderBoard);
    const QString entry = windows::translated(day::orderBoardEntry({10 * 60 + 45, {20, 20}, 5}));
    // Room for the entry: inside the frame, beside the scroll bar a long day's board shows.
    const int room = board.contentsRect().width() - board.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &board);
    if (const int needed = board.fontMetrics().horizontalAdvance(entry); needed > room)
        problems.push_back(QStringLiteral("the order board's \"%1\" needs %2 px, has %3 px").arg(entry).arg(needed).arg(room).toStdString());

    return problems;
}

TEST_P(InLanguage, EveryCaptionFitsItsElementInTheGamesFonts) {
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
        ASSERT_TRUE(families.contains(QLatin1String(family))) << family << " is not installed";
    const QString comicFace = windows::substituteFamily(QStringLiteral("Comic Sans MS"));
    ASSERT_TRUE(families.contains(comicFace)) << comicFace.toStdString() << " is not installed";

    std::vector<std::string> problems = captionProblems();
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << "in " << GetParam() << ":" << all;
}

// The reading and the dyslexia face in every element: a caption too big in it gets a smaller
// size of it, and the face has the language's letters.
TEST_P(InLanguage, EveryCaptionFitsItsElementInEachChosenFont) {
    const QStringList families = QFontDatabase::families();
    for (midend::FontChoice choice : {midend::FontChoice::reading, midend::FontChoice::dyslexia}) {
        windows::chooseFonts(choice, GetParam());
        const QString face = windows::chosenFamily();
        EXPECT_TRUE(families.contains(face)) << face.toStdString() << " is not installed";
        EXPECT_EQ(windows::substituteFamily(QStringLiteral("Arial")), face);
        const std::vector<std::string> problems = captionProblems();
        windows::chooseFonts(midend::FontChoice::classic, GetParam());
        std::string all;
        for (const std::string& p : problems) all += "\n  " + p;
        EXPECT_TRUE(problems.empty()) << "in " << GetParam() << " with " << face.toStdString() << ":" << all;
    }
}

// Comic Neue, as before, for every language written in Latin letters; PT Sans for Cyrillic.
TEST_P(InLanguage, ComicSansElementsAreDrawnInAFaceWithTheLanguagesLetters) {
    const bool cyrillic = std::string_view(GetParam()) == "uk";
    EXPECT_EQ(windows::substituteFamily(QStringLiteral("Comic Sans MS")),
              cyrillic ? QStringLiteral("PT Sans") : QStringLiteral("Comic Neue"));
}

// The access key of a caption: the letter after its "&".
QChar accessKey(const QString& caption) {
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

TEST_P(InLanguage, ButtonsOnScreenTogetherHaveDistinctAccessKeys) {
    const auto rule = [](MessageId id) { return windows::translated(day::worded(id)); };
    const QString info = windows::translated("frmPizza", "&Info?"), help = windows::translated("frmPizza", "&Help");
    const std::vector<std::vector<QString>> together = {
        {rule(MessageId::start), rule(MessageId::exitBeforeShop), info, help},
        {rule(MessageId::pause), rule(MessageId::stop), info, help},
        {rule(MessageId::restart), rule(MessageId::stop), info, help},
        {rule(MessageId::start), rule(MessageId::exit), info, help},
        {windows::translated("frmAbout", "&OK"), windows::translated("frmAbout", "&Visit Brightwick's Web Site")},
    };
    for (const auto& buttons : together) {
        std::map<QChar, QString> seen;
        for (const QString& shown : buttons) {
            const QChar key = accessKey(shown);
            EXPECT_FALSE(key.isNull()) << shown.toStdString() << " has no access key";
            const auto [at, added] = seen.emplace(key, shown);
            EXPECT_TRUE(added) << shown.toStdString() << " and " << at->second.toStdString() << " share Alt+"
                               << QString(key).toStdString();
        }
    }
}

// The texts worded from the day's values, as a player and a screen reader meet them.
TEST_P(InLanguage, MessagesAndSentencesAreWordedInTheLanguage) {
    struct Expected {
        const char* language;
        const char* delivery;  // the car message after a late delivery of one pizza
        const char* oven;
        const char* newOrder;  // the screen reader's sentence
        const char* loss;      // an amount: grouped, with the symbol where the language puts it
    };
    const Expected table[] = {
        {"en", "Car at (6,5)|Delivered 1 Pizza|Late Delivery!", "3 Pizzas|Out At 6:45", "New order: 3 pizzas to block 6, 5",
         "-$1,250"},
        {"de", "Auto bei (6|5)|1 Pizza geliefert|Zu spät!", "3 Pizzas|fertig: 6:45", "Neue Bestellung: 3 Pizzas für Block 6, 5",
         "-1.250\u00A0$"},
        {"fr", "Voiture en (6\u202F;\u202F5)|1 pizza livrée|En retard\u00A0!", "3 pizzas|pour 6:45",
         "Nouvelle commande\u00A0: 3 pizzas pour le pâté 6, 5", "-1\u202F250\u00A0$"},
        {"de_CH", "Auto bei (6|5)|1 Pizza geliefert|Zu spät!", "3 Pizzas|fertig: 6:45", "Neue Bestellung: 3 Pizzas für Block 6, 5",
         "-1'250\u00A0$"},
        {"es", "Coche en (6, 5)|1 pizza entregada|¡Con retraso!", "3 pizzas|a las 6:45", "Nuevo pedido: 3 pizzas para la manzana 6, 5",
         "-1.250\u00A0$"},
        {"pt_BR", "Carro em (6,\u00A05)|1 pizza entregue|Com atraso!", "3 pizzas|às 6:45",
         "Novo pedido: 3 pizzas para a quadra 6, 5", "-$\u00A01.250"},
        {"it", "Auto in (6;\u00A05)|1 pizza consegnata|In ritardo!", "3 pizze|alle 6:45",
         "Nuova ordinazione: 3 pizze per l'isolato 6, 5", "-1.250\u00A0$"},
        {"nl", "Auto bij (6,\u00A05)|1 pizza bezorgd|Te laat!", "3 pizza's|klaar: 6:45",
         "Nieuwe bestelling: 3 pizza's voor blok 6, 5", "-$\u00A01.250"},
        {"pl", "Auto na (6,\u00A05)|Dostarczono 1 pizzę|Z opóźnieniem!", "3 pizze|na 6:45",
         "Nowe zamówienie: 3 pizze, pole 6, 5", "-1\u00A0250\u00A0$"},
        {"uk", "Машина: (6;\u00A05)|Доставлено 1 піцу|Із запізненням!", "3 піци|до 6:45",
         "Нове замовлення: 3 піци, квартал 6, 5", "-1\u00A0250\u00A0$"},
    };
    const auto expected = std::ranges::find(table, std::string_view(GetParam()), &Expected::language);
    ASSERT_NE(expected, std::end(table));
    const auto lines = [](QString text) { return text.replace(u'\n', u'|').toStdString(); };
    EXPECT_EQ(lines(windows::translated(day::carCaption({Kind::atBlock, {6, 5}, Outcome::deliveredLate, 1}))),
              expected->delivery);
    EXPECT_EQ(lines(windows::translated(day::ovenCaption({3, 6 * 60 + 45}))), expected->oven);
    EXPECT_EQ(windows::translated(day::moneyFigure(-1250)).toStdString(), expected->loss);
    day::DayDigest before, after;
    before.dayRunning = after.dayRunning = true;
    after.orders = {day::Order{6 * 60 + 9, {6, 5}, 3}};
    const std::vector<day::Message> said = day::announcements(before, after);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(windows::translated(said[0]), QString::fromUtf8(expected->newOrder));
}

// The oven key's answer (F4) with one pizza baking: no verb that agrees with "pizzas" beside "1 pizza"
// (the second teachers' review found "1 pizza, saem", "escono", "salen").
TEST_P(InLanguage, TheOvenStatusAgreesWithOnePizza) {
    const std::map<std::string_view, const char*> said = {
        {"en", "In the oven: 1 pizza, out at 6:45; no pizzas ready"},
        {"de", "Im Ofen: 1 Pizza, raus um 6:45. Fertig: keine"},
        {"de_CH", "Im Ofen: 1 Pizza, raus um 6:45. Fertig: keine"},
        {"fr", "Au four\u00A0: 1 pizza, sortie à 6:45. Prêtes\u00A0: aucune"},
        {"es", "En el horno: 1 pizza, hasta las 6:45. Listas: ninguna"},
        {"pt_BR", "No forno: 1 pizza, até as 6:45. Prontas: nenhuma"},
        {"it", "Nel forno: 1 pizza, fino alle 6:45. Pronte: nessuna"},
        {"nl", "In de oven: 1 pizza, tot 6:45. Klaar: geen"},
        {"pl", "W piecu: 1 pizza, do 6:45. Gotowe: brak"},
        {"uk", "У печі: 1 піца, до 6:45. Готово: немає"},
    };
    const auto expected = said.find(GetParam());
    ASSERT_NE(expected, said.end());
    const day::Message status = day::worded(
        MessageId::ovenBaking, {day::worded(MessageId::onePizza), day::clockFigure(6 * 60 + 45), day::worded(MessageId::noPizzas)});
    EXPECT_EQ(windows::translated(status), QString::fromUtf8(expected->second));
}

// A count on the results window is worded for what it counts: "1 pizza cuite", "2 pizzas cuites",
// and 0 as the language's schools write it ("0 pizzas" in Portuguese, where Qt's rule would take
// the singular form, so Portuguese writes a label, "Pizzas assadas: 0"); Polish has a form for 2
// to 4 (and 22), another for 5 (and 0, 12). English keeps its one form.
TEST_P(InLanguage, ResultCountsAreWordedForEveryCount) {
    constexpr int counts[] = {0, 1, 2, 5, 22};
    const std::map<std::string_view, std::vector<const char*>> baked = {
        {"en", {" 0 Pizzas Baked", " 1 Pizzas Baked", " 2 Pizzas Baked", " 5 Pizzas Baked", " 22 Pizzas Baked"}},
        {"de", {" 0 Pizzas gebacken", " 1 Pizza gebacken", " 2 Pizzas gebacken", " 5 Pizzas gebacken", " 22 Pizzas gebacken"}},
        {"de_CH", {" 0 Pizzas gebacken", " 1 Pizza gebacken", " 2 Pizzas gebacken", " 5 Pizzas gebacken", " 22 Pizzas gebacken"}},
        {"fr", {" 0 pizza cuite", " 1 pizza cuite", " 2 pizzas cuites", " 5 pizzas cuites", " 22 pizzas cuites"}},
        {"es", {" 0 pizzas horneadas", " 1 pizza horneada", " 2 pizzas horneadas", " 5 pizzas horneadas", " 22 pizzas horneadas"}},
        {"pt_BR", {"Pizzas assadas: 0", "Pizzas assadas: 1", "Pizzas assadas: 2", "Pizzas assadas: 5", "Pizzas assadas: 22"}},
        {"it", {" 0 pizze cotte", " 1 pizza cotta", " 2 pizze cotte", " 5 pizze cotte", " 22 pizze cotte"}},
        {"nl", {" 0 pizza's gebakken", " 1 pizza gebakken", " 2 pizza's gebakken", " 5 pizza's gebakken", " 22 pizza's gebakken"}},
        {"pl", {" 0 pizz upieczonych", " 1 pizza upieczona", " 2 pizze upieczone", " 5 pizz upieczonych", " 22 pizze upieczone"}},
        {"uk", {" 0 піц спечено", " 1 піцу спечено", " 2 піци спечено", " 5 піц спечено", " 22 піци спечено"}},
    };
    const auto expected = baked.find(GetParam());
    ASSERT_NE(expected, baked.end());
    for (std::size_t i = 0; i < std::size(counts); ++i)
        EXPECT_EQ(windows::translated(day::worded(MessageId::pizzasBaked, {day::signedCount(counts[i])})).toStdString(),
                  expected->second.at(i));
}

// The logo's line under the maker's name is the language's, and shrinks rather than spill.
TEST_P(InLanguage, TheLogoLineSpeaksTheLanguage) {
    const QString tagline = windows::translated("frmAbout", "software for bright kids");
    const QByteArray svg = windows::pictures::logoWithTagline(tagline);
    ASSERT_TRUE(svg.contains(">" + tagline.toHtmlEscaped().toUtf8() + "<")) << tagline.toStdString();
    QFile original(windows::pictures::logo);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    if (std::string_view(GetParam()) == "en") EXPECT_EQ(svg, original.readAll()) << "English keeps the drawing as it is";
    // Inside the drawing's 180 units, as rendered with the machine's fonts.
    const auto width = [](const QByteArray& drawing) { return QSvgRenderer(drawing).boundsOnElement("tagline").width(); };
    EXPECT_LE(width(svg), 172.5);
    EXPECT_LE(width(windows::pictures::logoWithTagline(QString(40, u'W'))), 172.5);
}

// Swiss German is the German catalogue as Swiss schools write it: "ss" for "ß" everywhere.
TEST(SwissGerman, WritesSsWhereGermanWritesEszett) {
    test::qtApp();
    QTranslator german, swiss;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/crustopolis_de")));
    ASSERT_TRUE(swiss.load(QStringLiteral(":/i18n/crustopolis_de_CH")));
    EXPECT_EQ(swiss.language(), QStringLiteral("de_CH"));
    int eszetts = 0;
    for (const midend::WindowLayout* layout : {&midend::mainLayout(), &midend::aboutLayout(), &midend::resultsLayout()})
        for (const midend::Element& e : layout->elements) {
            if (e.caption.empty()) continue;
            const std::string context(layout->name), caption(e.caption);
            const QString de = german.translate(context.c_str(), caption.c_str());
            eszetts += int(de.count(u'ß'));
            EXPECT_EQ(swiss.translate(context.c_str(), caption.c_str()), QString(de).replace(u'ß', QStringLiteral("ss")));
        }
    EXPECT_GT(eszetts, 0) << "no German caption with \"ß\" left to show the difference";
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::Values("en", "de", "de_CH", "fr", "es", "pt_BR", "it", "nl", "pl", "uk"));
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLanguage, ::testing::Values("de", "fr", "es", "pt_BR", "it", "nl", "pl", "uk"));

}  // namespace
