#pragma once

#include "ui/Screen.h"

namespace kingdoms {

struct BattlefieldOptions {
    /// The player's latest campaign unless given.
    std::optional<int> campaignId;
    /// Announces the campaign and how much of it is done.
    bool showName = false;
    /// Celebrates over the conquered armies.
    bool playAnimation = false;
};

/// The map of one campaign: its armies along their road, and a bar that leads to the other campaigns.
class SceneBattlefield : public Screen {
public:
    using Screen::Screen;

    void init(const BattlefieldOptions& options = {});

    /// Changes from `from` to the latest campaign, where the player left it.
    static void returnFrom(Screen& from);

private:
    void request(int campaignId);
    void Listener502(const ReplyEvent& event);
    void redrawCampaign(const data::Campaign* campaign, const Value& armies);
    void addArmy(Group* map, const data::Army& army);
    void redrawBar(const Value& reply);
    bool addNeighbour(const Value& campaignId, double x);
    Group* addPortrait(const data::Campaign& campaign, Point center, bool isCurrent);
    void addRefreshLine();
    void showGuides();

    void toBattleInfo(const data::Army& army, const TouchEvent& event);
    void toBattleTeamInfo(const data::Army& army, const TouchEvent& event);
    void changeSavingView(SceneBase* next, const TouchEvent& event);
    void toReturn();

    /// The campaign on show, and the one last asked for.
    std::optional<int> shownId_;
    int campaignId_ = 1;
    bool showName_ = false;
    bool playAnimation_ = false;
    Group* currentCampaignUI_ = nullptr;
    Group* barGroup_ = nullptr;
};

}  // namespace kingdoms
