#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/geometry.h"
#include "platform/Bitmap.h"

namespace kingdoms {

enum class Font { Regular, Bold };
enum class Align { Left, Center, Right };

struct TextStyle {
    Units size = 14;
    Font font = Font::Regular;
    Color color = kWhite;
    /// Four copies in this colour, size / 16 (at most 1) away diagonally, behind the text.
    std::optional<Color> shadow;
    /// Above 0, the text is a box of this width and wraps, Thai at its word boundaries.
    Units width = 0;
    /// Above 0, the box has this height and lines that do not fit are left out.
    Units height = 0;
    /// How the lines of a box are aligned.
    Align align = Align::Left;
};

/// The height of one line as a multiple of the font size, with room for Thai marks.
inline constexpr double kLineHeight = 1.35;

namespace platform {

struct ShapedText {
    /// In content units, the same at every resolution.
    Size size;
    std::vector<std::string> lines;
};

struct RenderedText {
    Bitmap bitmap;
    /// Pixels that the bitmap extends beyond the text's box on every side, for marks and shadow.
    int margin = 0;
};

/// Shapes and draws text. Ill-formed UTF-8 is shown as replacement marks.
class TextShaper {
public:
    virtual ~TextShaper() = default;

    virtual ShapedText shape(std::string_view text, const TextStyle& style) = 0;
    /// `scale` is pixels per content unit.
    virtual RenderedText render(std::string_view text, const TextStyle& style, double scale) = 0;
};

std::unique_ptr<TextShaper> makeTextShaper();

}  // namespace platform
}  // namespace kingdoms
