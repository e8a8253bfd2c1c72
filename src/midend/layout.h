// The windows' layout tables: one row per element with its place, size, caption, font and
// colours. The windows are built from these rows and the layout tests read the same rows.
// Standard C++ only: the browser edition draws its windows from the same rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace midend {

enum class Kind {
    frame,         // captioned group; disabling it disables what lies in it
    label,
    list,          // the order board
    picture,       // a drawing or bitmap stretched to the element
    line,          // a solid bar in the text colour
    shape,         // a solid rectangle in the background colour with a 1 px outline in the text colour
    pushButton,
    threeDButton,  // our bevelled push button
    threeDPanel,   // our bevelled panel with wrapped text
    spinButton,
    map,           // the city map, built by the main window itself
};

enum class Align { left, centre, right };

// A colour as the layout names it: the platform's own for that kind of element, the system
// window-text colour, or a fixed RGB value.
struct Colour {
    enum class Source : std::uint8_t { platform, windowText, rgb };
    Source source = Source::platform;
    std::uint32_t value = 0;  // 0xAARRGGBB, as Qt's QRgb
    constexpr bool isPlatform() const { return source == Source::platform; }
};
constexpr Colour rgb(std::uint32_t value) { return {Colour::Source::rgb, value | 0xff000000u}; }
inline constexpr Colour platformColour{};
inline constexpr Colour windowTextColour{Colour::Source::windowText, 0};

// A font in the layout's terms: a family name and points at 96 dpi. An empty family means the
// element uses its container's font.
struct FontSpec {
    std::string_view family;
    double points = 0;
    bool bold = false;
    bool italic = false;
    constexpr bool inherits() const { return family.empty(); }
};

struct Element {
    std::string_view name;     // the element's name, also the widget's objectName
    Kind kind;
    int left, top, width, height;  // logical px relative to the parent container
    std::string_view caption;  // UTF-8; "&" marks a button's access key
    FontSpec font;
    Colour text;               // text, drawing, line or outline colour
    Colour back;               // background or fill colour
    Align align = Align::left;
    bool sunken = false;       // a sunken single border
    std::string_view parent;   // container element, "" for the window
    int tabIndex = -1;         // tab position, -1 for none
    bool tabStop = false;
    bool visible = true;       // at load; the rules' model takes over from the first sync
    std::string_view description;  // accessible name of pictures and shapes (captionless elements)
    std::string_view drawing;      // a picture's drawing: assets/pictures/<drawing>.svg
};

struct WindowLayout {
    std::string_view name;
    std::string_view title;
    int width, height;         // client area
    Colour back;
    FontSpec font;             // used by elements that name no font
    std::span<const Element> elements;  // back to front within each container

    const Element* find(std::string_view elementName) const;
};

const WindowLayout& mainLayout();     // frmPizza
const WindowLayout& aboutLayout();    // frmAbout
const WindowLayout& resultsLayout();  // frmSales

// The unseen button, below the main window's visible area as Go and Return, that moves the
// map's cursor to the next order (focus.h): no table row, as the layout tests need none.
const Element& nextOrderButton();

// The help window's title, and the catalogue context it is translated in.
struct HelpTitle {
    std::string_view context, title;
};
HelpTitle helpTitle();

// The results window read as a table, row by row: each caption label with its amount label.
struct ResultRow {
    std::string_view label, amount;
};
std::span<const ResultRow> resultRows();

// The free face that stands in for a font the layout names, with the same or very close metrics
// (Liberation for Arial, Times New Roman, Courier New and MS Sans Serif; Comic Neue for Comic Sans
// MS, which a language written in other letters replaces through its catalogue: the "Fonts"
// context's "Comic Neue"), and the generic family to fall back on. A name not in the table
// stands for itself.
enum class GenericFamily { sansSerif, serif, monospace, cursive };
struct FreeFace {
    std::string_view layoutFamily, face;
    GenericFamily generic;
    bool byLanguage = false;  // the catalogue's "Fonts" context may name another face
};
inline constexpr std::string_view faceContext = "Fonts";
std::span<const FreeFace> freeFaces();
FreeFace freeFaceFor(std::string_view layoutFamily);
// A layout font's size in whole pixels: its points at 96 dpi.
int fontPixels(double points);

// The font an element uses: its own, else its container frame's, else the window's.
FontSpec effectiveFont(const WindowLayout& window, const Element& element);

}  // namespace midend
