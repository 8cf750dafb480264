#pragma once

#include <map>
#include <string>

#include "standin/Area.h"

namespace kingdoms::standin {

/// The chat's channels: the world, each kingdom, each alliance, and the system's own lines.
class ChatArea final : public Area {
public:
    static constexpr int kWorldChannel = 2;

    explicit ChatArea(World& home);

    /// The channels that the player hears and may speak in, the world's first.
    static std::vector<int> channelsOf(const Player& player);
    static Value systemLine(const std::string& message);

    /// Pushes a line to everyone else in the channel, and returns it.
    Value say(const Player& speaker, int channel, const std::string& message);

private:
    Value chat(Player& player, const Value& params);

    std::map<int, Seconds> silentUntil_;  ///< by user id
};

}  // namespace kingdoms::standin
