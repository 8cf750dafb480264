/*
 * Lays out an HTML page and then draws it to a bitmap, lists its words with their places, or finds
 * the link at a point. litehtml does the layout and calls back into the page object for fonts,
 * text widths, picture sizes and drawing. One drawing pass serves two purposes: render() sets a
 * surface and gets pixels, while words() runs without one and gets text. Layout notes which
 * pictures are wanted, and each that setPicture() delivers causes a new layout. Long text is cut,
 * and pages with too many tags or too deep a nesting are refused before litehtml sees them.
 */
#include <cairo.h>
#include <gumbo.h>
#include <litehtml/litehtml.h>
#include <pango/pango.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

#include "base/utf8.h"
#include "platform/HtmlPage.h"
#include "platform/desktop/Surface.h"

namespace kingdoms::platform {
namespace {

namespace html = litehtml;

constexpr std::size_t kLongestPage = 1 << 20;
constexpr int kMostTags = 10000;
constexpr int kDeepestNesting = 100;
constexpr int kDefaultFontSize = 14;
constexpr int kLargestFontSize = 96;

// Loaded as the master style sheet, so a page's own rules take precedence over these.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, form, center, header, footer, main, nav,
    section, article, blockquote, pre, hr, dl, dt, dd { display: block }
    head, script, style, title, meta, link, template { display: none }
    html { width: 100% }
    body { margin: 8px }
    body[leftmargin="0"] { margin: 0 }
    br { display: block }
    p, ul, ol, blockquote { margin: 0.6em 0 }
    h1, h2, h3, h4, h5, h6 { margin: 0.5em 0; font-weight: bold }
    h1 { font-size: 1.7em } h2 { font-size: 1.35em } h3 { font-size: 1.15em }
    b, strong, th { font-weight: bold }
    u { text-decoration: underline }
    a[href] { color: #3d8be0; text-decoration: underline }
    center { text-align: center }
    pre { white-space: pre }
    img { display: inline-block }
    hr { margin: 0.5em 0; border-top: 1px solid #888 }
    ul, ol { padding-left: 22px; list-style-type: disc }
    li { display: list-item }
    table { display: table; border-spacing: 2px }
    thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 1px }
)";

Color toColor(const html::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

Rect toRect(const html::position& box) {
    return {box.x, box.y, box.width, box.height};
}

// Each element spends from what its parent has left, and the recursion ends once that falls below
// zero, so this check cannot go deep itself. Text and comments cost nothing.
bool nestsWithin(const GumboNode& node, int levels) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return true;
    // Each table within a table multiplies the time that the layout takes.
    constexpr int kTableLevels = 8;
    // A table nested in a cell costs 8, plus 3 for its tbody, tr and td. After html and body have
    // taken 2 of the 100 levels, eight such tables leave 98 - 88 = 10, and a ninth with a cell of
    // its own is too much.
    levels -= node.v.element.tag == GUMBO_TAG_TABLE ? kTableLevels : 1;
    const GumboVector& children = node.v.element.children;
    return levels >= 0 &&
           std::all_of(children.data, children.data + children.length, [levels](const void* child) {
               return nestsWithin(*static_cast<const GumboNode*>(child), levels);
           });
}

/// The layout recurses into every element, so a page could exhaust the stack.
bool isTame(const std::string& text) {
    // A cheap limit that spares parsing a hopeless page. Closing tags count as well.
    if (std::ranges::count(text, '<') > kMostTags) return false;
    GumboOptions options = kGumboDefaultOptions;
    // Only the tree is wanted, so the parser need not collect the page's mistakes.
    options.max_errors = 0;
    GumboOutput* parsed = gumbo_parse_with_options(&options, text.data(), text.size());
    const bool tame = nestsWithin(*parsed->root, kDeepestNesting);
    gumbo_destroy_output(&options, parsed);
    return tame;
}

/// Lays a page out with litehtml, and is the "container" through which that measures and draws.
class LitePage final : public HtmlPage, private html::document_container {
public:
    LitePage(const std::string& text, Size view, TextShaper& shaper) : view_(view), shaper_(shaper) {
        // The page's link colour comes after the default rule with the same selector, and so wins
        // over it.
        context_.load_master_stylesheet((kDefaultStyle + linkColorRule(text)).c_str());
        document_ = html::document::createFromUTF8(text.c_str(), this, &context_);
        layOut();
    }

