/*
 * Shows one silver mine with its output, time left, owner and alliance, and offers either to
 * occupy it or to give it up. Everything shown comes from the record passed in, so no request is
 * made until a button is used. Occupying leads to a battle report, to a purchase of mobility or to
 * an offer to end a cooldown. Abandoning asks for confirmation first. Leaving, abandoning and
 * finishing a battle all return to the zone the mine belongs to.
 */
#include "scenes/world/SilverMine.h"

#include <fmt/core.h>

#include "scenes/world/Deadline.h"
#include "scenes/world/SceneSilver.h"

namespace kingdoms {
namespace {

constexpr Rect kInfo{151, 53, 303, 119};
constexpr double kValueColumn = 262;
constexpr double kValueWidth = 184;
constexpr double kInfoPitch = 27;

constexpr int kOrderCooling = 4;

}  // namespace

std::string SilverMine::picture(int silverType) {
    return fmt::format("image/silver/silvers{}.png", silverType);
}

void SilverMine::init(const Value& mine, int cityId, int zoneId) {
    // These fields come first because openingZone() copies the city and zone at the moment it is
    // called, and addInfo() reads the record.
    silverInfo_ = mine;
    cityId_ = cityId;
    zoneId_ = zoneId;

    const data::SilverType* place = tables.silverTypes.find(mine["position"]);
    addPanel({}, openingZone());
    addTitle();
    // A position missing from the table falls back to the picture of type 1,
    // "image/silver/silvers1.png".
    addPortrait({.scenery = "image/world/scenery_hills.png",
                 .sheet = picture(place ? place->type : 1),
                 .rows = 2,
                 .top = kInfo.y});
    addInfo();
    // A record without a userId yields -1, so that an unowned mine is not taken for the player's
    // own.
    if (mine["userId"].asInt(-1) == model.getUser()["id"].asInt()) {
        addAction("silver_abandon", [this] { confirmAbandon(); });
    } else {
        addAction("silver_occupy", [this] { occupy(); });
    }
}

void SilverMine::addTitle() {
    constexpr Point kMiddle{240, 24};
    ui->addImage("image/silver/titleBg.png", {.x = kMiddle.x, .y = kMiddle.y});
    ui->addText(_("silver_Mine"), {}, {.size = 20, .font = Font::Bold, .color = LibUI::brownColor})
        ->place(Anchor::Center, kMiddle.x, kMiddle.y);
}

void SilverMine::addInfo() {
    ui->addImage(
        "image/hero/heroInfoBg.png",
        {.x = kInfo.x, .y = kInfo.y, .point = Anchor::TopLeft, .width = kInfo.width, .height = kInfo.height});
    // Starts one pitch too high because addRow moves down before it draws: 53 + 9 - 27 = 35, so
    // the rows land at 62, 89, 116 and 143. An amount shares the row added last, so it must follow
    // its caption.
    double top = kInfo.y + 9 - kInfoPitch;
    const auto addRow = [&](std::string_view captionKey) {
        top += kInfoPitch;
        ui->addText(_(captionKey), {kInfo.x + 14, top}, {.color = LibUI::darkGoldColor});
    };
    const auto addAmount = [&](int frame, const Value& text) {
        libComponent.iconLabel(
            {.parent = ui, .x = kValueColumn, .y = top, .frame = frame, .text = text, .offset = 2});
    };
    const Value owner = silverInfo_["owner"];

    addRow("silver_Output");
    // An output of zero is shown as an empty text, not as a 0.
    addAmount(icon::kSilver, silverInfo_["output"].asNumber() != 0 ? silverInfo_["output"] : Value());

    addRow("silver_Session");
    // Measured against the time of the reply that brought the record, not the device's clock. When
    // nothing is left the row keeps its caption alone.
    const Seconds left = Deadline(silverInfo_["expireTime"]).remaining(silverInfo_["unixtime"].asLong());
    if (left > 0) addAmount(icon::kTime, Utils::formatSecond(left));

    addRow("silver_Owner");
    ui->addText(owner.isObject() ? nameAndLevel(owner) : _("silver_Npc"), {kValueColumn, top},
                {.color = LibUI::blueColor})
        ->shrinkToWidth(kValueWidth);

    addRow("silver_Alliance");
    const std::string allianceName = owner["allianceName"].asText();
    // The alliance is left blank when nobody owns the mine, or when the owner has none.
    if (silverInfo_["userId"].asInt() != 0 && !allianceName.empty())
        ui->addText(allianceName, {kValueColumn, top})->shrinkToWidth(kValueWidth);
}

Action SilverMine::openingZone() const {
    // City and zone are copied and this screen is not captured, since the action may run after the
    // screen is gone.
    return [&scenes = libScene, city = cityId_, zone = zoneId_] { scenes.open<SceneSilver>(city, zone); };
}

void SilverMine::occupy() {
    // Without mobility the purchase is offered and no attack is sent.
    if (model.getUser()["currMobility"].asInt() == 0) return libComponent.buyMobility(this);
    model.get(protocol::C_CITY_ATTACK_SILVERORE, this, &SilverMine::Listener610,
              {{"position", silverInfo_["position"]}, {"zoneId", zoneId_}});
}

void SilverMine::Listener610(const ReplyEvent& event) {
    stopListening(event);
    // Tested before the general error check, so that a cooling order offers a speed-up and is not
    // reported as a plain error. The offer is made even if the model holds no such cooldown, with
    // an empty id.
    if (event.value["ret"].asInt() == kOrderCooling) {
        const auto cooldownData = model.getCooldownTime(data::COOLDOWN_ORDER);
        return libComponent.speedUp(this, {.id = cooldownData ? cooldownData->id : Value(),
                                           .evenWithoutId = true,
                                           .textKey = "user_quick_finish11",
                                           .placeholder = "gold",
                                           .checkGold = true,
                                           .finishByNumber = true});
    }
    if (exception.throw_(event)) return;
    libScene.changeInterface(this, navigator.sceneSinglePVE(event.value["report"].asText(), openingZone()));
}

void SilverMine::confirmAbandon() {
    libUI.newConfirm(this, _("silver_askedAbandon"), [this] {
        model.get(protocol::C_CITY_GIVEUP_SILVERORE, this, &SilverMine::Listener614,
                  {{"city", cityId_}, {"position", silverInfo_["position"]}, {"zoneId", zoneId_}});
    });
}

void SilverMine::Listener614(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    libScene.open<SceneSilver>(cityId_, zoneId_);
}

}  // namespace kingdoms
