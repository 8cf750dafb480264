/*
 * Gathers the helpers that screens share: server time, text padding and wrapping, tag removal, and
 * small settings kept in the local database. Server time is not stored as such; setCurrTime()
 * keeps its difference from the local clock, and getCurrTime() adds that difference back, so time
 * runs on between server answers. The text helpers measure in bytes, except where they step
 * through whole UTF-8 characters to avoid splitting one.
 */
#include "runtime/Utils.h"

#include <fmt/core.h>

#include <ctime>

#include "base/log.h"
#include "base/numbers.h"
#include "base/utf8.h"
#include "runtime/DBHelper.h"
#include "runtime/SceneBase.h"

namespace kingdoms {
namespace {

constexpr Seconds kMinute = 60;
constexpr Seconds kHour = 3600;
/// The last second of the year 9999: a server that claims a later time, or one before 1970, is wrong.
constexpr Seconds kLatestServerTime = 253'402'300'799;
constexpr double kMinWrapWidth = 40;
/// The width that one byte is taken to need, as a share of the font size.
constexpr double kByteWidth = 0.4;

std::string padding(std::string_view text, int width, const Value& fill) {
    std::string result;
    // Adds one whole `fill` per missing byte: "7" at width 3 with fill 0 gets "00". Text already
    // wide enough gets nothing.
    for (auto length = std::ssize(text); length < width; ++length) result += fill.asText();
    return result;
}

bool isLatinLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool mayEndLine(char byte) {
    // Bytes above 127 belong to multi-byte characters. Scanning backwards from a letter meets such
    // a character's last byte first, so a break after it does not split the character.
    return byte == ' ' || static_cast<unsigned char>(byte) > 127;
}

/// How many bytes of `text`, which is not empty, go on its first line.
std::size_t firstLineLength(std::string_view text, std::size_t limit) {
    // Cut at a character's end, whatever its width: counting bytes in threes splits a two- or four-byte one.
    const std::size_t length = utf8::truncate(text, limit).size();
    // The first character alone exceeds the limit. It is taken whole, because a length of 0 would
    // keep wrappedText2() from advancing.
    if (length == 0) return utf8::next(text, 0);
    if (length == text.size() || !isLatinLetter(text[length - 1])) return length;
    // The cut may fall inside a Latin word, so it moves back behind the last break: "hello world"
    // at limit 8 is first cut to "hello wo", then to "hello ".
    for (std::size_t last = length - 1; last > 0; --last) {
        if (mayEndLine(text[last])) return last + 1;
    }
    // A word with no break before it is cut at the limit.
    return length;
}

}  // namespace

Seconds Utils::getCurrTime() const {
    return saturatingAdd(client_.stage.clock().now(), timeDifference_);
}

void Utils::setCurrTime(Seconds serverTime) {
    // A rejected time leaves the earlier difference in force.
    if (serverTime < 0 || serverTime > kLatestServerTime) {
        log::warning(fmt::format("serverTime {} ignored: no time of this world", serverTime));
        return;
    }
    timeDifference_ = serverTime - client_.stage.clock().now();
}

Seconds Utils::secondsUntil(const Value& serverTime) const {
    // Positive for a time still to come, negative for one gone by, and held within the range of
    // int.
    return saturate<int>(serverTime.asNumber() - static_cast<double>(getCurrTime()));
}

std::string Utils::formatSecond(Seconds seconds) {
    // A time that has passed shows as none left, not as "-1:59:55".
    seconds = std::max<Seconds>(seconds, 0);
    // Hours are not wrapped into days: 90061 seconds give "25:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string Utils::secondToString(std::optional<Seconds> time, bool addOffset) const {
    const std::time_t instant = saturatingAdd(time.value_or(getCurrTime()), addOffset ? timeDifference_ : 0);
    std::tm local{};
    if (!localtime_r(&instant, &local)) return {};
    // std::tm counts years from 1900 and months from 0.
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string Utils::hourAndMinute(Seconds time) {
    const std::time_t instant = time;
    std::tm local{};
    // The hour is not padded, so five past nine is "9:05".
    return localtime_r(&instant, &local) ? fmt::format("{}:{:02}", local.tm_hour, local.tm_min) : "";
}

std::string Utils::stringleftPad(const Value& value, int width, const Value& fill) {
    const std::string text = value.asText();
    return padding(text, width, fill) + text;
}

std::string Utils::stringRightPad(const Value& value, int width, const Value& fill) {
    const std::string text = value.asText();
    return text + padding(text, width, fill);
}

std::vector<std::string> Utils::explode(std::string_view separator, std::string_view text) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 each time without shortening the text, and the loop
    // would not end.
    if (separator.empty()) return pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest after the last separator is a piece even when empty: "a,,b" split at "," gives "a",
    // "" and "b", and an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Utils::wrappedText2(std::string_view text, double width, double fontSize) {
    // Width 100 at font size 10 gives 100 / (10 * 0.4) = 25 bytes, hence a limit of 26 below. The
    // floor on the font size also rules out a division by zero.
    const double budget = std::max(width, kMinWrapWidth) / (std::max(fontSize, 1.0) * kByteWidth);
    const std::size_t limit = std::size_t{saturate<std::uint32_t>(budget)} + 1;
    std::vector<std::string> lines;
    for (const std::string& piece : explode("\n", text)) {
        // Each turn removes exactly the line just added. An empty piece adds no line, so "a\n\nb"
        // yields two lines.
        for (std::string_view rest = piece; !rest.empty(); rest.remove_prefix(lines.back().size())) {
            lines.emplace_back(rest.substr(0, firstLineLength(rest, limit)));
        }
    }
    return lines;
}

std::string Utils::cutTheWord(std::string_view text, int count, bool addDots) {
    std::size_t end = 0;
    // Counts characters, not bytes; a count of 0 or less takes none.
    for (int taken = 0; taken < count && end < text.size(); ++taken) end = utf8::next(text, end);
    // Dots appear only if something was left out: "abc" cut to 2 becomes "ab...", cut to 3 stays
    // "abc".
    return std::string(text.substr(0, end)) + (addDots && end < text.size() ? "..." : "");
}

int Utils::wlen(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string Utils::removeTags(std::string_view text) {
    std::string plain;
    while (true) {
        const std::size_t open = text.find('<');
        // The search starts at the "<", so a ">" before it counts as text. If either is missing,
        // the rest is kept unchanged: "a<b>c" gives "ac", "a<b" stays whole.
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) return plain.append(text);
        plain.append(text.substr(0, open));
        text.remove_prefix(close + 1);
    }
}

Point Utils::getCenterPosition(const Node& node, bool withPosition) {
    // Without the position the result is relative to the node itself.
    return Point{node.width() / 2, node.height() / 2} + (withPosition ? node.position() : Point{});
}

void Utils::setSysValue(std::string_view name, std::string_view value) {
    client_.dbHelper.add(DBHelper::TABLE_SYS, {{"name", name}, {"value", value}});
}

std::string Utils::getSysValue(std::string_view name) const {
    return client_.dbHelper.fetchTable(DBHelper::TABLE_SYS, {{"name", name}})["value"].asText();
}

void Utils::setAccountDefault(const Value& conditions) {
    DBHelper& dbHelper = client_.dbHelper;
    dbHelper.atomically([&] {
        // The old mark is cleared before the new one is set; the reverse order would wipe both.
        // The two updates form one unit, as no account is the default between them.
        dbHelper.update(DBHelper::TABLE_USER, {{"isDefault", 1}}, {{"isDefault", 0}});
        dbHelper.update(DBHelper::TABLE_USER, conditions, {{"isDefault", 1}});
    });
}

void Utils::removeEventListener(std::string_view name, Owner& listener) const {
    // A screen also records the name as handled, which its isBlank() relies on; unlistening on the
    // bus alone would skip that.
    if (auto* screen = dynamic_cast<SceneBase*>(&listener)) return screen->stopListening(name);
    client_.stage.bus().unlisten(name, listener);
}

}  // namespace kingdoms
