/*
 * Shows one zone of players' cities on a scrolling map and turns from zone to zone. init draws a
 * random background and asks the server for the zone; the reply sets the number of player zones,
 * adds the paging and places a button for each listed city that has a known position. A tap on a
 * city hands its record to a panel. Mine zones and player zones share one numbering in which the
 * mines come first, up to silverNum(), so a change of zone can also change the kind of screen.
 */
#include "scenes/world/SceneArea.h"

#include <fmt/core.h>

#include "scenes/world/SceneAreaCity.h"
#include "scenes/world/SceneSilver.h"
#include "scenes/world/ownerMarker.h"
#include "scenes/world/worldGuides.h"

namespace kingdoms {
namespace {

constexpr Size kMap{1000, 600};
constexpr int kMapPictures = 5;
constexpr Size kCity{112, 112};
/// The owner's arrow bobs just over the city's roofs, which stand below the top of the city's picture.
constexpr double kMarkerLift = 40;

/// The colour of an owner's name, by enmity level.
constexpr std::array<Color, 9> hateColorTabel{{{204, 204, 204},
                                               {204, 204, 204},
                                               {204, 204, 204},
                                               {255, 255, 255},
                                               {165, 255, 165},
                                               {165, 186, 255},
                                               {234, 165, 255},
                                               {255, 214, 165},
                                               {255, 165, 165}}};

Color nameColor(int enmityLevel) {
    // Levels outside the table take its nearest end: -1 gives the first colour and 12 the ninth.
    return hateColorTabel[std::clamp<int>(enmityLevel, 0, hateColorTabel.size() - 1)];
}

}  // namespace

void SceneArea::init(std::optional<int> zoneId, std::optional<int> cityId) {
    const int city = cityId.value_or(model.getUser()["cityId"].asInt());
    setZone(city, zoneId.value_or(model.getZoneId(city) + 1));

    container_ =
        addMap(fmt::format("image/silver/area_{}.jpg", stage.random().between(1, kMapPictures)), kMap);
    // This is only a first view: when the reply lists the player's own city, addCity centres the
    // map on that instead.
    if (const data::AreaType* first = tables.areaTypes.find(1))
        sc->centerPosition(first->x + 64, first->y + 64);
    // The parameter hides the method of the same name, hence `this->`; the parameter may be empty,
    // while the method gives the zone settled above.
    model.get(protocol::C_CITY, this, &SceneArea::Listener602,
              {{"cityId", city}, {"zoneId", this->zoneId()}});
    // `fun` is looked up when the button is pressed, so it still counts if it is set after init.
    addBars(silverNum() > 0 ? turningTo(city, 0) : Action(), [this] { fun ? fun() : returnToCity(); });
}

void SceneArea::redirect(int cityId, int zone) {
    // With three mine zones, 0 and 1 both lead to mine zone 1, 3 leads to mine zone 3, and 4 stays
    // among the players' cities.
    if (zone <= silverNum()) return libScene.open<SceneSilver>(cityId, std::max(zone, 1));
    auto* next = libScene.make<SceneArea>();
    // Handed on so that the opener's way back survives paging between player zones.
    next->fun = fun;
    next->init(zone, cityId);
    libScene.replaceInterface(next);
}

void SceneArea::Listener602(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    const int city = event.value["cityId"].toInt().value_or(cityId());
    // Has to come before the paging, which compares the zone with zoneNum().
    setPlayerZones(event.value["zoneNum"]);
    // With three mine zones, player zone 4 still has a previous one, mine zone 3. Without mines,
    // zone 1 is the first and has none.
    const bool hasPrevious = zoneId() > std::max(silverNum(), 1);
    addPaging(zoneId(), hasPrevious ? turningTo(city, zoneId() - 1) : Action(),
              zoneId() < zoneNum() ? turningTo(city, zoneId() + 1) : Action());

    // A zone without cities ends here, before any guide is taken.
    if (event.value["users"].empty()) return;
    for (const Value& owner : event.value["users"].items()) addCity(owner, city);
    if (const auto sequence = worldGuides::takeInArea(model.newbie)) showGuide(*sequence);
}

void SceneArea::addCity(const Value& owner, int cityId) {
    const data::AreaType* place = tables.areaTypes.find(owner["position"]);
    if (!place) return;

    // The table holds a corner, while the button is placed by its middle: a place at (200, 300)
    // gives a picture from (190, 295) and a middle of (246, 351).
    const Point middle = Rect({place->x - 10, place->y - 5}, kCity).center();
    const auto open = [this, owner, cityId] {
        auto* panel = libScene.make<SceneAreaCity>();
        panel->hateLv = owner["enmityLevel"].toInt();
        panel->init(zoneId(), owner, cityId);
        libScene.changeInterface(this, panel);
        return true;
    };
    Button* button = libUI.newImageButton({.parent = container_,
                                           .x = middle.x,
                                           .y = middle.y,
                                           .imgPath = SceneAreaCity::shapePicture(owner["shape"]),
                                           .name = fmt::format("place{}", owner["position"].asInt()),
                                           .onRelease = open});
    gameKit.namePlate({.parent = button,
                       .y = 50,
                       .text = owner["userName"],
                       .textColor = nameColor(owner["enmityLevel"].asInt()),
                       .bounds = {0, 0, 124, 20},
                       .shrinkToFit = true});

    constexpr Point kEmblem{-44, 24};
    if (owner["allianceLevel"].asInt() >= 1) {
        gameKit.smallAllianceBadge(button, kEmblem, owner["badgeId"], owner["allianceLevel"]);
    } else {
        gameKit.countryFlag(button, kEmblem, owner["countryId"]);
    }
    // A record without a user id counts as -1, which keeps it from passing for the player's own
    // city.
    if (owner["userId"].asInt(-1) == model.getUser()["id"].asInt()) {
        addOwnerMarker(libUI, container_, middle - Point{0, kMarkerLift});
        sc->centerPosition(middle.x, middle.y);
    }
}

}  // namespace kingdoms
