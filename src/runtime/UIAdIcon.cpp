/*
 * Fetches the advert record over HTTP, hands it to the banner, the event bus and the model, then
 * downloads the picture and shows it. The network steps are static and carry the client with a
 * weak banner, so an answer still updates the model after the banner is gone. Their callbacks are
 * guarded by the client, not by the banner.
 */
#include "runtime/UIAdIcon.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/strings.h"
#include "runtime/DBHelper.h"
#include "runtime/I18n.h"
#include "runtime/Services.h"

namespace kingdoms {
namespace {

// Counts the repeats after the first request, so 2 allows three requests in all.
constexpr int kRetries = 2;
constexpr Size kBannerSize{kContentWidth, 50};
constexpr const char* kImageFile = "ad.png";

// The passport arrives already encoded, which lets the caller pass a mask for the log line.
std::string adInfoUrl(const Client& client, const std::string& encodedPassport) {
    return client.i18n._("sys_getAd_url", {{"gameName", encodeUrl(GAMENAME)},
                                           {"gameVersion", encodeUrl(GAMEVERSION)},
                                           {"deviceid", encodeUrl(client.stage.device().id)},
                                           {"activeuser", encodedPassport},
                                           {"appid", encodeUrl(APPID)}});
}

/// The record leaves the scheme out. Empty when there is no address, or no sound one.
std::string withScheme(const Value& address) {
    const std::string url = "http://" + address.asText();
    // Emptiness is tested on the record's own text, since `url` holds at least the scheme.
    return !address.asText().empty() && isWebUrl(url) ? url : "";
}

}  // namespace

UIAdIcon::UIAdIcon(Stage& stage, Client& client) : Group(stage), client_(client) {
    onTouch([this](const TouchEvent& event) {
        // Only the end of a touch opens the link, though every phase returns true.
        if (event.phase == Phase::Ended) openLink();
        return true;
    });
}

void UIAdIcon::loadAdInfo() {
    request(client_, this, kRetries);
}

void UIAdIcon::request(Client& client, const Weak<UIAdIcon>& banner, int retries) {
    const Value account = client.dbHelper.fetchTable(DBHelper::TABLE_USER, {{"isDefault", 1}}, "passport");
    // A guest's password derives from the passport, so the log does not get it.
    log::info(adInfoUrl(client, "***"));
    const auto done = [&client, banner, retries](const platform::HttpResponse& response) {
        // Status 0 means that no answer came. Any other status, an HTTP error included, goes to
        // takeAnswer() and is not retried.
        if (response.status != 0) {
            takeAnswer(client, banner, response.body);
        } else if (retries > 0) {
            log::warning("Network error!");
            // Each attempt passes on one retry fewer (2, 1, 0) and reads the default account anew.
            request(client, banner, retries - 1);
        }
    };
    client.stage.platform().network->request(
        {.url = adInfoUrl(client, encodeUrl(account["passport"].asText()))}, client.guard(done));
}

void UIAdIcon::takeAnswer(Client& client, const Weak<UIAdIcon>& banner, const std::string& text) {
    log::info(fmt::format("RESPONSE : {}", escapeControls(text)));
    const Value record = Value::parse(text).value_or(Value());
    // An answer that does not parse to an object changes nothing: no event, no download, and the
    // model keeps its values.
    if (!record.isObject()) return;

    if (banner) banner->adData_ = record;
    client.stage.bus().dispatch(events::kAdDataUpdate, {{"data", record}});
    if (const std::string url = withScheme(record["adurl"]); !url.empty()) download(client, banner, url);
    const std::string updateUrl = record["updateurl"].asText();
    // Each accepted record replaces this address, and one without a valid address clears it.
    // AdReport below differs: it keeps its old value when the record has no report.
    client.model.updateUrl = isWebUrl(updateUrl) ? updateUrl : "";
    if (record.has("report")) client.model.AdReport = record["report"];
}

void UIAdIcon::download(Client& client, const Weak<UIAdIcon>& banner, const std::string& url) {
    const auto done = [banner](const platform::HttpResponse& response) {
        // After a failed download the banner keeps whatever it showed before.
        if (!response.ok()) {
            log::warning("DOWNLOAD IMAGE ERROR");
        } else if (banner) {
            banner->showImage();
        }
    };
    // The file name is fixed, so a new download takes the place of the last one, and showImage()
    // reads that same path.
    client.stage.platform().network->request(
        {.url = url, .saveAs = client.stage.device().documents / kImageFile}, client.guard(done));
}

void UIAdIcon::showImage() {
    // Clears the earlier picture, so that repeated calls do not stack images.
    removeChildren();
    auto* image = add<Image>(std::make_shared<Picture>(kImageFile, stage().device().documents / kImageFile));
    image->setSize(kBannerSize);
    // The position is the image's middle: at a height of 50 it lies 25 above the bottom edge.
    image->setPosition(kContentCenter.x, kContentHeight - kBannerSize.height / 2);
}

void UIAdIcon::openLink() const {
    // Without a usable "adlink" a tap does nothing.
    if (const std::string url = withScheme(adData_["adlink"]); !url.empty())
        stage().platform().device->openUrl(url);
}

}  // namespace kingdoms
