/*
 * Shows one farm of the world map and lets the player harvest it, declare war over it or abandon
 * it. Name, output and alliance come from the record passed in; a detail request then decides
 * which buttons appear and whether they are enabled. Requests are built by one helper that ties an
 * operation to its reply handler and adds the farm id. Harvesting updates a counter in place,
 * whereas a declared war or an abandoned farm leads to another screen.
 */
#include "scenes/world/SceneWorldFarm.h"

#include "scenes/world/SceneWorld.h"

namespace kingdoms {
namespace {

constexpr int kWarAlreadyDeclared = 5;

}  // namespace

void SceneWorldFarm::init(const Value& farm, const FarmSite& site) {
    // Must be set before the request below, which sends it.
    farmId_ = farm["id"];

    addPanel(_("world_farm_title"), [this] { SceneWorld::reopen(libScene); });
    addPortrait({.scenery = "image/world/scenery_plain.png", .sheet = site.picture(), .scale = 1.7});
    addHeading(farm["name"], kWhite);
    addFact({kColumn, kFirstRow, kColumnWidth, kRowHeight}, icon::kSilver)
        ->setText(_("world_farm_output", {{"num", farm["output"]}}));
    addFact({kColumn, kFirstRow + kRowPitch, kColumnWidth, kRowHeight}, icon::kDefence)
        ->setText(_("world_farm_alliance", {{"name", farm["allianceName"].asText()}}));

    // The trailing call runs the action at once; the buttons keep theirs for a later tap.
    sending(protocol::C_WORLD_FARM, &SceneWorldFarm::Listener918)();
}

Action SceneWorldFarm::sending(int op, Handler handler) {
    return [this, op, handler] { model.get(op, this, handler, {{"farmId", farmId_}}); };
}

void SceneWorldFarm::Listener918(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    const Value detail = event.value["farm"];
    // A missing levyError is not equal to 0, so it disables harvesting.
    const bool mayHarvest = detail["levyError"].toInt() == 0;
    // Kept because a harvest reply is read for the new count alone, and the total is needed to
    // redraw the text.
    harvestNum_ = detail["harvestNum"];
    addAction("button_harvest", sending(protocol::C_WORLD_HARVEST, &SceneWorldFarm::Listener910),
              {.textColor = LibUI::goldColor})
        ->setEnabled(mayHarvest);
    addFact({kColumn, kFirstRow + 2 * kRowPitch, kColumnWidth, kRowHeight}, icon::kGrain)
        ->setText(_(mayHarvest ? "world_farm_harvests" : "world_farm_no_harvest"));
    if (mayHarvest) {
        addHarvestCount();
        showHarvests(detail["reapTimes"]);
    }

    if (detail["isCapture"].toInt() == 0) {
        addAction("button_attack", sending(protocol::C_WORLD_APPLAYWAR, &SceneWorldFarm::Listener912));
    } else {
        // Here a missing abandonError leaves the button enabled: the value 1 alone disables it,
        // the reverse of the levyError test.
        addAction("button_abandon", sending(protocol::C_WORLD_ABANDONFARM, &SceneWorldFarm::Listener914))
            ->setEnabled(detail["abandonError"].toInt() != 1);
    }
}

void SceneWorldFarm::addHarvestCount() {
    libUI.newLabel({.parent = ui,
                    .x = kColumn,
                    .y = kFirstRow + 2 * kRowPitch + 8,
                    .size = 12,
                    .textColor = LibUI::goldColor,
                    .align = Align::Right,
                    .bounds = {0, 0, kColumnWidth - 12, 20},
                    .root = this,
                    .bindName = "reapTimes"});
}

// Writes to the label bound as "reapTimes". Two harvests of five read "2/5", and a missing count
// reads "0/5".
void SceneWorldFarm::showHarvests(const Value& reapTimes) {
    setValue({{"reapTimes", reapTimes.asText("0") + "/" + harvestNum_.asText("0")}});
}

// Stays registered (docs/architecture.md): the button invites quick taps, and each may have been a harvest;
// removed at the first reply, the later replies would go unheard and the count stay short.
void SceneWorldFarm::Listener910(const ReplyEvent& event) {
    if (exception.throw_(event)) return;
    showHarvests(event.value["userFarmReap"]["reapTimes"]);
}

void SceneWorldFarm::Listener912(const ReplyEvent& event) {
    stopListening(event);
    // The code is compared first, so a war that is already declared skips the error handling and
    // opens the activity screen just as a new declaration does.
    if (event.value["ret"].toInt() != kWarAlreadyDeclared && exception.throw_(event)) return;
    libScene.changeInterface(this, navigator.sceneActivity());
}

void SceneWorldFarm::Listener914(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // The stored world info still describes the farm as held, so it is dropped before the map is
    // reopened.
    model.del(protocol::S_WORLD_GETINFO);
    SceneWorld::reopen(libScene);
}

}  // namespace kingdoms
