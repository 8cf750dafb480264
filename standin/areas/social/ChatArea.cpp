/*
 * Delivers chat lines to the online players who belong to a channel. Membership is not stored but
 * worked out from the player's kingdom and alliance at each use, so a change of either takes
 * effect with the next line. A player's line passes the checks in chat before say pushes it;
 * simulated speakers call say directly and skip them.
 */
#include "standin/areas/social/ChatArea.h"

#include <algorithm>

#include "base/strings.h"

namespace kingdoms::standin {
namespace {

constexpr int kSystemChannel = 1;
constexpr Seconds kPauseBetweenLines = 2;
/// In bytes; a link to a gear takes about 300.
constexpr std::size_t kLongestLine = 900;

bool isIn(const Player& player, int channel) {
    return std::ranges::count(ChatArea::channelsOf(player), channel) > 0;
}

}  // namespace

ChatArea::ChatArea(World& home) : Area(home) {
    on(protocol::C_CHAT, &ChatArea::chat);
}

std::vector<int> ChatArea::channelsOf(const Player& player) {
    std::vector channels{kWorldChannel};
    // Kingdom 3 speaks in 305 and alliance 12 in 1207. CrowdArea tells the two kinds apart by the
    // last two digits.
    if (player.user.countryId != 0) channels.push_back(player.user.countryId * 100 + 5);
    if (player.user.allianceId != 0) channels.push_back(player.user.allianceId * 100 + 7);
    return channels;
}

Value ChatArea::systemLine(const std::string& message) {
    return {{"type", kSystemChannel}, {"msg", message}};
}

Value ChatArea::say(const Player& speaker, int channel, const std::string& message) {
    Value line{{"type", channel}, {"name", speaker.user.name}, {"msg", message}};
    for (const Player* listener : world.onlinePlayers()) {
        // The speaker is left out because the returned line is already their copy.
        if (listener != &speaker && isIn(*listener, channel)) world.push(*listener, protocol::S_CHAT, line);
    }
    return line;
}

/// The reply is the speaker's own copy of the line. A client reads no `ret` in it, so a refusal is a line
/// too.
Value ChatArea::chat(Player& player, const Value& params) {
    const int channel = params["channel"].asInt();
    const std::string message = params["message"].asText();
    if (!isIn(player, channel)) return systemLine("ท่านไม่ได้อยู่ในช่องสนทนานี้");
    if (trim(message).empty()) return systemLine("กรุณาพิมพ์ข้อความก่อนส่ง");
    if (message.size() > kLongestLine) return systemLine("ข้อความยาวเกินไป");

    // A first line finds a fresh entry of 0 and passes. Lines refused above do not start the
    // pause.
    Seconds& silentUntil = silentUntil_[player.id()];
    // A line sent too soon is dropped with an empty message, and does not lengthen the pause.
    if (world.now() < silentUntil) return {{"type", channel}, {"msg", ""}};
    silentUntil = world.now() + kPauseBetweenLines;
    world.record(player, Deed::Chat);
    return say(player, channel, message);
}

}  // namespace kingdoms::standin
