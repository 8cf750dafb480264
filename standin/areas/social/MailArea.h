#pragma once

#include <string>

#include "standin/Area.h"

namespace kingdoms::standin {

/// The mailbox, letters between players, and the answers of simulated ones.
class MailArea final : public Area {
public:
    explicit MailArea(World& home);

    void onNewPlayer(Player& player) override;
    void onTick() override;

    void postLetter(const Player& sender, Player& receiver, std::string title, std::string content);
    void postAllianceMail(const Player& sender, Player& receiver, std::string title, std::string content);

    /// For the body of a report: the foe's name in brackets, which captions a shared link, and the mark that
    /// leads to the foe's city.
    static std::string mention(const Player& foe);

private:
    Value checkNew(Player& player);
    Value list(Player& player, const Value& params);
    Value remove(Player& player, const Value& params);
    Value mark(Player& player, const Value& params);
    Value send(Player& player, const Value& params);
    Value locate(Player& player, const Value& params);
};

}  // namespace kingdoms::standin
