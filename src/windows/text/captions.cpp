// The windows' words in the player's language, and the layout tables' English texts for lupdate
// to collect into translations/crustopolis_*.ts (the rules' texts it reads from day/wording.cpp).
#include "windows/text/captions.h"

#include "day/wording.h"

namespace windows {

namespace {

// The texts the layout tables give the windows, under their window's name. The windows look them
// up by their English text (translated()); a text missing here stays English.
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
    QT_TRANSLATE_NOOP("frmPizza", "&Start"),
    QT_TRANSLATE_NOOP("frmPizza", "&Info?"),
    QT_TRANSLATE_NOOP("frmPizza", "&Help"),
    QT_TRANSLATE_NOOP("frmPizza", "E&xit"),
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

}  // namespace

QString translated(std::string_view window, std::string_view english) {
    const std::string context(window), source(english);
    return QCoreApplication::translate(context.c_str(), source.c_str());
}

QString translated(const day::Message& message) {
    return QString::fromStdString(day::wordedText(message, [](const day::Wording& w) {
        return QCoreApplication::translate(w.context, w.english).toStdString();
    }));
}

}  // namespace windows
