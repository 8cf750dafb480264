#pragma once

#include "scenes/battle/rooms/WarRoom.h"

namespace kingdoms {

/// The waiting room of a war between two cities.
class SceneBattlePVPArea : public WarRoom {
public:
    using WarRoom::WarRoom;

    void init();

private:
    void Listener436(const ReplyEvent& event);
    void cheer(bool useGold) override;
    void Listener442(const ReplyEvent& event) { showCheer(event); }
    void Listener438(const ReplyEvent& event) { refresh(event); }
    void Listener446(const ReplyEvent& event);
};

}  // namespace kingdoms
