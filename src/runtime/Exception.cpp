#include "runtime/Exception.h"

#include <algorithm>
#include <array>

#include "runtime/Client.h"
#include "runtime/I18n.h"
#include "runtime/Navigator.h"

namespace kingdoms {
namespace {

constexpr int kCodesPerReply = 1000;
constexpr std::array kStandaloneCodes{111, 112};
/// For these the server words the message itself.
constexpr std::array kServerWordedCodes{304'007, 904'003};
/// A refusal that fits no code; like any code without a text, it shows the general one.
constexpr std::int64_t kUnknownCode = -1;

}  // namespace

std::int64_t Exception::codeOf(const ReplyEvent& event) {
    if (event.value["ret"].asNumber() <= 0) return 0;
    const std::optional<int> ret = event.value["ret"].toInt();
    if (!ret || *ret >= kCodesPerReply) return kUnknownCode;
    if (std::ranges::count(kStandaloneCodes, *ret) > 0) return *ret;
    return std::int64_t{events::replyNumber(event.name)} * kCodesPerReply + *ret;
}

bool Exception::throw_(const ReplyEvent& event) {
    const std::int64_t code = codeOf(event);
    if (code == 0) return false;

    // The server's wording belongs to its own reply: kept for later ones, it would tell of another refusal.
    const Value message = event.value["exception"]["message"];
    std::string text = lang(code);
    if (std::ranges::count(kServerWordedCodes, code) > 0 && message.isText()) {
        text = message.asText();
        text.resize(std::min(text.size(), text.find('_')));
    }
    client_.navigator.openWindowError(text);
    return true;
}

std::string Exception::lang(std::int64_t code) const {
    const std::string key = "exception_" + std::to_string(code);
    return client_.i18n._(client_.i18n.has(key) ? key : "exception_0");
}

}  // namespace kingdoms