    // The document calls back into this container while it is being destroyed, so it goes first,
    // with everything else still in place.
    ~LitePage() override { document_.reset(); }

    double height() const override { return document_->height(); }

    std::vector<std::string> pictures() const override {
        std::vector<std::string> addresses;
        for (const auto& [address, picture] : pictures_) addresses.push_back(address);
        return addresses;
    }

    void setPicture(const std::string& address, Bitmap picture) override {
        // The picture's size is now known and can move everything after it, so the page is laid
        // out afresh.
        pictures_[address].emplace(picture);
        layOut();
    }

    std::optional<std::string> linkAt(Point point) override {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        if (!document_->root()) return std::nullopt;
        // The innermost element at the point is often inside the link, such as bold text, so the
        // search climbs through the parents. The address is returned as the page wrote it, not
        // resolved.
        for (auto element = document_->root()->get_element_by_point(x, y, x, y); element;
             element = element->parent()) {
            const char* link = element->get_attr("href");
            if (link && std::string_view(element->get_tagName()) == "a") return link;
        }
        return std::nullopt;
    }

    Bitmap render(Rect view, double scale) override {
        scale_ = scale;
        // The view is in page units and the surface in pixels: a width of 300 at scale 1.5 makes
        // 450.
        surface_.emplace(PixelSize{static_cast<int>(std::lround(view.width * scale)),
                                   static_cast<int>(std::lround(view.height * scale))});
        // Shifted by whole pixels, so that text placed on whole pixels stays sharp.
        cairo_translate(surface_->context(), -std::round(view.x * scale), -std::round(view.y * scale));
        // A little more than the view is asked for, because draw() cuts the area to whole units
        // and could miss what lies on the edge.
        draw(view.inflated(2));
        // Takes the surface out and leaves the member empty, which is what lets the next words()
        // collect text and not draw.
        return std::exchange(surface_, std::nullopt)->toBitmap();
    }

    std::vector<Word> words() override {
        draw({0, 0, view_.width, height()});
        // Hands the list over and leaves an empty one, so a second call does not repeat the words
        // of the first.
        return std::exchange(words_, {});
    }

private:
    struct Typeface {
        TextStyle style;
        bool underlined = false;
    };

    /// The old `<body link=…>` attribute, which litehtml does not know.
    static std::string linkColorRule(const std::string& text) {
        constexpr std::string_view kAttribute = " link=";
        constexpr std::size_t kColorLength = 7;
        // Without a body tag the search starts at the end of the text and finds nothing.
        const std::size_t body = std::min(text.find("<body"), text.size());
        const std::size_t at = text.find(kAttribute, body);
        // The attribute counts only if it comes before the end of the body tag. When neither is
        // found, both positions are npos and the test still holds.
        if (at >= text.find('>', body)) return {};
        // The extra 1 steps over the quotation mark, and seven characters are a colour such as
        // #ff0000.
        return "a[href] { color: " + text.substr(at + kAttribute.size() + 1, kColorLength) + " }";
    }

    void layOut() { document_->render(static_cast<int>(view_.width)); }

    /// Draws onto the surface or, when there is none, collects the words.
    void draw(const Rect& area) {
        const html::position clip(static_cast<int>(area.x), static_cast<int>(area.y),
                                  static_cast<int>(area.width), static_cast<int>(area.height));
        document_->draw(0, 0, 0, &clip);
    }

    void addPath(const Rect& area) const {
        cairo_rectangle(surface_->context(), area.x * scale_, area.y * scale_, area.width * scale_,
                        area.height * scale_);
    }

    void fill(const Rect& area, Color color) const {
        // With no surface the words are being collected, and backgrounds, borders and underlines
        // have nothing to draw on.
        if (!surface_ || color.alpha == 0) return;
        surface_->setColor(color);
        addPath(area);
        cairo_fill(surface_->context());
    }

