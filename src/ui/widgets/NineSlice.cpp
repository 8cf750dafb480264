#include "ui/widgets/NineSlice.h"

#include <array>

#include "engine/Stage.h"

namespace kingdoms {
namespace {

/// The four edges of the three bands along one axis, in the picture and as drawn.
struct Bands {
    std::array<double, 4> source;
    std::array<double, 4> drawn;
};

Bands cutAxis(double sourceLength, double drawnLength, double first, double second) {
    first = std::clamp(first, 0.0, sourceLength);
    second = std::clamp(second, first, sourceLength);
    const double borders = first + sourceLength - second;
    // Drawn shorter than its two borders, the picture would fold over itself; the borders shrink instead.
    const double squeeze = borders > drawnLength ? drawnLength / borders : 1;
    return {{0, first, second, sourceLength},
            {0, first * squeeze, drawnLength - (sourceLength - second) * squeeze, drawnLength}};
}

}  // namespace

NineSlice::NineSlice(Stage& stage, std::string_view path, Size size, const Cuts& cuts)
    : Group(stage), size_(std::max(0.0, size.width), std::max(0.0, size.height)) {
    const auto picture = stage.pictures().get(path);
    const Bands across = cutAxis(picture->size().width, size_.width, cuts.left, cuts.right);
    const Bands down = cutAxis(picture->size().height, size_.height, cuts.top, cuts.bottom);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source = Rect::between({across.source[column], down.source[row]},
                                              {across.source[column + 1], down.source[row + 1]});
            const Rect drawn = Rect::between({across.drawn[column], down.drawn[row]},
                                             {across.drawn[column + 1], down.drawn[row + 1]});
            if (source.isEmpty() || drawn.isEmpty()) continue;

            Image* cell = add<Image>(picture);
            cell->setSource(source);
            cell->setSize(drawn.size());
            cell->place(Anchor::TopLeft, drawn.x, drawn.y);
        }
    }
}

}  // namespace kingdoms
