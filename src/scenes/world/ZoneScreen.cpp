/*
 * Keeps the zone numbering and builds the map, bars and page buttons that zone screens share.
 * Silver-mine zones are numbered first and player zones after them, so the last number is the sum
 * of both. A subclass sets the zone, may correct the total from a reply, and then adds paging,
 * which prints the total as it stands. Page and switch actions end in the subclass's own
 * navigation.
 */
#include "scenes/world/ZoneScreen.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "scenes/world/SceneAreaCityDistrict.h"

namespace kingdoms {
namespace {

constexpr double kBarRow = 290;

/// A tap on the bar must not reach the map beneath it.
auto consuming(Action action) {
    // Tolerates an empty action: the tap is still reported as handled.
    return [action = std::move(action)] {
        if (action) action();
        return true;
    };
}

}  // namespace

void ZoneScreen::setZone(int cityId, int zoneId) {
    cityId_ = cityId;
    zoneId_ = zoneId;
    silverNum_ = model.getZoneId(cityId);
    // A provisional total that assumes at least one player zone and never falls below the current
    // one. With 3 mine zones, zone 2 gives 4 and zone 6 gives 6.
    zoneNum_ = std::max(silverNum_ + 1, zoneId);
}

void ZoneScreen::setPlayerZones(const Value& count) {
    // A count below 1 is raised to 1: with 3 mine zones, 5 player zones give 8 and none give 4.
    // The sum is made in floating point and then limited to the range of int.
    zoneNum_ = saturate<int>(std::max(count.asNumber(), 1.0) + silverNum_);
}

Group* ZoneScreen::addMap(const std::string& picture, Size size) {
    Group* container = ui->addGroup();
    container->addImage(picture, {.point = Anchor::TopLeft, .width = size.width, .height = size.height});
    sc = libUI.scrollableContainer(container);
    addSideBars();
    return container;
}

void ZoneScreen::addBars(Action onSwitch, Action onReturn) {
    ui->addImage("image/silver/bottomBg.png", {.y = kContentHeight, .point = Anchor::BottomLeft})
        ->swallowTouches();
    const auto chooseZone = [this] { libUI.openWindow<SceneAreaCityDistrict>(this); };
    // Without a switch button, this one moves from 295 into its place at 365.
    libComponent.battlefieldButton(
        2, {.parent = ui, .x = onSwitch ? 295 : 365, .onRelease = consuming(chooseZone)});
    if (onSwitch) {
        libComponent.battlefieldButton(3,
                                       {.parent = ui, .x = 365, .onRelease = consuming(std::move(onSwitch))});
    }
    libComponent.battlefieldButton(1, {.parent = ui, .onRelease = consuming(std::move(onReturn))});
    topGroup = libComponent.topFunction(this);
}

void ZoneScreen::addPaging(int shownZone, Action onPrevious, Action onNext) {
    const auto addButton = [this](int kind, double x, const Action& action) {
        libComponent
            .addPageButton(kind, {.parent = ui, .x = x, .y = kBarRow, .onRelease = consuming(action)})
            ->setEnabled(action != nullptr);
    };
    addButton(2, 30, onPrevious);
    ui->addText(fmt::format("{}/{}", shownZone, zoneNum_), {},
                {.size = 16, .color = LibUI::goldColor, .shadow = kBlack})
        ->place(Anchor::Center, 82, kBarRow);
    addButton(1, 134, onNext);
}

Action ZoneScreen::turningTo(int cityId, std::int64_t zone) {
    // The 64-bit zone lets a caller add 1 to the largest int without overflow; the result is
    // limited to int here.
    return [this, cityId, zone] { redirect(cityId, saturate<int>(static_cast<double>(zone))); };
}

}  // namespace kingdoms
