/*
 * Drives the hero and gear screens with damaged replies and checks that each screen can still be
 * left. The test names the requests to be garbled first, then opens one screen after another and
 * works through its controls. The suite repeats this whole walk once for each junk value.
 */
#include "support/GarbledJourney.h"
#include "support/HeroesJourney.h"

namespace kingdoms {
namespace {

using namespace protocol;

using HeroesGarbledJourney = GarbledJourney<HeroesJourney>;

TEST_P(HeroesGarbledJourney, EveryScreenLeavesAWayOut) {
    startInCity(40);
    // This stands before the first screen opens, so that the opening requests are covered too.
    garbleNext({C_TRAIN_GETHEROlIST, C_TRAIN_GETHERO, C_FOSTER_FOSTER, C_FOSTER_CHANGE, C_TRAIN_TRAINING,
                C_TRAIN_LEAGCY, C_HERO_TOKENLIST, C_HERO_TEAM_INFO, C_RESEARCH_LIST, C_RESEARCH_UPGRADE,
                C_HERO_EQUIPlIST, C_EQUIP_LIST, C_EQUIP_STRENGTHEN, C_EQUIP_DELEGATE, C_EQUIP_ARMORY});
    openHeroes();
    tap("button_elighten");
    // With some junk the first tap brings up no okButton, so the button is tapped once more before
    // the walk goes on.
    if (!shows("okButton")) tap("button_elighten");
    tapThroughAndLeave({"okButton", "button_cancel", "button_train", "okButton", "legacyButton2"});
    openHeroes();
    tapThroughAndLeave({"button_equip", "spareCell", "hero_unload_all"});
    openHeroes(2);
    tapThroughAndLeave({"image/icon/iconBg.png"});
    openHeroes(3);
    tapThroughAndLeave({"heroCell", "formationCell", "hero_set_default"});
    openHeroes(4);
    tapThroughAndLeave({"image/hero/tech.png", "tech_Update"});
    openGear();
    tapThroughAndLeave({"gearCell", "button_max", "upButton"});
    openGear(3);
    tapThroughAndLeave({"8000", "button_accept", "button_armory", "gearCell"});
}

INSTANTIATE_TEST_SUITE_P(Junk, HeroesGarbledJourney, junkValues(), junkName);

}  // namespace
}  // namespace kingdoms
