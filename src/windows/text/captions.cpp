// The windows' words in the player's language, and the fixed English texts for lupdate to
// collect into translations/crustopolis_*.ts.
#include "windows/text/captions.h"

#include "day/text.h"

namespace windows {

namespace {

// The texts the layout tables and the rules give the windows, under their window's name. The
// windows look them up by their English text (translated()); a text missing here stays English.
[[maybe_unused]] const char* const mainWindowTexts[] = {
    QT_TRANSLATE_NOOP("frmPizza", "Crustopolis"),
    QT_TRANSLATE_NOOP("frmPizza", " Time  Location  Pizzas"),
    QT_TRANSLATE_NOOP("frmPizza", "Pizzas in Car:"),
    QT_TRANSLATE_NOOP("frmPizza", "Sales"),
    QT_TRANSLATE_NOOP("frmPizza", "Time"),
    QT_TRANSLATE_NOOP("frmPizza", "Pizza Oven"),
    QT_TRANSLATE_NOOP("frmPizza", "Pizzas Ready"),
    QT_TRANSLATE_NOOP("frmPizza", "Load Car"),
    QT_TRANSLATE_NOOP("frmPizza", "Bake"),
    QT_TRANSLATE_NOOP("frmPizza", "Go"),
    QT_TRANSLATE_NOOP("frmPizza", "Return"),
    // The four big buttons change their captions and access keys with the day.
    QT_TRANSLATE_NOOP("frmPizza", "&Start"),
    QT_TRANSLATE_NOOP("frmPizza", "&Pause"),
    QT_TRANSLATE_NOOP("frmPizza", "&Restart"),
    QT_TRANSLATE_NOOP("frmPizza", "&Stop"),
    QT_TRANSLATE_NOOP("frmPizza", "&Info?"),
    QT_TRANSLATE_NOOP("frmPizza", "&Help"),
    QT_TRANSLATE_NOOP("frmPizza", "E&xit"),
    QT_TRANSLATE_NOOP("frmPizza", "&Exit"),
    // What a screen reader calls the elements without a caption.
    QT_TRANSLATE_NOOP("frmPizza", "Telephone"),
    QT_TRANSLATE_NOOP("frmPizza", "Car panel"),
    QT_TRANSLATE_NOOP("frmPizza", "Delivery car"),
    QT_TRANSLATE_NOOP("frmPizza", "Car message"),
    QT_TRANSLATE_NOOP("frmPizza", "Car going north or south"),
    QT_TRANSLATE_NOOP("frmPizza", "Car going east or west"),
    QT_TRANSLATE_NOOP("frmPizza", "City map"),
    QT_TRANSLATE_NOOP("frmPizza", "Order board"),
    QT_TRANSLATE_NOOP("frmPizza", "Pizzas to bake"),
    QT_TRANSLATE_NOOP("frmPizza", "Target column"),
    QT_TRANSLATE_NOOP("frmPizza", "Target row"),
    QT_TRANSLATE_NOOP("frmPizza", "Line"),
};

[[maybe_unused]] const char* const aboutWindowTexts[] = {
    QT_TRANSLATE_NOOP("frmAbout", "Crustopolis"),
    QT_TRANSLATE_NOOP("frmAbout",
                      "Crustopolis is free from Brightwick. Enjoy it, and share it with your friends! "
                      "Visit Brightwick's web site for more children's software and for programming "
                      "tutorials. Try Moonbase Math, where sums land rockets, and Word Garden, where good "
                      "spelling grows flowers."),
    QT_TRANSLATE_NOOP("frmAbout", "&OK"),
    QT_TRANSLATE_NOOP("frmAbout", "&Visit Brightwick's Web Site"),
    QT_TRANSLATE_NOOP("frmAbout", "Brightwick logo"),
    QT_TRANSLATE_NOOP("frmAbout", "About Crustopolis"),
};

[[maybe_unused]] const char* const resultsWindowTexts[] = {
    QT_TRANSLATE_NOOP("frmSales", "Sales Results"),
    QT_TRANSLATE_NOOP("frmSales", "Crustopolis"),
    QT_TRANSLATE_NOOP("frmSales", "Start - 6:00"),
    QT_TRANSLATE_NOOP("frmSales", "Sales"),
    QT_TRANSLATE_NOOP("frmSales", "Costs"),
    QT_TRANSLATE_NOOP("frmSales", "Total Sales"),
    QT_TRANSLATE_NOOP("frmSales", "Total Costs"),
    QT_TRANSLATE_NOOP("frmSales", "Total Profit"),
    QT_TRANSLATE_NOOP("frmSales", "Hourly Profit"),
    QT_TRANSLATE_NOOP("frmSales", "Return to Crustopolis"),
    QT_TRANSLATE_NOOP("frmSales", "Title band"),
    QT_TRANSLATE_NOOP("frmSales", "Pizza"),
    QT_TRANSLATE_NOOP("frmSales", "Line"),
};

QString coordinates(day::Block b) { return QString::fromStdString(day::coordText(b)); }
}  // namespace

QString clockCaption(int minutes) { return QString::fromStdString(day::clockText(minutes / 60, minutes % 60)); }

QString translated(std::string_view window, std::string_view english) {
    const std::string context(window), source(english);
    return QCoreApplication::translate(context.c_str(), source.c_str());
}

QString carMessageCaption(const day::CarMessage& m) {
    using Kind = day::CarMessage::Kind;
    using Outcome = day::CarMessage::Outcome;
    const QString where = coordinates(m.block);
    switch (m.kind) {
    case Kind::none: return {};
    case Kind::readyAtShop: return MainWindowText::tr("Car at Crustopolis:\n%1").arg(where);
    case Kind::goingTo: return MainWindowText::tr("Car Going To:\n%1").arg(where);
    case Kind::returning: return MainWindowText::tr("Car Returning\nTo Crustopolis:\n%1").arg(where);
    case Kind::backAtShop: return MainWindowText::tr("Car at Crustopolis\n%1").arg(where);
    case Kind::atBlock: break;
    }
    QString text = MainWindowText::tr("Car at %1").arg(where);
    switch (m.outcome) {
    case Outcome::none: break;
    case Outcome::noPizzaWanted: text += u'\n' + MainWindowText::tr("No Pizza Wanted"); break;
    case Outcome::notEnoughPizzas: text += u'\n' + MainWindowText::tr("Not Enough Pizzas"); break;
    case Outcome::deliveredOnTime:
    case Outcome::deliveredLate:
        text += u'\n' + (m.pizzas == 1 ? MainWindowText::tr("Delivered 1 Pizza")
                                         : MainWindowText::tr("Delivered %1 Pizzas").arg(m.pizzas));
        text += u'\n' + (m.outcome == Outcome::deliveredLate ? MainWindowText::tr("Late Delivery!")
                                                             : MainWindowText::tr("On-Time Delivery"));
        break;
    }
    return text;
}

QString ovenMessageCaption(const day::OvenMessage& m) {
    const QString out = clockCaption(m.outAtMinute);
    if (m.pizzas == 1) return MainWindowText::tr("1 Pizza\nOut At %1").arg(out);
    return MainWindowText::tr("%1 Pizzas\nOut At %2").arg(m.pizzas).arg(out);
}

QString resultsLabelCaption(std::string_view label, const std::string& english, const day::ResultCounts& c) {
    // Counts keep the rules' own form: a space before a number that is not negative.
    const auto count = [](int n) { return QString::fromStdString(day::signedText(n)); };
    if (label == "lblEnd") return ResultsWindowText::tr("End - %1").arg(clockCaption(c.endHour * 60 + c.endMinute));
    if (label == "lblOnTime") return ResultsWindowText::tr("%1 On-Time Deliveries").arg(count(c.onTimePizzas));
    if (label == "lblLate") return ResultsWindowText::tr("%1 Late Deliveries").arg(count(c.latePizzas));
    if (label == "lblBaked") return ResultsWindowText::tr("%1 Pizzas Baked").arg(count(c.pizzasBaked));
    if (label == "lblMiles") return ResultsWindowText::tr("%1 Units Driven").arg(count(c.unitsDriven));
    if (label == "lblMissed") return ResultsWindowText::tr("%1 Missed Deliveries").arg(count(c.missedPizzas));
    return QString::fromStdString(english);
}

}  // namespace windows
