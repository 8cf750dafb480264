#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/TextShaper.h"

namespace kingdoms::platform {

/// A laid-out HTML page, in content units. It runs no script and fetches nothing by itself.
class HtmlPage {
public:
    struct Word {
        std::string text;
        Rect bounds;
    };

    virtual ~HtmlPage() = default;

    virtual double height() const = 0;
    /// The addresses of the page's pictures, as written.
    virtual std::vector<std::string> pictures() const = 0;
    /// Hands one of them in; the page is laid out again.
    virtual void setPicture(const std::string& address, Bitmap picture) = 0;
    /// The address, as written, of the link at this point.
    virtual std::optional<std::string> linkAt(Point point) = 0;
    /// `scale` is pixels per content unit. What the page leaves unpainted is transparent.
    virtual Bitmap render(Rect view, double scale) = 0;
    /// The page's text in reading order.
    virtual std::vector<Word> words() = 0;
};

/// Null for a page with far more, or far deeper, elements than any real one.
std::unique_ptr<HtmlPage> layOutHtml(std::string_view html, Size view, TextShaper& shaper);

}  // namespace kingdoms::platform
