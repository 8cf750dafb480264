#include "runtime/Exception.h"

#include <algorithm>
#include <array>

#include "runtime/Client.h"
#include "runtime/I18n.h"
#include "runtime/Navigator.h"

namespace kingdoms {
namespace {

constexpr int kCodesPerReply = 1000;
/// Of these, only the first has a text of its own.
constexpr std::array kStandaloneCodes{111, 112};
/// For these the server words the message itself.
constexpr std::array kServerWordedCodes{304'007, 904'003};
/// A refusal that fits no code; like any code without a text, it shows the general one.
constexpr std::int64_t kUnknownCode = -1;

/// The refusals that have a text of their own: a reply number and a run of its `ret` values. Other keys
/// of the form "exception_" and a number are not errors (450005 is a confirm).
struct Refusals {
    int reply;
    int first;
    int last;
};
constexpr Refusals kRefusals[] = {
    {202, 1, 1},   {204, 1, 4},   {206, 1, 4},  {212, 1, 3},   {214, 1, 1},  {220, 1, 3},  {304, 1, 8},
    {306, 1, 4},   {308, 1, 5},   {310, 1, 3},  {312, 1, 3},   {320, 1, 2},  {322, 1, 3},  {326, 1, 1},
    {328, 1, 1},   {330, 1, 2},   {332, 1, 1},  {336, 1, 3},   {338, 1, 7},  {350, 1, 2},  {352, 1, 3},
    {354, 1, 2},   {356, 1, 3},   {402, 1, 1},  {406, 1, 1},   {408, 1, 8},  {410, 1, 9},  {412, 1, 2},
    {414, 1, 2},   {416, 1, 5},   {418, 1, 3},  {424, 1, 5},   {428, 1, 1},  {430, 1, 6},  {436, 1, 7},
    {440, 1, 1},   {442, 1, 6},   {448, 1, 4},  {450, 1, 4},   {502, 1, 1},  {504, 1, 1},  {508, 1, 10},
    {602, 1, 1},   {604, 1, 1},   {606, 1, 1},  {608, 1, 8},   {610, 1, 8},  {612, 1, 2},  {614, 1, 2},
    {616, 1, 2},   {618, 1, 9},   {620, 1, 2},  {624, 1, 10},  {626, 1, 1},  {904, 1, 9},  {906, 1, 1},
    {908, 1, 6},   {910, 1, 4},   {912, 1, 7},  {914, 1, 3},   {916, 1, 1},  {918, 1, 1},  {920, 1, 11},
    {1002, 1, 10}, {1006, 1, 7},  {1008, 1, 4}, {1010, 1, 4},  {1012, 1, 4}, {1016, 1, 3}, {1020, 1, 1},
    {1022, 1, 4},  {1022, 7, 7},  {1024, 1, 6}, {1026, 1, 3},  {1028, 1, 1}, {1030, 1, 5}, {1104, 1, 8},
    {1106, 1, 9},  {1108, 1, 5},  {1110, 1, 3}, {1112, 1, 1},  {1116, 1, 5}, {1118, 1, 5}, {1120, 1, 2},
    {1122, 1, 2},  {1126, 1, 9},  {1128, 1, 4}, {1130, 1, 3},  {1134, 1, 7}, {1136, 1, 4}, {1138, 1, 2},
    {1140, 1, 3},  {1154, 1, 3},  {1156, 1, 2}, {1160, 1, 1},  {1202, 1, 8}, {1204, 1, 5}, {1204, 103, 103},
    {1206, 1, 4},  {1208, 1, 4},  {1210, 1, 2}, {1212, 1, 3},  {1214, 1, 3}, {1216, 1, 7}, {1220, 1, 3},
    {1220, 5, 5},  {1220, 7, 9},  {1222, 1, 1}, {1224, 1, 1},  {1226, 1, 1}, {1228, 1, 5}, {1230, 1, 3},
    {1232, 1, 4},  {1234, 1, 1},  {1236, 1, 3}, {1238, 1, 3},  {1240, 1, 1}, {1242, 1, 1}, {1244, 1, 4},
    {1246, 1, 1},  {1248, 1, 3},  {1252, 1, 4}, {1254, 1, 1},  {1256, 1, 2}, {1260, 1, 1}, {1310, 1, 6},
    {1314, 1, 4},  {1316, 1, 6},  {1318, 1, 2}, {1320, 1, 2},  {1322, 1, 3}, {1324, 1, 1}, {1326, 1, 4},
    {1332, 1, 3},  {1604, 1, 5},  {1606, 1, 5}, {1608, 1, 3},  {1702, 1, 1}, {1704, 1, 2}, {1706, 1, 3},
    {1708, 1, 1},  {1710, 1, 12}, {1712, 1, 1}, {1802, 1, 4},  {1804, 1, 4}, {1806, 1, 4}, {1808, 1, 10},
    {1814, 1, 6},  {1816, 1, 4},  {1818, 1, 1}, {1818, 3, 10}, {1820, 1, 6}, {1822, 1, 6}, {1824, 1, 1},
    {1836, 1, 1},  {1902, 1, 1},  {1904, 1, 1}, {1906, 1, 2},  {1908, 1, 1}, {1910, 1, 1}, {1912, 1, 2},
    {1914, 1, 1},  {1916, 1, 2},  {1918, 1, 1}, {1920, 1, 1},  {1922, 1, 2}, {2404, 1, 4}, {2406, 1, 4},
    {2502, 1, 4}};

bool hasText(std::int64_t code) {
    if (code == 0 || code == kStandaloneCodes[0]) return true;
    const std::int64_t reply = code / kCodesPerReply;
    const std::int64_t ret = code % kCodesPerReply;
    return std::ranges::any_of(kRefusals, [&](const Refusals& row) {
        return row.reply == reply && ret >= row.first && ret <= row.last;
    });
}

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
    return client_.i18n._("exception_" + std::to_string(hasText(code) ? code : 0));
}

}  // namespace kingdoms
