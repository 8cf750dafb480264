/*
 * Frames a web page with a picture and a close button, over a clear cover that keeps touches from
 * the screen below. The button takes down both the frame and the web view, then tells the caller.
 * Addresses that the page opens go to the caller's handler or, without one, to a built-in rule.
 */
#include "ui/windows/WebPopUp.h"

namespace kingdoms {
namespace {

constexpr Rect kPageArea{19, 49, 443, 253};
constexpr std::string_view kCloseUrl = "vantor:close";

}  // namespace

void WebPopUp::open(const Owner* owner, const std::string& url, Action onClose,
                    std::function<bool(const UrlEvent&)> onUrl) {
    addCover(kTransparent);
    ui->addImage("image/dialog/webpop.jpg", {.x = kContentCenter.x, .y = kContentCenter.y});
    Image* closeButton = ui->addImage("image/dialog/webpop_cancel.png", {.x = 452, .y = 30});
    closeButton->setName("closeWebButton");
    closeButton->onTap([this, closed = OwnedAction(owner, std::move(onClose))](const TouchEvent&) {
        container->removeSelf();
        stage.closeWebView();
        closed();
        return true;
    });
    show();

    const auto decide = [this, caller = Weak<const Owner>(owner),
                         onUrl = std::move(onUrl)](const UrlEvent& event) {
        // The handler may use its owner, so it is asked only while that owner lives. With a null
        // owner it is not asked at all, and the rule below applies.
        if (onUrl && caller) return onUrl(event);
        // Only the beginning is compared, so an address with something after kCloseUrl counts too.
        if (event.url.starts_with(kCloseUrl)) stage.closeWebView();
        return true;
    };
    stage.showWebView(*this, {.area = kPageArea, .url = url, .hasBackground = false, .onUrl = decide});
}

}  // namespace kingdoms