    html::uint_ptr create_font(const char* /*family*/, int size, int weight, html::font_style /*italic*/,
                               unsigned decoration, html::font_metrics* metrics) override {
        size = std::clamp(size, 1, kLargestFontSize);
        // CSS weights of 400 and 700 become regular and bold. Family and italics are ignored.
        typefaces_.push_back({{.size = size, .font = weight > 500 ? Font::Bold : Font::Regular},
                              (decoration & html::font_decoration_underline) != 0});
        metrics->height = static_cast<int>(std::ceil(size * kLineHeight));
        metrics->ascent = size;
        metrics->descent = metrics->height - size;
        metrics->x_height = size / 2;
        // Spaces then go through draw_text() too, so an underline does not break between words.
        metrics->draw_spaces = true;
        // The id is the position plus one: the first font gets 1, which leaves 0 to mean no font.
        return typefaces_.size();
    }

    const Typeface& typeface(html::uint_ptr font) const {
        // An id of 0 falls back to the first font. Ids stay valid as long as the page does,
        // because delete_font() removes nothing.
        return typefaces_.at(std::max<html::uint_ptr>(font, 1) - 1);
    }

    int text_width(const char* text, html::uint_ptr font) override {
        // Measured in page units, without the drawing scale, so the layout is the same at whatever
        // scale it is drawn.
        return static_cast<int>(std::lround(shaper_.shape(text, typeface(font).style).size.width));
    }

    void draw_text(html::uint_ptr /*target*/, const char* text, html::uint_ptr font, html::web_color color,
                   const html::position& box) override {
        if (!surface_) return words_.push_back({text, toRect(box)});

        TextStyle style = typeface(font).style;
        style.color = toColor(color);
        const RenderedText rendered = shaper_.render(text, style, scale_);
        const Surface word(rendered.bitmap);
        // The rendered text has a margin around it, which is subtracted so that the text itself
        // starts at the box. Rounding to whole pixels avoids blurring it.
        cairo_set_source_surface(surface_->context(), word.image(),
                                 std::round(box.x * scale_) - rendered.margin,
                                 std::round(box.y * scale_) - rendered.margin);
        cairo_paint(surface_->context());
        if (typeface(font).underlined) fill({box.x, box.bottom() - 2, box.width, 0.75}, style.color);
    }

    // Thai has no spaces between words, so Pango decides where a line may break and each such
    // piece is passed on as a word. Blanks are passed one at a time: "go home" gives a word, a
    // space and a word.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        const std::string whole = utf8::sanitize(text);
        // Pango describes the positions between characters, which are one more than the
        // characters.
        std::vector<PangoLogAttr> breaks(utf8::length(whole) + 1);
        pango_get_log_attrs(whole.data(), static_cast<int>(whole.size()), -1,
                            pango_language_from_string("th"), breaks.data(), static_cast<int>(breaks.size()));

        // In bytes, so it is 16 Thai letters of three bytes each. A run with no break in it is
        // split once it has reached this length, which lets it wrap.
        constexpr std::size_t kLongestWord = 48;
        std::string word;
        const auto flush = [&] {
            // Empties the word for the next one, while the old text lives until the call returns.
            if (!word.empty()) onWord(std::exchange(word, {}).c_str());
        };
        // `at` counts bytes and `index` counts characters; the two have to advance together, as
        // the breaks are listed by character.
        for (std::size_t at = 0, index = 0; at < whole.size(); at = utf8::next(whole, at), ++index) {
            const std::string character = whole.substr(at, utf8::next(whole, at) - at);
            const bool blank = character.find_first_of(" \t\r\n\f") == 0;
            // The break lies before this character, so the word so far is passed on first.
            if (blank || breaks[index].is_line_break ||
                (word.size() >= kLongestWord && breaks[index].is_char_break))
                flush();
            blank ? onSpace(character.c_str()) : void(word += character);
        }
        flush();
    }

    void load_image(const char* address, const char* /*base*/, bool /*redraw*/) override {
        // Only notes that the picture is wanted. A later layout asks again, and try_emplace() then
        // keeps a picture that has already been delivered.
        if (address && *address) pictures_.try_emplace(address);
    }

    const Surface* picture(const std::string& address) const {
        const auto found = pictures_.find(address);
        return found != pictures_.end() && found->second ? &*found->second : nullptr;
    }

