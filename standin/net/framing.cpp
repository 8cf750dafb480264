/*
 * Translates between the raw byte stream and whole messages, in both directions. Each frame starts
 * with a two-byte length that does not count itself. Inside a request come an operation number and
 * then fields, each with a length word of its own, while a reply frame carries one flag byte and
 * its body.
 */
#include "standin/net/framing.h"

#include "base/compression.h"

namespace kingdoms::standin {
namespace {

constexpr std::size_t kWord = 2;

// Low enough for a login alone to bring all three encodings.
constexpr std::size_t kLongestPlain = 512;
constexpr std::size_t kLongestCompressed = 2048;
constexpr std::size_t kFragmentSize = 1024;

enum class Flag : char { Plain = 0, Compressed = 1, Fragment = 2, LastFragment = 4 };

std::size_t readWord(std::string_view bytes) {
    // High byte first: 0x01 0xF4 is 500. Without the unsigned casts, a byte from 0x80 up could
    // turn negative and spoil the sum. The caller makes sure that two bytes are there.
    return static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
}

/// Takes a length word and that many bytes off the front.
std::optional<std::string_view> takeCounted(std::string_view& bytes) {
    // The first test protects `readWord` from a view that is too short. On failure the view stays
    // untouched, so an incomplete frame can be tried again later.
    if (bytes.size() < kWord || bytes.size() < kWord + readWord(bytes)) return std::nullopt;
    const std::string_view content = bytes.substr(kWord, readWord(bytes));
    bytes.remove_prefix(kWord + content.size());
    return content;
}

Request decode(std::string_view frame) {
    Request request{.op = static_cast<int>(readWord(frame))};
    frame.remove_prefix(kWord);
    while (const auto field = takeCounted(frame)) request.fields.emplace_back(*field);
    // `params` is filled just when a lone field parses as an object; otherwise the raw fields are
    // what there is.
    if (request.fields.size() == 1) {
        const auto params = Value::parse(request.fields.front());
        if (params && params->isObject()) request.params = *params;
    }
    return request;
}

std::string frame(Flag flag, std::string_view body) {
    // Counts the flag too: a body of 500 bytes gives 501, sent as 0x01 0xF5.
    const std::size_t length = 1 + body.size();
    std::string bytes{static_cast<char>(length >> 8), static_cast<char>(length & 0xff),
                      static_cast<char>(flag)};
    return bytes.append(body);
}

}  // namespace

std::optional<Request> takeRequest(std::string& received) {
    std::string_view rest = received;
    std::optional<Request> request;
    while (!request) {
        const auto content = takeCounted(rest);
        if (!content) break;
        if (content->size() >= kWord) request = decode(*content);
    }
    // Drops the frames that were used or skipped and keeps an unfinished one for the next call.
    received.erase(0, received.size() - rest.size());
    return request;
}

std::string encodeReply(std::string_view json) {
    if (json.size() <= kLongestPlain) return frame(Flag::Plain, json);
    if (json.size() <= kLongestCompressed) return frame(Flag::Compressed, compression::deflate(json));
    std::string frames;
    // The strict comparison leaves 1 to 1024 bytes for the last fragment: 2500 bytes go out as
    // 1024, 1024 and 452.
    for (; json.size() > kFragmentSize; json.remove_prefix(kFragmentSize)) {
        frames += frame(Flag::Fragment, json.substr(0, kFragmentSize));
    }
    return frames + frame(Flag::LastFragment, json);
}

}  // namespace kingdoms::standin
