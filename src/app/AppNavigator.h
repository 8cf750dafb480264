#pragma once

#include <string_view>

#include "runtime/Navigator.h"

namespace kingdoms {

class Client;

/// The game's own screens and windows. Each area's operations are in a file of their own in app/routes.
class AppNavigator : public Navigator {
public:
    explicit AppNavigator(Client& client) : client_(client) {}

    // Dialogs, for the layers below the toolkit
    void newAlert(const std::string& message) override;
    void newConfirm(const Owner& owner, const std::string& message, Action onOk, Action onCancel) override;
    void popUpTip(const std::string& text) override;
    void openWindowError(const std::string& message) override;

    // Entry and city
    SceneBase* sceneFirst() override;
    SceneBase* sceneMain(bool showNews) override;
    SceneBase* cityHallUI(int tab, Action fun) override;
    void openWindowSys(SceneBase* oldScene) override;

    // Heroes and gear
    SceneBase* sceneHero(int tab) override;
    SceneBase* sceneGear(int tab) override;
    SceneBase* sceneArmoryDetail(int emporiumId) override;

    // Battles
    SceneBase* sceneSinglePVE(const std::string& hash, Action fun) override;
    SceneBase* sceneTutorialBattle(const Value& reply, Action fun) override;
    SceneBase* sceneBattlePVP(const std::string& hash, Action fun, bool showWindow) override;
    SceneBase* sceneBattlefield(bool showName, bool showConquest) override;
    SceneBase* sceneTeamJoin() override;
    SceneBase* sceneBattlePVPArea() override;
    SceneBase* sceneBattlePVPMine() override;

    // World
    SceneBase* sceneWorld(bool useCache, bool ownerCity) override;
    SceneBase* sceneArea(std::optional<int> zoneId, std::optional<int> cityId) override;
    SceneBase* sceneMineWar() override;

    // Alliance, chat and mail
    SceneBase* sceneAlliance() override;
    SceneBase* sceneAllianceList() override;
    SceneBase* sceneChat(const std::string& link) override;
    SceneBase* sceneMailList(int tab) override;
    SceneBase* sceneComposeMail(const std::string& receiver, Action fun) override;

    // Tasks, activities and shop
    SceneBase* sceneTaskList() override;
    SceneBase* sceneBox(int tab) override;
    SceneBase* sceneActivity() override;
    SceneBase* sceneTurntable() override;
    void openWindowPrepaidSuccess() override;

private:
    Client& client_;
};

}  // namespace kingdoms
