#pragma once

#include "scenes/battle/rooms/WarRoom.h"

namespace kingdoms {

/// The waiting room of a war over a farm.
class SceneBattlePVPMine : public WarRoom {
public:
    using WarRoom::WarRoom;

    void init();

private:
    void Listener424(const ReplyEvent& event);
    void cheer(bool useGold) override;
    void Listener430(const ReplyEvent& event) { showCheer(event); }
    void Listener426(const ReplyEvent& event) { refresh(event); }
    void Listener434(const ReplyEvent& event);
};

}  // namespace kingdoms
