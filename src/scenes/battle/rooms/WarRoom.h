#pragma once

#include "scenes/battle/rooms/CheerPanel.h"
#include "ui/Screen.h"

namespace kingdoms {

/// Where a player waits for a war to begin: both sides drawn up, the time left, and the cheers.
class WarRoom : public Screen {
public:
    using Screen::Screen;

protected:
    enum Camp { CAMP_ATTACKER, CAMP_DEFENDER };

    /// What the two rooms word or keep differently.
    struct Kind {
        std::string_view countKey;
        std::string_view countdownKey;
        std::string_view cheerKey;
        int cooldown = 0;
    };

    /// The field, the empty panel and the way out.
    void addScenery();
    /// `member` is the player's own record among the members of `info`.
    void showRoom(const Value& info, const Value& member, const Kind& kind);
    /// The player's record in a list of members; absent when it is not there.
    Value findPlayer(const Value& members) const;

    virtual void cheer(bool useGold) = 0;
    void showCheer(const ReplyEvent& event);
    void refresh(const ReplyEvent& event);
    /// Plays the battle of a war-start push. When it is over, `next` makes the screen to go on to.
    void playBattle(const Value& push, std::function<SceneBase*(Navigator&)> next);

private:
    struct Side {
        Weak<Label> count;
        Group* formation = nullptr;
        /// How many points hold an icon.
        std::size_t drawn = 0;
    };

    void addSideRow(Camp camp, const Value& name);
    void addCountdown(std::string_view captionKey, Seconds startTime);
    void showMembers(const Value& members, Camp camp, std::string_view countKey);
    void initFormation(const Value& members, Camp camp);

    std::array<Side, 2> sides_;
    Weak<CheerPanel> cheerPanel_;
};

}  // namespace kingdoms
