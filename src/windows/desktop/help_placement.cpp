// Tries the places a careful person would: beside the game on either side, against each screen
// edge and aligned with the game's edges, and keeps the one that covers the least.
#include "windows/desktop/help_placement.h"

#include <algorithm>
#include <tuple>

namespace windows {

namespace {

long long area(QRect r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

QRect clampedInto(QRect screen, QRect r) {
    r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() + 1 - r.height()));
    return r;
}

}  // namespace

QRect helpPlacement(QRect screen, QRect game, const std::vector<QRect>& controls, QSize viewer) {
    const QSize size = viewer.boundedTo(screen.size());
    const int lefts[] = {game.right() + 1, game.left() - size.width(), screen.right() + 1 - size.width(),
                         screen.left()};
    const int tops[] = {game.top(), screen.top(), screen.bottom() + 1 - size.height(),
                        game.bottom() + 1 - size.height()};
    // Covered controls first, then covered game, then nearness to the game's right side.
    auto cost = [&](QRect r) {
        long long hidden = 0;
        for (const QRect& c : controls) hidden += area(r.intersected(c));
        const QPoint beside(game.right() + 1, game.top());
        return std::tuple(hidden, area(r.intersected(game)), (r.topLeft() - beside).manhattanLength());
    };
    QRect best;
    bool found = false;
    for (int left : lefts)
        for (int top : tops) {
            const QRect r = clampedInto(screen, QRect(QPoint(left, top), size));
            if (!found || cost(r) < cost(best)) best = r, found = true;
        }
    return best;
}

}  // namespace windows