    // A picture takes up no room of its own until it has been delivered.
    void get_image_size(const char* address, const char* /*base*/, html::size& size) override {
        const Surface* image = picture(address);
        size.width = image ? image->size().width : 0;
        size.height = image ? image->size().height : 0;
    }

    void draw_background(html::uint_ptr /*target*/, const html::background_paint& background) override {
        // The page's own background covers the whole view, even when its content is shorter.
        const Rect area = background.is_root ? Rect{0, 0, view_.width, std::max(view_.height, height())}
                                             : toRect(background.clip_box);
        fill(area, toColor(background.color));
        const Surface* image = picture(background.image);
        // A size of zero would become a scale of zero, which puts a cairo context into a lasting
        // error state.
        if (!surface_ || !image || background.image_size.width <= 0 || background.image_size.height <= 0)
            return;

        cairo_t* context = surface_->context();
        // The clip, the shift and the scale below apply to this picture alone and are undone by
        // the restore at the end.
        cairo_save(context);
        addPath(area);
        cairo_clip(context);
        cairo_translate(context, background.position_x * scale_, background.position_y * scale_);
        // Maps the picture's pixels to the surface's: one 100 pixels wide, shown 50 units wide at
        // scale 2, gets 50 * 2 / 100 = 1. The picture can then be placed at 0, 0.
        cairo_scale(context, background.image_size.width * scale_ / image->size().width,
                    background.image_size.height * scale_ / image->size().height);
        cairo_set_source_surface(context, image->image(), 0, 0);
        if (background.repeat != html::background_repeat_no_repeat)
            cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_REPEAT);
        cairo_paint(context);
        cairo_restore(context);
    }

    void draw_borders(html::uint_ptr /*target*/, const html::borders& borders, const html::position& box,
                      bool /*root*/) override {
        const auto edge = [this](const html::border& border, const Rect& area) {
            // The styles none and hidden draw nothing. The others all come out as a solid bar, and
            // an edge of width 0 has no area to fill.
            if (border.style > html::border_style_hidden) fill(area, toColor(border.color));
        };
        edge(borders.top, {box.x, box.y, box.width, borders.top.width});
        edge(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        edge(borders.left, {box.x, box.y, borders.left.width, box.height});
        edge(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void draw_list_marker(html::uint_ptr /*target*/, const html::list_marker& marker) override {
        // Whatever the list style, the marker is a filled rectangle.
        fill(toRect(marker.pos).inflated(-0.5), toColor(marker.color));
    }

    void get_client_rect(html::position& client) const override {
        client = {0, 0, static_cast<int>(view_.width), static_cast<int>(view_.height)};
    }

    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = static_cast<int>(view_.width);
        media.height = media.device_height = static_cast<int>(view_.height);
        media.color = 8;
        media.resolution = 96;
    }

    // There are 72 points and 96 pixels to an inch, so 12 points make 16 pixels. The division
    // drops fractions: 10 points make 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_language(std::string& language, std::string& /*culture*/) const override { language = "th"; }

    // A page in a game's pop-up has no use for the rest.
    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    html::element::ptr create_element(const char*, const html::string_map&,
                                      const html::document::ptr&) override {
        // Null tells litehtml to create its own element for the tag.
        return nullptr;
    }

    Size view_;
    TextShaper& shaper_;
    std::deque<Typeface> typefaces_;
    // An address with no surface is a picture that the page wants and has not been given yet.
    std::map<std::string, std::optional<Surface>> pictures_;
    std::optional<Surface> surface_;
    double scale_ = 1;
    std::vector<Word> words_;
    html::context context_;
    // Declared after the context it was made with, which has to outlive it.
    html::document::ptr document_;
};

}  // namespace

std::unique_ptr<HtmlPage> layOutHtml(std::string_view html, Size view, TextShaper& shaper) {
    // Cut before it is cleaned, so the work of every later step is limited however long the input
    // is.
    const std::string text = utf8::sanitize(utf8::truncate(html, kLongestPage));
    return isTame(text) ? std::make_unique<LitePage>(text, view, shaper) : nullptr;
}

}  // namespace kingdoms::platform
