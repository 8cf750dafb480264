/*
 * Loads a page from a folder or the web, lays it out and draws the part scrolled into view as one
 * texture. Page addresses and tapped links pass through `ask` first; picture addresses do not.
 * `show` puts a page in place and then starts its pictures, and each one that decodes goes into
 * the page, which may change its height. Changes of page, picture or offset all end in `scrollBy`,
 * which marks the texture stale for the next `paint`.
 */
#include "engine/WebView.h"

#include "base/files.h"
#include "base/strings.h"
#include "engine/Painter.h"
#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr std::size_t kMaxPictures = 32;
constexpr int kNotFound = 404;
constexpr int kNoAnswer = -1;

constexpr std::string_view kFailurePage =
    "<body style='margin:0;padding:40px 16px;text-align:center;background:#1d1512;color:#f2e2ad'>"
    "<h3>เปิดหน้านี้ไม่ได้</h3><p>โปรดตรวจสอบการเชื่อมต่อแล้วลองใหม่อีกครั้ง</p></body>";

/// What a local page's one script would have done with this link.
std::string withoutScript(const std::string& link) {
    constexpr std::string_view kCall = "javascript:act(";
    if (!link.starts_with(kCall) || !link.ends_with(')')) return link;
    return "vantor:" + link.substr(kCall.size(), link.size() - kCall.size() - 1);
}

}  // namespace

WebView::WebView(Stage& stage, WebOptions options) : Group(stage), options_(std::move(options)) {
    setPosition(options_.area.topLeft());
    // Needed even when transparent: touch routing counts a group as hit only where one of its
    // children is.
    addRect({{}, options_.area.size()}, {.fill = options_.hasBackground ? kWhite : kTransparent});
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onTap([this](const TouchEvent& event) {
        const auto link =
            page_ ? page_->linkAt(contentToLocal(event.point) + Point{0, scroll_}) : std::nullopt;
        if (link) follow(*link);
        return true;
    });
}

void WebView::open() {
    if (!ask({options_.url})) return;
    if (options_.baseFolder.empty()) return loadRemote(options_.url);

    url_ = options_.url;
    local_ = true;
    const auto html = files::read(files::inside(options_.baseFolder, url_).value_or(""));
    if (!html) return fail(url_, kNotFound);
    show(*html);
}

bool WebView::ask(const UrlEvent& event) {
    const bool allowed = !options_.onUrl || options_.onUrl(event);
    // The handler may have closed this view, so its consent counts only while the view is still
    // alive.
    return allowed && isAlive();
}

// On a local page no link is loadable, so a tap there is only reported. On a remote page a link
// that does not resolve to a web address is reported as written and not loaded.
void WebView::follow(const std::string& link) {
    const std::string address = local_ ? withoutScript(link) : link;
    const std::string webAddress = local_ ? address : platform::resolveUrl(url_, address);
    const bool loadable = !local_ && isWebUrl(webAddress);
    if (ask({loadable ? webAddress : address}) && loadable) loadRemote(webAddress);
}

void WebView::loadRemote(const std::string& url) {
    // Replacing the owner drops the answers still due to the previous page, so a late picture
    // cannot land in the new one.
    visit_ = std::make_unique<Owner>();
    const auto arrived = [this, url](const platform::HttpResponse& response) {
        if (!response.ok()) return fail(url, response.status != 0 ? response.status : kNoAnswer);
        // After a redirect, relative links and pictures must resolve against the address that
        // answered.
        url_ = response.url.empty() ? url : response.url;
        show(response.body);
    };
    stage().platform().network->request({.url = url}, guard(visit_->guard(arrived)));
}

void WebView::fail(const std::string& url, int errorCode) {
    show(kFailurePage);
    // Only a report: the failure page is already up, so the answer is ignored.
    ask({url, errorCode});
}

void WebView::show(std::string_view html) {
    page_ = platform::layOutHtml(html, options_.area.size(), *stage().platform().text);
    if (!page_) return show(kFailurePage);
    scroll_ = 0;
    // Called even for a distance of 0, since it also marks the old page's texture stale.
    scrollBy(options_.scrollToEnd ? scrollRange() : 0);

    std::vector<std::string> pictures = page_->pictures();
    pictures.resize(std::min(pictures.size(), kMaxPictures));
    for (const std::string& address : pictures) loadPicture(address);
}

void WebView::loadPicture(const std::string& address) {
    if (local_) {
        setPicture(address,
                   files::read(files::inside(options_.baseFolder, address).value_or("")).value_or(""));
    } else if (const std::string url = platform::resolveUrl(url_, address); isWebUrl(url)) {
        const auto arrived = [this, address](const platform::HttpResponse& response) {
            setPicture(address, response.body);
        };
        stage().platform().network->request({.url = url}, guard(visit_->guard(arrived)));
    }
}

void WebView::setPicture(const std::string& address, std::string_view bytes) {
    auto picture = platform::Bitmap::decode(bytes);
    if (!picture) return;
    // Taken before the picture goes in: a taller page would no longer count as scrolled to its
    // end.
    const bool followEnd = options_.scrollToEnd && isScrolledToEnd();
    page_->setPicture(address, std::move(*picture));
    scrollBy(followEnd ? scrollRange() : 0);
}

std::vector<platform::HtmlPage::Word> WebView::words() const {
    if (!page_) return {};
    auto words = page_->words();
    for (auto& word : words)
        word.bounds = {localToContent(word.bounds.topLeft() - Point{0, scroll_}), word.bounds.size()};
    return words;
}

double WebView::scrollRange() const {
    return page_ ? std::max(0.0, page_->height() - options_.area.height) : 0;
}

void WebView::scrollBy(double distance) {
    // Clamping lets callers pass the whole range from any offset to reach the end.
    scroll_ = std::clamp(scroll_ + distance, 0.0, scrollRange());
    // No real scale is 0, so the next paint renders anew.
    textureScale_ = 0;
    invalidate();
}

bool WebView::handleTouch(const TouchEvent& event) {
    if (event.phase == Phase::Began) {
        // With the focus, the drag goes on when the finger leaves the view.
        takeFocus(event.id);
        dragY_ = event.point.y;
    } else if (event.phase != Phase::Moved) {
        dragY_.reset();
    } else if (dragY_) {
        // Dragging up from 300 to 280 scrolls 20 further down the page.
        scrollBy(*dragY_ - event.point.y);
        dragY_ = event.point.y;
    }
    return true;
}

void WebView::paint(Painter& painter) {
    Group::paint(painter);
    if (!page_) return;

    const Size view = options_.area.size();
    if (textureScale_ != painter.scale()) {
        textureScale_ = painter.scale();
        const platform::Bitmap bitmap = page_->render({{0, scroll_}, view}, textureScale_);
        texture_ = painter.canvas().upload(bitmap);
        textureSize_ = {bitmap.width, bitmap.height};
    }
    if (texture_) {
        // The size comes from the bitmap's own pixels, so rounding in the render does not stretch
        // the picture.
        painter.draw(texture_, {0, 0, textureSize_.width, textureSize_.height},
                     {0, 0, textureSize_.width / textureScale_, textureSize_.height / textureScale_});
    }
    if (scrollRange() > 0) {
        constexpr Color kBarColor{200, 170, 110, 150};
        // A view of 200 on a page of 800 gives 0.25: a bar 50 high that starts at 150 when
        // scrolled to the end, 600.
        const double share = view.height / page_->height();
        painter.fill({view.width - 2, scroll_ * share, 2, view.height * share}, kBarColor);
    }
}

}  // namespace kingdoms
