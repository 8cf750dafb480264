/*
 * Measures and draws text with Pango and Cairo. Measuring and rendering both go through layOut(),
 * which builds a Pango layout or finds it in a cache, and linesOf(), which drops the lines that do
 * not fit the box. render() takes its bitmap size from shape(), draws the glyphs once as a mask,
 * then paints shadow and colour through that mask. The requested font size acts through the wrap
 * width, the measurements and the drawing zoom, never through the font that Pango shapes with.
 */
#include <pango/pangocairo.h>

#include <array>
#include <cmath>
#include <map>

#include "base/numbers.h"
#include "base/utf8.h"
#include "platform/TextShaper.h"
#include "platform/desktop/Handle.h"
#include "platform/desktop/Surface.h"

namespace kingdoms::platform {
namespace {

// Pango tries the families in this order for each character. The description keeps only a pointer
// to this string, so it must stay a constant that outlives every font description.
constexpr const char* kFamilies = "Noto Sans,Noto Sans Thai,DejaVu Sans,WenQuanYi Micro Hei";
/// All text is shaped at this one size, unhinted, and scaled: lines then break at the same places
/// at every resolution, and fonts are matched only once.
constexpr double kShapingSize = 32;
/// Where the baseline lies in a line, as a multiple of the font size.
constexpr double kBaseline = 1.02;
constexpr std::size_t kLongestText = 16384;
// When this many layouts are held, the whole cache is emptied rather than its oldest entry.
constexpr std::size_t kCachedLayouts = 256;
constexpr double kLargestSide = 8192;

/// Pango's dictionary takes each of these for two words, but a reader takes it for one.
constexpr std::array<std::string_view, 6> kUnbreakable{"หรือไม่", "มากขึ้น", "ตอนนี้", "ทุกวัน", "เจ้าเมือง", "เจ้าค่ะ"};

// Marks each compound as a range without line breaks. Attribute ranges are byte offsets with an
// exclusive end, so `text` must be the very string that the layout receives. The list takes
// ownership of each inserted attribute.
void keepCompoundsWhole(std::string_view text, PangoAttrList* attributes) {
    for (const std::string_view word : kUnbreakable) {
        for (auto at = text.find(word); at != text.npos; at = text.find(word, at + word.size())) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = static_cast<guint>(at);
            whole->end_index = static_cast<guint>(at + word.size());
            pango_attr_list_insert(attributes, whole);
        }
    }
}

/// Content units per Pango unit.
double unitOf(const TextStyle& style) {
    // At size 16 this is 16 / 32 / 1024 = 1/2048, so a box 100 wide wraps at 204800 Pango units.
    return style.size / kShapingSize / PANGO_SCALE;
}

// Uses the logical extent, which follows the advances of the glyphs, not the ink they leave.
double widthOf(PangoLayoutLine* line, const TextStyle& style) {
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    return extent.width * unitOf(style);
}

class PangoShaper final : public TextShaper {
public:
    PangoShaper() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        // Hinting, rounded metrics and rounded glyph positions would fit the text to the pixel
        // grid of the shaping size, and those errors would grow or shrink with the zoom. With all
        // three off, widths scale in proportion.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
        pango_context_set_language(context_.get(), pango_language_from_string("th"));
    }

    ShapedText shape(std::string_view text, const TextStyle& style) override {
        PangoLayout* layout = layOut(text, style);
        const std::vector<PangoLayoutLine*> lines = linesOf(layout, style);
        ShapedText shaped;
        for (PangoLayoutLine* line : lines) {
            // The indexes are byte offsets into the layout's own text, which is truncated and
            // cleaned, so they must not be applied to the `text` argument.
            shaped.lines.emplace_back(pango_layout_get_text(layout) + line->start_index, line->length);
            shaped.size.width = std::max(shaped.size.width, widthOf(line, style));
        }
        // A box with a given width or height reports that side as it is; otherwise the widest line
        // and the number of kept lines decide.
        if (style.width > 0) shaped.size.width = style.width;
        shaped.size.height =
            style.height > 0 ? double{style.height} : style.size * kLineHeight * lines.size();
        return shaped;
    }

