/*
 * Draws the world map with its cities and farms and opens a panel for the one that is tapped. init
 * lays out the background, two layers and the bars, then asks for the state of the world;
 * Listener902 joins the reply to the fixed tables of cities and farm sites. Pictures go into the
 * lower layer, names, flags and the owner's arrow into the upper one, so that a neighbouring
 * picture does not cover them.
 */
#include "scenes/world/SceneWorld.h"

#include <fmt/core.h>

#include "scenes/world/SceneWorldCity.h"
#include "scenes/world/SceneWorldFarm.h"
#include "scenes/world/ownerMarker.h"
#include "scenes/world/worldGuides.h"

namespace kingdoms {
namespace {

constexpr Size kMap{1280, 800};
constexpr int kClouds = 3;

}  // namespace

void SceneWorld::reopen(LibScene& libScene) {
    SceneWorld* map = libScene.build<SceneWorld>();
    // No current screen is passed in, so a new interface takes the place of the one being left.
    libScene.changeInterface(libScene.newInterface(), map, {.location = {.targetView = data::SCENE_WORLD}});
}

void SceneWorld::init(bool useCache, bool ownerCity) {
    ownerCity_ = ownerCity;
    container_ = ui->addGroup();
    container_->addImage("image/world/bg.jpg",
                         {.point = Anchor::TopLeft, .width = kMap.width, .height = kMap.height});
    places_ = container_->addGroup();
    marks_ = container_->addGroup();
    sc = libUI.scrollableContainer(container_);

    addSideBars();
    libComponent.battlefieldButton(1, {.parent = ui, .onRelease = [this] {
                                           returnToCity();
                                           return true;
                                       }});
    topGroup = libComponent.topFunction(this);
    // Comes last because the reply's handler fills places_ and marks_ and moves sc, which have to
    // exist however soon the reply arrives.
    model.get(protocol::C_WORLD_GETINFO, this, &SceneWorld::Listener902, {}, useCache);
}

void SceneWorld::Listener902(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    model.set(event);

    // The table decides which cities are drawn, and the reply only adds their state, keyed by the
    // id as text: city 7 is looked up under "7".
    for (const data::WorldCity& cityType : tables.worldCitys) {
        addCity(cityType, event.value["citys"][std::to_string(cityType.id)]);
    }
    for (const Value& farm : event.value["farms"].items()) addFarm(farm);
    libComponent.createCloud(container_, kMap, kClouds);
    if (const auto sequence = worldGuides::takeOnWorldMap(model.newbie)) showGuide(*sequence);
}

void SceneWorld::addCity(const data::WorldCity& cityType, const Value& city) {
    // The action keeps a pointer to the table's row, not a copy, so the rows must stay in place
    // while the map is open.
    const auto open = [this, city, row = &cityType](const TouchEvent& tap) {
        openPanel(libScene.build<SceneWorldCity>(city, *row), tap);
        return true;
    };
    Button* button = libUI.newImageButton({.parent = places_,
                                           .x = cityType.x,
                                           .y = cityType.y,
                                           .point = Anchor::TopLeft,
                                           .imgPath = cityType.picture(),
                                           .disabledFrame = 3,
                                           .name = fmt::format("city{}", cityType.id),
                                           .onRelease = open});
    // A city that the reply does not describe is still drawn and named, but it cannot be tapped
    // and gets no ring or flag.
    button->setEnabled(city.isObject());
    addNamePlate(button->boundsInParent(), cityType.name);
    // The bounds are measured in places_ and also used in marks_. This holds because both groups
    // sit unmoved in the same container.
    if (city.isObject()) addCityMarks(button->boundsInParent(), city);
}

void SceneWorld::addCityMarks(const Rect& button, const Value& city) {
    const Point middle = button.center();
    const Placement ring{.x = middle.x, .y = middle.y, .width = button.width, .height = button.height};
    // The player's own city is tested first, so it never gets the ring for area war, even if its
    // record allows one.
    if (city["id"].asInt(-1) == model.getUser()["cityId"].asInt()) {
        places_->addImage("image/world/magicG.png", ring);
        addOwnerMarker(libUI, marks_, {middle.x, button.y - 4});
        // The map jumps to the player's city only if init was asked to do so.
        if (ownerCity_) sc->centerPosition(middle.x, middle.y);
    } else if (city["canAreaWar"].toInt() == 1) {
        places_->addImage("image/world/magicR.png", ring);
    }
    gameKit.countryFlag(marks_, {button.x + 2, button.bottom() - 20}, city["countryId"]);
}

void SceneWorld::addNamePlate(const Rect& button, const std::string& name) {
    // A button at (100, 200) that is 80 high gets its plate at (92, 274), overlapping its foot by
    // 6, and the name starts at x 104.
    const Point corner{button.x - 8, button.bottom() - 6};
    marks_->addImage("image/world/nameBg.png", {.x = corner.x, .y = corner.y, .point = Anchor::TopLeft});
    marks_->addText(name, corner + Point{12, 0}, {.size = 16, .shadow = kBlack});
}

void SceneWorld::addFarm(const Value& farm) {
    const int id = farm["id"].toInt().value_or(0);
    // Farm ids count from 1 and serve as an index below, so id 1 reads farms[0]. A missing id
    // counts as 0 and is skipped, as is one beyond the last site.
    if (id < 1 || id > std::ssize(farms)) return;
    const FarmSite site = farms[id - 1];

    const auto open = [this, farm, site](const TouchEvent& tap) {
        openPanel(libScene.build<SceneWorldFarm>(farm, site), tap);
        return true;
    };
    Button* button = libUI.newImageButton({.parent = places_,
                                           .x = site.x,
                                           .y = site.y,
                                           .point = Anchor::TopLeft,
                                           .imgPath = site.picture(),
                                           .name = fmt::format("farm{}", id),
                                           .onRelease = open});
    libUI.newLabel({.parent = marks_, .text = farm["name"], .size = 12, .textColor = kWhite})
        ->place(Anchor::Center, button->boundsInParent().center().x, site.y - 6);
    gameKit.smallAllianceBadge(button, {-24, 6}, farm["badgeId"], farm["badgeLevel"]);
}

void SceneWorld::openPanel(SceneBase* panel, const TouchEvent& tap) {
    // The tap is a point on the screen, but the location needs one on the map, which may have been
    // scrolled.
    const Point onMap = sc->toMap(tap.point);
    libScene.changeInterface(
        this, panel, {.location = {.sourceView = data::SCENE_WORLD, .sourceX = onMap.x, .sourceY = onMap.y}});
}

}  // namespace kingdoms
