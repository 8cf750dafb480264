#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "engine/Scheduler.h"

namespace kingdoms {

class SceneBase;

/// How one folder reaches the screens and windows of another without including them.
///
/// A `scene…` operation makes and initialises a screen; the caller hands it to `LibScene`, which
/// ignores a null one:
///
///     libScene.changeInterface(this, navigator.sceneMailList(3), {.hidden = true});
///
/// A return action `fun` runs when its opener is long gone, so it must not capture that screen.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Dialogs, for the layers below the toolkit
    virtual void newAlert(const std::string& message) = 0;
    /// The actions end with `owner`; the dialog stays until it is answered.
    virtual void newConfirm(const Owner& owner, const std::string& message, Action onOk,
                            Action onCancel = {}) = 0;
    virtual void popUpTip(const std::string& text) = 0;
    virtual void openWindowError(const std::string& message) = 0;

    // Entry and city
    virtual SceneBase* sceneFirst() = 0;
    virtual SceneBase* sceneMain(bool showNews = false) = 0;
    /// Tab 1 is taxes, 2 subjects, 3 title.
    virtual SceneBase* cityHallUI(int tab, Action fun = {}) = 0;
    virtual void openWindowSys(SceneBase* oldScene) = 0;

    // Heroes and gear
    /// Tab 1 is heroes, 4 research.
    virtual SceneBase* sceneHero(int tab = 1) = 0;
    /// Tab 1 is own gear, 2 the armory, 3 scouts.
    virtual SceneBase* sceneGear(int tab = 1) = 0;
    /// The purchase screen of a row of `emporiums`.
    virtual SceneBase* sceneArmoryDetail(int emporiumId) = 0;

    // Battles
    virtual SceneBase* sceneSinglePVE(const std::string& hash, Action fun = {}) = 0;
    /// A single playback of a report reply that is already at hand.
    virtual SceneBase* sceneTutorialBattle(const Value& reply, Action fun) = 0;
    virtual SceneBase* sceneBattlePVP(const std::string& hash, Action fun = {}, bool showWindow = true) = 0;
    /// The map of the player's latest campaign. `showConquest` celebrates an army just beaten.
    virtual SceneBase* sceneBattlefield(bool showName = false, bool showConquest = false) = 0;
    virtual SceneBase* sceneTeamJoin() = 0;
    virtual SceneBase* sceneBattlePVPArea() = 0;
    virtual SceneBase* sceneBattlePVPMine() = 0;

    // World
    virtual SceneBase* sceneWorld(bool useCache = true, bool ownerCity = true) = 0;
    virtual SceneBase* sceneArea(std::optional<int> zoneId, std::optional<int> cityId) = 0;
    virtual SceneBase* sceneMineWar() = 0;

    // Alliance, chat and mail
    virtual SceneBase* sceneAlliance() = 0;
    virtual SceneBase* sceneAllianceList() = 0;
    /// A link, if given, is sent to the world channel.
    virtual SceneBase* sceneChat(const std::string& link = {}) = 0;
    /// Tab 1 is player mail, 2 reports, 3 system mail.
    virtual SceneBase* sceneMailList(int tab) = 0;
    virtual SceneBase* sceneComposeMail(const std::string& receiver, Action fun) = 0;

    // Tasks, activities and shop
    virtual SceneBase* sceneTaskList() = 0;
    /// Tab 1 is the emporium.
    virtual SceneBase* sceneBox(int tab = 1) = 0;
    virtual SceneBase* sceneActivity() = 0;
    virtual SceneBase* sceneTurntable() = 0;
    virtual void openWindowPrepaidSuccess() = 0;
};

}  // namespace kingdoms
