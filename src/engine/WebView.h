#pragma once

#include <filesystem>

#include "engine/Group.h"
#include "platform/HtmlPage.h"

namespace kingdoms {

struct UrlEvent {
    std::string url;
    /// Set when this reports a page that failed to load.
    std::optional<int> errorCode;
};

struct WebOptions {
    Rect area;
    /// An http or https address or, with `baseFolder`, the name of a file in that folder.
    std::string url;
    std::filesystem::path baseFolder;
    bool hasBackground = true;
    /// Opens the page scrolled to its end.
    bool scrollToEnd = false;
    /// Hears every address before it is loaded and says whether it may be. Only web addresses ever
    /// are; a local page's link to "javascript:act(N)" arrives as "vantor:N".
    std::function<bool(const UrlEvent&)> onUrl;
};

/// A web page on the native layer, scrolled by drag and wheel. Show one with Stage::showWebView.
/// It runs no script. A remote page loads no local file; a local page loads only from its folder.
class WebView : public Group {
public:
    WebView(Stage& stage, WebOptions options);

    const std::string& url() const { return url_; }
    /// The page's text, with bounds in content coordinates.
    std::vector<platform::HtmlPage::Word> words() const;
    void scrollBy(double distance);
    bool isScrolledToEnd() const { return scroll_ >= scrollRange(); }

    Rect localBounds() const override { return {{}, options_.area.size()}; }

protected:
    void paint(Painter& painter) override;

private:
    friend class Stage;

    void open();
    bool ask(const UrlEvent& event);
    void follow(const std::string& link);
    void loadRemote(const std::string& url);
    void fail(const std::string& url, int errorCode);
    void show(std::string_view html);
    void loadPicture(const std::string& address);
    void setPicture(const std::string& address, std::string_view bytes);
    bool handleTouch(const TouchEvent& event);
    double scrollRange() const;

    WebOptions options_;
    std::string url_;
    bool local_ = false;
    std::unique_ptr<platform::HtmlPage> page_;
    /// Owns the requests of the page being loaded; a new page ends them.
    std::unique_ptr<Owner> visit_;
    double scroll_ = 0;
    std::optional<double> dragY_;
    std::shared_ptr<platform::Texture> texture_;
    platform::PixelSize textureSize_;
    double textureScale_ = 0;
};

}  // namespace kingdoms
