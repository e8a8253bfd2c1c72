// Tries the places a careful person would: beside the game on either side, against each screen
// edge and aligned with the game's edges, and keeps the one that covers the least.
#include "windows/desktop/help_placement.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace windows {

namespace {

// A viewer shorter than this shows too little of a page to be worth shrinking to.
constexpr int shortestViewer = 240;

long long area(QRect r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

QRect clampedInto(QRect screen, QRect r) {
    r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() + 1 - r.height()));
    return r;
}

}  // namespace

QRect helpPlacement(QRect screen, QRect game, const std::vector<QRect>& controls, QSize viewer,
                    const std::vector<QRect>& keepClear) {
    const QSize wished = viewer.boundedTo(screen.size());
    // The wished size, and shorter ones that fit above or below a button to keep clear.
    std::vector<QSize> sizes{wished};
    for (const QRect& k : keepClear)
        for (int height : {k.top() - screen.top(), screen.bottom() - k.bottom()})
            if (height >= shortestViewer && height < wished.height()) sizes.emplace_back(wished.width(), height);
    const auto hidden = [](QRect r, const std::vector<QRect>& rects) {
        long long sum = 0;
        for (const QRect& c : rects) sum += area(r.intersected(c));
        return sum;
    };
    // Buttons kept clear first, then the height kept, then covered controls, then covered game,
    // then nearness to the game's right side.
    auto cost = [&](QRect r) {
        const QPoint beside(game.right() + 1, game.top());
        return std::tuple(hidden(r, keepClear), wished.height() - r.height(), hidden(r, controls),
                          area(r.intersected(game)), (r.topLeft() - beside).manhattanLength());
    };
    QRect best;
    bool found = false;
    for (const QSize size : sizes) {
        std::vector<int> tops{game.top(), screen.top(), screen.bottom() + 1 - size.height(),
                              game.bottom() + 1 - size.height()};
        for (const QRect& k : keepClear) tops.push_back(k.bottom() + 1);
        const int lefts[] = {game.right() + 1, game.left() - size.width(), screen.right() + 1 - size.width(),
                             screen.left()};
        for (int left : lefts)
            for (int top : tops) {
                const QRect r = clampedInto(screen, QRect(QPoint(left, top), size));
                if (!found || cost(r) < cost(best)) best = r, found = true;
            }
    }
    return best;
}

}  // namespace windows
