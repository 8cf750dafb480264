#pragma once

#include "standin/Area.h"

namespace kingdoms::standin {

/// Alliances, chat and mail.
class SocialArea final : public Area {
public:
    explicit SocialArea(World& home);

    void onNewPlayer(Player& player) override;

private:
    Value checkNewMail(Player& player);
};

}  // namespace kingdoms::standin
