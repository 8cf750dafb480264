#pragma once

#include <map>
#include <optional>
#include <string>

#include "standin/Area.h"

namespace kingdoms::standin {

/// What the simulated players and the heralds do unasked, for every player who is online: chat lines,
/// notices, letters and raids. None of it costs the player anything.
class CrowdArea final : public Area {
public:
    using Area::Area;

    /// The crowd is silent until this is called. Its links lead to that web page.
    void wake(std::string newsUrl) { newsUrl_ = std::move(newsUrl); }

    void onLogout(Player& player) override { visits_.erase(player.id()); }
    void onTick() override;

private:
    /// When the next of each is due.
    struct Visit {
        Seconds greeting = 0;
        Seconds line = 0;
        Seconds notice = 0;
    };

    void entertain(Player& player);
    /// A simulated player of the channel; null when there is none.
    const Player* someoneIn(int channel);
    const Player& someone();
    const Player& rivalOf(const Player& player);

    void greet(const Player& player);
    void chatter(int channel);
    std::string gearLink(const Player& owner);
    std::string battleLink(const Player& attacker);
    void announce(const Player& player);

    void fillMailbox(Player& player);
    void raid(Player& player);
    void teamRaid(Player& player);
    std::string newsAnchor(std::string_view caption) const;

    std::optional<std::string> newsUrl_;
    std::map<int, Visit> visits_;  ///< by user id
};

}  // namespace kingdoms::standin
