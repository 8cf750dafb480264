/*
 * Shows one zone of silver mines on a scrolling map, with a button for each mine of the server's
 * reply that has a known position. init draws a random background and sends the request; the reply
 * brings the mines, the number of player zones and the paging. Past the last mine zone, paging
 * goes on into the players' cities. In the newbie step for silver a guide runs here, and its end
 * moves the step on and returns to the main city.
 */
#include "scenes/world/SceneSilver.h"

#include <fmt/core.h>

#include "scenes/world/SceneArea.h"
#include "scenes/world/SilverMine.h"

namespace kingdoms {
namespace {

constexpr Size kMap{998, 600};
constexpr int kMapPictures = 2;
/// Among the richest mines.
constexpr Point kFirstView{450, 262};
constexpr int kSilverGuide = 62;

}  // namespace

void SceneSilver::init(int cityId, int zoneId) {
    setZone(cityId, zoneId);
    container_ = addMap(fmt::format("image/silver/bg{}.jpg", stage.random().between(1, kMapPictures)), kMap);
    sc->centerPosition(kFirstView.x, kFirstView.y);
    // The number after the last mine zone is the first zone of players' cities.
    addBars(turningTo(cityId, silverNum() + 1), [this] { returnToCity(); });
    model.get(protocol::C_CITY_SILVERORE, this, &SceneSilver::Listener604,
              {{"cityId", cityId}, {"zoneId", zoneId}});
}

void SceneSilver::redirect(int cityId, int zone) {
    if (zone >= 1 && zone <= silverNum()) {
        libScene.replaceInterface(libScene.build<SceneSilver>(cityId, zone));
    } else {
        // SceneArea takes the zone first and the city second, the reverse of this class. Both are
        // numbers, so a swap would still compile.
        libScene.replaceInterface(libScene.build<SceneArea>(zone, cityId));
    }
}

void SceneSilver::Listener604(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;

    const int city = event.value["cityId"].toInt().value_or(cityId());
    const int zone = event.value["zoneId"].toInt().value_or(zoneId());
    setPlayerZones(event.value["zoneNum"]);
    for (const Value& mine : event.value["mines"].items())
        addMine(mine, city, zone, event.value["serverTime"]);
    // There is always a next zone, since the players' cities follow the last mine zone.
    addPaging(zone, zoneId() > 1 ? turningTo(city, zoneId() - 1) : Action(),
              turningTo(city, std::int64_t{zone} + 1));

    if (model.newbie != data::marker::kSilver) return;
    showGuide(kSilverGuide, [this] {
        model.newbie = data::marker::kWorld;
        returnToCity();
    });
}

void SceneSilver::addMine(const Value& mine, int cityId, int zoneId, const Value& serverTime) {
    const data::SilverType* place = tables.silverTypes.find(mine["position"]);
    if (!place) return;

    const auto open = [this, mine, cityId, zoneId, serverTime] {
        // The record carries the server's time of this reply into the mine's panel.
        mine.set("unixtime", serverTime);
        libScene.open<SilverMine>(mine, cityId, zoneId);
        return true;
    };
    // Only zone 1 draws each mine by its own type; the other zones use picture 1 throughout.
    const Button* button =
        libUI.newImageButton({.parent = container_,
                              .x = place->x,
                              .y = place->y,
                              .point = Anchor::TopLeft,
                              .imgPath = SilverMine::picture(zoneId == 1 ? place->type : 1),
                              .rowCount = 2,
                              .name = fmt::format("mine{}", mine["position"].asInt()),
                              .onRelease = open});
    // A mine without an owner gets no label.
    if (!mine["owner"].isObject()) return;
    libUI
        .newLabel({.parent = container_,
                   .text = SilverMine::nameAndLevel(mine["owner"]),
                   .textColor = kWhite,
                   .shadowColor = kBlack,
                   .bounds = {0, 0, 110, 20},
                   .shrinkToFit = true})
        ->place(Anchor::Center, button->boundsInParent().center().x, button->boundsInParent().bottom() + 4);
}

}  // namespace kingdoms