    RenderedText render(std::string_view text, const TextStyle& style, double scale) override {
        const Size size = shape(text, style).size;
        // Leaves room around the box for the shadow and for glyphs that reach past their extents.
        // Size 16 at scale 2 gives (4 + 1) * 2 = 10 pixels on each side, so a box 100 wide becomes
        // 200 + 20 = 220 pixels.
        const int margin = saturate<int>(std::ceil((style.size * 0.25 + 1) * scale));
        const auto side = [&](double units) {
            return saturate<int>(std::min(std::ceil(units * scale) + 2.0 * margin, kLargestSide));
        };
        const PixelSize pixels{side(size.width), side(size.height)};

        // Only the alpha of this surface matters, since it serves purely as a mask below.
        const Surface glyphs(pixels);
        cairo_translate(glyphs.context(), margin, margin);
        drawLines(glyphs.context(), linesOf(layOut(text, style), style), style, size.width, scale);

        const Surface result(pixels);
        if (style.shadow) {
            // The shadow is the mask painted at four diagonal offsets, before the text so that the
            // text covers it. The offset is one content unit from size 16 upward and shrinks below
            // that: size 8 at scale 2 gives 1 pixel.
            const double offset = std::min(style.size / 16, 1.0) * scale;
            result.setColor(*style.shadow);
            for (const double dx : {-offset, offset}) {
                for (const double dy : {-offset, offset})
                    cairo_mask_surface(result.context(), glyphs.image(), dx, dy);
            }
        }
        result.setColor(style.color);
        cairo_mask_surface(result.context(), glyphs.image(), 0, 0);
        return {result.toBitmap(), margin};
    }

private:
    // The returned layout belongs to the cache and is valid only until the next call, which may
    // empty the cache. A width of -1 tells Pango not to wrap.
    PangoLayout* layOut(std::string_view text, const TextStyle& style) {
        const int width =
            style.width > 0 && style.size > 0 ? saturate<int>(std::ceil(style.width / unitOf(style))) : -1;
        if (layouts_.size() >= kCachedLayouts) layouts_.clear();
        text = utf8::truncate(text, kLongestText);
        // The key holds the width in Pango units, so size 16 in a box of 100 and size 32 in a box
        // of 200 share one layout: both wrap at 204800. Colour and alignment are left out because
        // they do not affect shaping.
        auto& layout = layouts_[{std::string(text), style.font, width}];
        if (layout) return layout.get();

        const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family_static(font.get(), kFamilies);
        pango_font_description_set_weight(font.get(),
                                          style.font == Font::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);

        const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));

        std::string clean = utf8::sanitize(text);
        // Cleaning has to come before the compounds are located, or their offsets would point into
        // a different string.
        std::erase(clean, '\0');
        if (width > 0) keepCompoundsWhole(clean, attributes.get());
        layout.reset(pango_layout_new(context_.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_attributes(layout.get(), attributes.get());
        pango_layout_set_auto_dir(layout.get(), FALSE);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout.get(), width);
        pango_layout_set_text(layout.get(), clean.data(), static_cast<int>(clean.size()));
        return layout.get();
    }

    /// The lines that fit the box; the first always does.
    static std::vector<PangoLayoutLine*> linesOf(PangoLayout* layout, const TextStyle& style) {
        std::vector<PangoLayoutLine*> lines;
        for (GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
            // A line counts as fitting when its baseline, slightly lowered, is inside the box; a
            // box without a height keeps every line.
            const double inkBottom = style.size * (kLineHeight * lines.size() + kBaseline);
            if (style.height > 0 && !lines.empty() && inkBottom > style.height) break;
            lines.push_back(static_cast<PangoLayoutLine*>(link->data));
        }
        return lines;
    }

    static void drawLines(cairo_t* context, const std::vector<PangoLayoutLine*>& lines,
                          const TextStyle& style, double width, double scale) {
        const double share = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5 : 1;
        const double zoom = style.size / kShapingSize * scale;
        // Written as a negated range so that NaN is refused too. Nothing is drawn then, but
        // render() still returns a bitmap.
        if (!(zoom > 0.01 && zoom < 100)) return;
        double baseline = style.size * kBaseline;
        for (PangoLayoutLine* line : lines) {
            cairo_save(context);
            // Only the baseline is rounded to a whole pixel. The running value stays unrounded, so
            // the error does not add up from line to line.
            cairo_translate(context, (width - widthOf(line, style)) * share * scale,
                            std::round(baseline * scale));
            cairo_scale(context, zoom, zoom);
            cairo_move_to(context, 0, 0);
            pango_cairo_show_layout_line(context, line);
            cairo_restore(context);
            baseline += style.size * kLineHeight;
        }
    }

    Handle<PangoContext, g_object_unref> context_;
    std::map<std::tuple<std::string, Font, int>, Handle<PangoLayout, g_object_unref>> layouts_;
};

}  // namespace

std::unique_ptr<TextShaper> makeTextShaper() {
    return std::make_unique<PangoShaper>();
}

}  // namespace kingdoms::platform
