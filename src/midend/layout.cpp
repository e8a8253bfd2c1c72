// The layout tables of the About, main and results windows.
#include "midend/layout.h"

#include <array>
#include <cmath>
#include <utility>

#include "midend/widget_id.h"

// Captions and descriptions are marked for lupdate with their window's name: this is where the
// catalogues' English comes from. Figures and the results' sample texts are not words.
// The table rows leave their trailing columns (tab stop, visibility, description) at the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Qt's own marker, for lupdate; the tables build without Qt, so it is spelt out where Qt is absent.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace midend {

namespace {

// The frames' red is darker than the full #FF0000 they had first, on which the yellow captions
// came to only 3.72:1 and white text to 4.0:1; on #D00000 they reach 5.31:1 and 5.70:1 (WCAG AA,
// 4.5:1).
constexpr Colour yellow = rgb(0xFFFF00), white = rgb(0xFFFFFF), red = rgb(0xD00000),
                 darkBlue = rgb(0x0000C0), blue = rgb(0x0000FF), cyan = rgb(0x00FFFF),
                 pink = rgb(0xFFC0C0), lightYellow = rgb(0xFFFF80), paleYellow = rgb(0xFFFFC0);
constexpr Colour platform = platformColour, windowText = windowTextColour;

constexpr FontSpec inherit{};
constexpr FontSpec arial9b{"Arial", 9, true}, arial975b{"Arial", 9.75, true},
                   arial1125b{"Arial", 11.25, true}, arial12b{"Arial", 12, true},
                   arial18b{"Arial", 18, true}, arial975{"Arial", 9.75}, arial12{"Arial", 12},
                   arial1425b{"Arial", 14.25, true};
constexpr FontSpec times24b{"Times New Roman", 24, true}, times1425{"Times New Roman", 14.25};
constexpr FontSpec courier975b{"Courier New", 9.75, true}, courier975{"Courier New", 9.75};
constexpr FontSpec comic12{"Comic Sans MS", 12}, comic24b{"Comic Sans MS", 24, true},
                   comic975i{"Comic Sans MS", 9.75, false, true};
constexpr FontSpec sans825b{"MS Sans Serif", 8.25, true};

constexpr auto L = Align::left, C = Align::centre, R = Align::right;
using K = Kind;

// Lines are stored as the rectangle their pen covers: a horizontal line from x1 to x2 at y with
// pen width w covers x1..x2 and y - w/2 .. y - w/2 + w - 1.

// frmPizza. Within each container the rows run back to front: labels, pictures, lines and
// shapes first, then the frames, list, map, buttons and spin buttons that lie above them.
constexpr std::array mainElements{
    // name, kind, left, top, width, height, caption, font, text, back, align, sunken, parent, tab, tabStop, visible, description
    //: Main window: the order board's column headings, 233 x 17 px, in Courier New 9.75 pt bold:
    //: each heading starts above its column (the time, the place, the pizzas).
    Element{"Label2", K::label, 440, 72, 233, 17, QT_TRANSLATE_NOOP("frmPizza", " Time  Location  Pizzas"), courier975b, yellow, darkBlue, L, false, "", 8},
    //: Main window: what a screen reader calls this picture; spoken, never shown.
    Element{"imgPhone", K::picture, 384, 96, 57, 81, "", inherit, platform, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmPizza", "Telephone"), "phone"},
    //: Main window: what a screen reader calls this line; spoken, never shown.
    Element{"Line4", K::line, 392, 191, 241, 2, "", inherit, cyan, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmPizza", "Line")},
    //: Main window: what a screen reader calls this panel; spoken, never shown.
    Element{"Shape2", K::shape, 392, 200, 81, 73, "", inherit, windowText, cyan, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmPizza", "Car panel")},
    //: Main window: what a screen reader calls this picture; spoken, never shown.
    Element{"Image2", K::picture, 392, 208, 81, 57, "", inherit, platform, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmPizza", "Delivery car"), "car_side"},
    //: Main window: what a screen reader calls this label; spoken, never shown.
    Element{"lblCar", K::label, 480, 200, 153, 73, "", comic12, darkBlue, white, C, true, "", 4, false, true, QT_TRANSLATE_NOOP("frmPizza", "Car message")},
    //: Main window: a label, 81 x 33 px, in Arial 9.75 pt bold. It must fit: the caption test
    //: measures it.
    Element{"Label4", K::label, 392, 280, 81, 33, QT_TRANSLATE_NOOP("frmPizza", "Pizzas in Car:"), arial975b, yellow, darkBlue, C, false, "", 15},
    Element{"lblCarPizzas", K::label, 464, 280, 65, 33, "0", arial18b, platform, white, C, true, "", 16},
    //: Main window: what a screen reader calls this line; spoken, never shown.
    Element{"Line3", K::line, 392, 319, 241, 2, "", inherit, cyan, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmPizza", "Line")},
    //: Main window: what a screen reader calls this picture; spoken, never shown.
    Element{"imgVert", K::picture, 16, 400, 17, 17, "", inherit, platform, platform, L, false, "", -1, false, false, QT_TRANSLATE_NOOP("frmPizza", "Car going north or south")},
    //: Main window: what a screen reader calls this picture; spoken, never shown.
    Element{"imgHoriz", K::picture, 16, 432, 17, 17, "", inherit, platform, platform, L, false, "", -1, false, false, QT_TRANSLATE_NOOP("frmPizza", "Car going east or west")},
    Element{"lblXY", K::label, 200, 440, 97, 9, "(20,20)", arial18b, blue, white, C, true, "", 19, false, false},

    //: Main window: what a screen reader calls the city map; spoken, never shown.
    Element{"picPizza", K::map, 16, 8, 361, 361, "", arial9b, yellow, white, L, false, "", 5, false, true, QT_TRANSLATE_NOOP("frmPizza", "City map")},
    //: Main window: a frame's caption, 113 x 57 px, in Arial 12 pt bold. It must fit: the caption
    //: test measures it.
    Element{"Frame2", K::frame, 392, 8, 113, 57, QT_TRANSLATE_NOOP("frmPizza", "Sales"), arial12b, yellow, red, L, false, "", 2},
    Element{"lblSold", K::label, 8, 16, 97, 33, "$0", times24b, white, red, C, false, "Frame2", 3},
    //: Main window: a frame's caption, 121 x 57 px, in Arial 12 pt bold. It must fit: the caption
    //: test measures it.
    Element{"Frame1", K::frame, 512, 8, 121, 57, QT_TRANSLATE_NOOP("frmPizza", "Time"), arial12b, yellow, red, L, false, "", 0},
    Element{"lblClock", K::label, 8, 16, 105, 33, "6:00", times24b, white, red, C, false, "Frame1", 1},
    //: Main window: what a screen reader calls the order board; spoken, never shown.
    Element{"lstPizza", K::list, 440, 88, 193, 100, "", courier975, platform, platform, L, false, "", 7, true, true, QT_TRANSLATE_NOOP("frmPizza", "Order board")},
    // Its caption is the day's, worded with the rules (wording.cpp).
    Element{"cmdLoad", K::pushButton, 536, 280, 89, 33, "", arial1125b, platform, platform, L, false, "", 14, true, false},
    //: Main window: a frame's caption, 113 x 73 px, in Arial 11.25 pt bold. It must fit: the
    //: caption test measures it.
    Element{"fraBake", K::frame, 392, 328, 113, 73, QT_TRANSLATE_NOOP("frmPizza", "Pizza Oven"), arial1125b, yellow, red, L, false, "", 9},
    Element{"lblOven", K::label, 8, 24, 97, 41, "0", arial12b, white, red, C, false, "fraBake", 10, false, false},
    Element{"lblBake", K::label, 8, 24, 33, 33, "0", arial18b, platform, white, C, true, "fraBake", 12},
    //: Main window: what a screen reader calls these arrows; spoken, never shown.
    Element{"spnBake", K::spinButton, 40, 24, 17, 33, "", inherit, blue, pink, L, false, "fraBake", 13, false, true, QT_TRANSLATE_NOOP("frmPizza", "Pizzas to bake")},
    // Its caption is the day's, worded with the rules (wording.cpp).
    Element{"cmdBake", K::pushButton, 64, 24, 41, 33, "", inherit, platform, platform, L, false, "fraBake", 11, true},
    //: Main window: a frame's caption, 121 x 73 px, in Arial 11.25 pt bold. It must fit: the
    //: caption test measures it.
    Element{"Frame3", K::frame, 512, 328, 121, 73, QT_TRANSLATE_NOOP("frmPizza", "Pizzas Ready"), arial1125b, yellow, red, L, false, "", 23},
    Element{"lblReady", K::label, 40, 24, 41, 33, "0", arial18b, platform, white, C, true, "Frame3", 24},
    // Its caption is the day's, worded with the rules (wording.cpp).
    Element{"cmdNew", K::threeDButton, 40, 376, 73, 33, "", comic12, platform, platform, L, false, "", 67},
    //: Main window: a button, 73 x 33 px, in Comic Sans MS 12 pt. It must fit: the caption test
    //: measures it. The letter after & is the button's Alt key; keep it distinct from the buttons
    //: shown with it (translations/glossary.md).
    Element{"cmdInfo", K::threeDButton, 120, 376, 73, 33, QT_TRANSLATE_NOOP("frmPizza", "&Info?"), comic12, platform, platform, L, false, "", 68},
    //: Main window: a button, 73 x 33 px, in Comic Sans MS 12 pt. It must fit: the caption test
    //: measures it. The letter after & is the button's Alt key; keep it distinct from the buttons
    //: shown with it (translations/glossary.md).
    Element{"cmdHelp", K::threeDButton, 200, 376, 73, 33, QT_TRANSLATE_NOOP("frmPizza", "&Help"), comic12, platform, platform, L, false, "", 65},
    // Its caption is the day's, worded with the rules (wording.cpp).
    Element{"cmdexit", K::threeDButton, 280, 376, 73, 33, "", comic12, platform, platform, L, false, "", 66},
    //: Main window: what a screen reader calls these arrows; spoken, never shown.
    Element{"spnX", K::spinButton, 176, 440, 17, 9, "", inherit, blue, yellow, L, false, "", 17, false, false, QT_TRANSLATE_NOOP("frmPizza", "Target column")},
    //: Main window: what a screen reader calls these arrows; spoken, never shown.
    Element{"spnY", K::spinButton, 304, 440, 17, 17, "", inherit, blue, yellow, L, false, "", 18, false, false, QT_TRANSLATE_NOOP("frmPizza", "Target row")},
    // Its caption is the day's, worded with the rules (wording.cpp).
    Element{"cmdGo", K::pushButton, 320, 440, 49, 15, "", inherit, platform, platform, L, false, "", 20, true, false},
    // Its caption is the day's, worded with the rules (wording.cpp).
    Element{"cmdReturn", K::pushButton, 368, 440, 49, 15, "", inherit, platform, platform, L, false, "", 21, true, false},
};

constexpr std::array aboutElements{
    //: About window: what a screen reader calls this picture; spoken, never shown.
    Element{"Image1", K::picture, 8, 8, 180, 200, "", inherit, platform, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmAbout", "Brightwick logo"), "logo"},
    //: About window: the text of a 273 x 145 px panel, in Comic Sans MS 9.75 pt italic, wrapped
    //: in lines. It must fit: the caption test measures it. Moonbase Math and Word Garden are
    //: names of other games and stay as they are.
    Element{"SSPanel1(1)", K::threeDPanel, 192, 8, 273, 145,
            QT_TRANSLATE_NOOP("frmAbout", "Crustopolis is free from Brightwick. Enjoy it, and share it with your friends! "
            "Visit Brightwick's web site for more children's software and for programming "
            "tutorials. Try Moonbase Math, where sums land rockets, and Word Garden, where good "
            "spelling grows flowers."),
            //: About window: what a screen reader calls the panel above; spoken, never shown.
            comic975i, yellow, darkBlue, C, false, "", 1, false, true, QT_TRANSLATE_NOOP("frmAbout", "About Crustopolis")},
    //: About window: a button, 65 x 33 px, in MS Sans Serif 8.25 pt bold. It must fit: the caption
    //: test measures it. The letter after & is the button's Alt key; keep it distinct from the
    //: buttons shown with it (translations/glossary.md).
    Element{"cmdRun", K::pushButton, 296, 160, 65, 33, QT_TRANSLATE_NOOP("frmAbout", "&OK"), sans825b, platform, platform, L, false, "", 0, true},
    //: About window: a button, 181 x 21 px, in MS Sans Serif 8.25 pt bold. It must fit: the caption
    //: test measures it. The letter after & is the button's Alt key; keep it distinct from the
    //: buttons shown with it (translations/glossary.md).
    Element{"Command2", K::pushButton, 8, 212, 181, 21, QT_TRANSLATE_NOOP("frmAbout", "&Visit Brightwick's Web Site"), sans825b, platform, platform, L, false, "", 2, false},
};

constexpr std::array resultsElements{
    //: Results window: what a screen reader calls the coloured band behind the title; spoken, never
    //: shown.
    Element{"Shape1", K::shape, -8, -8, 433, 105, "", inherit, windowText, cyan, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmSales", "Title band")},
    //: Results window: a label, 217 x 41 px, in Comic Sans MS 24 pt bold. It must fit: the caption
    //: test measures it.
    Element{"Label1", K::label, 96, 0, 217, 41, QT_TRANSLATE_NOOP("frmSales", "Crustopolis"), comic24b, platform, cyan, C, false, "", 0},
    //: Results window: what a screen reader calls the pizza pictures beside the title; spoken,
    //: never shown.
    Element{"Image1(1)", K::picture, 8, 8, 81, 81, "", inherit, platform, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmSales", "Pizza"), "pizza_tray"},
    Element{"Image1(0)", K::picture, 320, 8, 81, 81, "", inherit, platform, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmSales", "Pizza"), "pizza_tray"},
    //: Results window: a label, 89 x 25 px, in Times New Roman 14.25 pt. It must fit: the caption
    //: test measures it.
    Element{"Label5", K::label, 112, 48, 89, 25, QT_TRANSLATE_NOOP("frmSales", "Start - 6:00"), times1425, platform, cyan, L, false, "", 1},
    Element{"lblEnd", K::label, 200, 48, 97, 17, "End - 11:00", times1425, platform, cyan, R, false, "", 2},
    // A note of our own: shown only for a day played at a slower pace (--pace).
    Element{"lblPace", K::label, 96, 74, 217, 17, "Played at slower pace", arial975b, platform, cyan, C, false, "", 24, false, false},
    //: Results window: a label, 113 x 25 px, in Arial 14.25 pt bold. It must fit: the caption test
    //: measures it.
    Element{"Label2", K::label, 48, 104, 113, 25, QT_TRANSLATE_NOOP("frmSales", "Sales"), arial1425b, platform, paleYellow, C, false, "", 3},
    //: Results window: a label, 113 x 25 px, in Arial 14.25 pt bold. It must fit: the caption test
    //: measures it.
    Element{"Label3", K::label, 256, 104, 113, 25, QT_TRANSLATE_NOOP("frmSales", "Costs"), arial1425b, platform, paleYellow, C, false, "", 4},
    //: Results window: what a screen reader calls this line; spoken, never shown.
    Element{"Line1", K::line, 207, 104, 3, 113, "", inherit, windowText, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmSales", "Line")},
    Element{"lblOnTime", K::label, 0, 136, 145, 17, "100 On-Time Deliveries", arial975, platform, paleYellow, R, false, "", 5},
    Element{"lblOnTimeSales", K::label, 144, 136, 57, 17, "$1,000", arial975, platform, paleYellow, R, false, "", 6},
    Element{"lblLate", K::label, 0, 152, 145, 17, "100 Late Deliveries", arial975, platform, paleYellow, R, false, "", 7},
    Element{"lblLateSales", K::label, 144, 152, 57, 17, "$1,000", arial975, platform, paleYellow, R, false, "", 8},
    //: Results window: what a screen reader calls this line; spoken, never shown.
    Element{"Line2", K::line, 8, 176, 193, 1, "", inherit, windowText, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmSales", "Line")},
    //: Results window: a label, 145 x 17 px, in Arial 9.75 pt. It must fit: the caption test
    //: measures it.
    Element{"Label8", K::label, 0, 184, 145, 17, QT_TRANSLATE_NOOP("frmSales", "Total Sales"), arial975, platform, paleYellow, R, false, "", 9},
    Element{"lblSales", K::label, 144, 184, 57, 17, "$1,000", arial975, platform, paleYellow, R, false, "", 10},
    Element{"lblBaked", K::label, 208, 136, 145, 17, "100 On-Time Deliveries", arial975, platform, paleYellow, R, false, "", 11},
    Element{"lblBakedSales", K::label, 352, 136, 57, 17, "$1,000", arial975, platform, paleYellow, R, false, "", 12},
    Element{"lblMiles", K::label, 208, 152, 145, 17, "100 Late Deliveries", arial975, platform, paleYellow, R, false, "", 13},
    Element{"lblMileage", K::label, 352, 152, 57, 17, "$1,000", arial975, platform, paleYellow, R, false, "", 14},
    Element{"lblMissed", K::label, 208, 168, 145, 17, "100 Late Deliveries", arial975, platform, paleYellow, R, false, "", 15},
    Element{"lblMissedCost", K::label, 352, 168, 57, 17, "$1,000", arial975, platform, paleYellow, R, false, "", 16},
    //: Results window: what a screen reader calls this line; spoken, never shown.
    Element{"Line3", K::line, 216, 192, 193, 1, "", inherit, windowText, platform, L, false, "", -1, false, true, QT_TRANSLATE_NOOP("frmSales", "Line")},
    //: Results window: a label, 145 x 17 px, in Arial 9.75 pt. It must fit: the caption test
    //: measures it.
    Element{"Label14", K::label, 208, 200, 145, 17, QT_TRANSLATE_NOOP("frmSales", "Total Costs"), arial975, platform, paleYellow, R, false, "", 20},
    Element{"lblCosts", K::label, 352, 200, 57, 17, "$1,000", arial975, platform, paleYellow, R, false, "", 21},
    //: Results window: a label, 89 x 25 px, in Arial 12 pt. It must fit: the caption test measures
    //: it.
    Element{"Label4", K::label, 128, 232, 89, 25, QT_TRANSLATE_NOOP("frmSales", "Total Profit"), arial12, platform, paleYellow, L, false, "", 22},
    Element{"lblProfit", K::label, 224, 232, 65, 25, "$1,000", arial12, platform, paleYellow, R, false, "", 23},
    //: Results window: a label, 89 x 25 px, in Arial 12 pt. It must fit: the caption test measures
    //: it.
    Element{"lblHP", K::label, 128, 256, 89, 25, QT_TRANSLATE_NOOP("frmSales", "Hourly Profit"), arial12, platform, paleYellow, L, false, "", 17, false, false},
    Element{"lblHour", K::label, 224, 256, 65, 25, "$1,000", arial12, platform, paleYellow, R, false, "", 18, false, false},
    //: Results window: a button, 177 x 25 px, in Arial 9.75 pt. It must fit: the caption test
    //: measures it.
    Element{"cmdReturn", K::pushButton, 120, 288, 177, 25, QT_TRANSLATE_NOOP("frmSales", "Return to Crustopolis"), arial975, platform, platform, L, false, "", 19, true},
};

constexpr FontSpec systemFont = sans825b;

//: A window's title, in its title bar and the taskbar.
const WindowLayout mainWindow{"frmPizza", QT_TRANSLATE_NOOP("frmPizza", "Crustopolis"), 641, 415, darkBlue, arial9b, mainElements};
//: A window's title, in its title bar and the taskbar.
const WindowLayout aboutWindow{"frmAbout", QT_TRANSLATE_NOOP("frmAbout", "Crustopolis"), 469, 239, lightYellow, systemFont, aboutElements};
//: A window's title, in its title bar and the taskbar.
const WindowLayout resultsWindow{"frmSales", QT_TRANSLATE_NOOP("frmSales", "Sales Results"), 417, 319, paleYellow, systemFont, resultsElements};

//: Main window: an unseen button (a screen reader reads it) that moves the map's cursor to the
//: next order on the board, for a player who uses only Tab and Space.
const Element nextOrder{"cmdNextOrder", Kind::pushButton, 424, 440, 97, 15, QT_TRANSLATE_NOOP("frmPizza", "Next order"), inherit, platform, platform, Align::left, false, "", -1, true};

//: The help window's title, in its title bar and the taskbar.
constexpr HelpTitle help{"windows::HelpViewer", QT_TRANSLATE_NOOP("windows::HelpViewer", "Crustopolis Help")};

constexpr ResultRow results[] = {
    {"lblOnTime", "lblOnTimeSales"}, {"lblLate", "lblLateSales"}, {"Label8", "lblSales"},
    {"lblBaked", "lblBakedSales"},   {"lblMiles", "lblMileage"},  {"lblMissed", "lblMissedCost"},
    {"Label14", "lblCosts"},         {"Label4", "lblProfit"},     {"lblHP", "lblHour"},
};

// The layout names of the widgets the code finds by WidgetId.
constexpr std::pair<WidgetId, std::string_view> widgetNames[] = {
    {WidgetId::cityMap, "picPizza"},           {WidgetId::orderBoard, "lstPizza"},
    {WidgetId::orderBoardHeading, "Label2"},   {WidgetId::clockFrame, "Frame1"},
    {WidgetId::salesFrame, "Frame2"},          {WidgetId::readyFrame, "Frame3"},
    {WidgetId::carCountCaption, "Label4"},     {WidgetId::carSidePicture, "Image2"},
    {WidgetId::eastWestCarPicture, "imgHoriz"}, {WidgetId::northSouthCarPicture, "imgVert"},

    {WidgetId::logo, "Image1"},                {WidgetId::aboutText, "SSPanel1(1)"},

    {WidgetId::title, "Label1"},               {WidgetId::startTime, "Label5"},
    {WidgetId::salesHeading, "Label2"},        {WidgetId::costsHeading, "Label3"},
    {WidgetId::leftPizzaPicture, "Image1(1)"}, {WidgetId::rightPizzaPicture, "Image1(0)"},
    {WidgetId::endTime, "lblEnd"},             {WidgetId::paceNote, "lblPace"},
    {WidgetId::onTimeCount, "lblOnTime"},
    {WidgetId::onTimeSales, "lblOnTimeSales"}, {WidgetId::lateCount, "lblLate"},
    {WidgetId::lateSales, "lblLateSales"},     {WidgetId::totalSalesCaption, "Label8"},
    {WidgetId::totalSales, "lblSales"},        {WidgetId::bakedCount, "lblBaked"},
    {WidgetId::bakingCost, "lblBakedSales"},   {WidgetId::unitsDriven, "lblMiles"},
    {WidgetId::mileageCost, "lblMileage"},     {WidgetId::missedCount, "lblMissed"},
    {WidgetId::missedCost, "lblMissedCost"},   {WidgetId::totalCostsCaption, "Label14"},
    {WidgetId::totalCosts, "lblCosts"},        {WidgetId::profitCaption, "Label4"},
    {WidgetId::profit, "lblProfit"},           {WidgetId::hourlyProfitCaption, "lblHP"},
    {WidgetId::hourlyProfit, "lblHour"},       {WidgetId::resultsReturnButton, "cmdReturn"},
};

}  // namespace

std::string_view layoutName(WidgetId id) {
    for (const auto& [w, name] : widgetNames)
        if (w == id) return name;
    return {};
}

const Element* WindowLayout::find(std::string_view elementName) const {
    for (const Element& e : elements)
        if (e.name == elementName) return &e;
    return nullptr;
}

constexpr FreeFace faces[] = {
    {"Arial", "Liberation Sans", GenericFamily::sansSerif},
    {"MS Sans Serif", "Liberation Sans", GenericFamily::sansSerif},
    {"Times New Roman", "Liberation Serif", GenericFamily::serif},
    {"Courier New", "Liberation Mono", GenericFamily::monospace},
    // Its catalogue entry, with the note to translators, is the desktop's (windows/text/fonts.cpp).
    {"Comic Sans MS", "Comic Neue", GenericFamily::cursive, true},
};

std::span<const FreeFace> freeFaces() { return faces; }

FreeFace freeFaceFor(std::string_view layoutFamily) {
    for (const FreeFace& f : faces)
        if (f.layoutFamily == layoutFamily) return f;
    return {layoutFamily, layoutFamily, GenericFamily::sansSerif};
}

int fontPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

const Element& nextOrderButton() { return nextOrder; }
HelpTitle helpTitle() { return help; }
std::span<const ResultRow> resultRows() { return results; }

const WindowLayout& mainLayout() { return mainWindow; }
const WindowLayout& aboutLayout() { return aboutWindow; }
const WindowLayout& resultsLayout() { return resultsWindow; }

FontSpec effectiveFont(const WindowLayout& window, const Element& element) {
    for (const Element* e = &element; e; e = e->parent.empty() ? nullptr : window.find(e->parent))
        if (!e->font.inherits()) return e->font;
    return window.font;
}

}  // namespace midend
