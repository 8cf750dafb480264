/*
 * Builds the card of one hero type and, below it, one of three action rows chosen by the entry's
 * status: unlock progress, a price with a recruit button, or a dismiss button. Both buttons send a
 * request through addAction(), and both replies end in finish(). Success leaves for the hall's
 * hero tab, while a refusal keeps this screen open. The return button goes to the recruiting tab
 * instead.
 */
#include "scenes/heroes/SceneHeroRecruit.h"

#include "scenes/heroes/common/HeroCard.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/hall/SceneHero.h"
#include "ui/kit/Purse.h"

namespace kingdoms {
namespace {

constexpr Rect kActionArea{40, 190, 400, 58};
constexpr double kActionRow = kActionArea.center().y;
// Fourteen tokens at this pitch put the last one at 68 + 26 * 13 = 406, short of the area's right
// edge at 440.
constexpr double kTokenPitch = 26;
/// As many as the row has room for.
constexpr int kMostTokens = 14;

}  // namespace

// Any code other than 1 or 2 counts as Locked, so an unknown one never brings up a button that
// sends a request.
SceneHeroRecruit::Status SceneHeroRecruit::statusOf(const Value& entry) {
    switch (entry["status"].asInt()) {
        case 1: return Status::Recruitable;
        case 2: return Status::Recruited;
        default: return Status::Locked;
    }
}

std::string SceneHeroRecruit::countText(const Services& services, int recruitNum) {
    const data::Nobility* rank =
        services.tables.modelNobility.getInfo(services.model.getUser()["nobilityId"]);
    // The rank lookup may give null, in which case the limit is shown as 0.
    return services._("hero_recruit", {{"recruitNum", recruitNum}, {"maxHero", rank ? rank->maxHero : 0}});
}

void SceneHeroRecruit::init(const data::HeroType& type, const Value& entry, int recruitNum) {
    layout::addFrame(*this, _("hero_Recruit"));
    ui->add<Purse>(client, Purse::Kind::Silver, layout::kPurse);
    ui->addText(countText(*this, recruitNum), {24, layout::kFooterY - 9}, layout::kHeading);
    ui->add<HeroCard>(client, entry, Point{kActionArea.x, 52}, kActionArea.width);
    ui->addText(type.desc, {kActionArea.x, 164}, layout::boxed(layout::kBody, 400, Align::Center));
    gameKit.well(ui, kActionArea);

    switch (statusOf(entry)) {
        case Status::Locked: addUnlockProgress(type, entry); break;
        case Status::Recruitable:
            ui->addText(_("hero_price"), {56, kActionRow - 9}, layout::kHeading);
            layout::addPrice(libComponent, ui, {100, kActionRow - 10}, icon::kSilver, type.price);
            // The entry is captured by value because the tap comes after init() has returned.
            // Recruiting names the hero type, whereas dismissing below names the hero itself by
            // its `id`.
            addAction("button_recruit", ButtonColor::Green, [this, entry] {
                model.get(protocol::C_RECRUIT_RECRUIT, this, &SceneHeroRecruit::Listener1116,
                          {{"heroId", entry["typeId"]}});
            });
            break;
        case Status::Recruited:
            ui->addText(_("hero_in_service"), {56, kActionRow - 8}, layout::kHint);
            addAction("button_dismiss", ButtonColor::Red, [this, entry] {
                model.get(protocol::C_HERO_DISMISS, this, &SceneHeroRecruit::Listener1136,
                          {{"heroId", entry["id"]}});
            });
            break;
    }
    libComponent.returnButton(
        {.parent = ui, .onRelease = [this] { libScene.open<SceneHero>(SceneHero::Tab::Recruit); }});
}

void SceneHeroRecruit::addUnlockProgress(const data::HeroType& type, const Value& entry) {
    const int currToken = entry["currToken"].asInt();
    const int maxToken = entry["maxToken"].asInt();
    // Held ones, then missing ones; at most a row across the card, as a hostile count would build an icon
    // each.
    const int tokens = std::min(std::max(currToken, maxToken), kMostTokens);
    // A type that asks for no tokens is unlocked by repute, so that number is named instead.
    const std::string condition =
        maxToken == 0 ? _("hero_unlock_repute_number", {{"repute", type.repute}})
                      : _("hero_unlock_number", {{"currToken", currToken}, {"maxToken", maxToken}});
    // With icons the heading moves up to 194 to leave them the lower half. Without any it sits at
    // 210, around the middle of the row at 219.
    const double y = tokens > 0 ? kActionArea.y + 4 : kActionRow - 9;
    const Text* heading = ui->addText(_("hero_unlock"), {56, y}, layout::kHeading);
    ui->addText(condition, {heading->boundsInParent().right() + 10, y}, layout::kBody);
    // With 3 held of 5 needed, i = 0 to 2 draw held tokens and i = 3 and 4 missing ones.
    for (int i = 0; i < tokens; ++i) {
        libUI.getIconSprite({.parent = ui,
                             .x = 68 + kTokenPitch * i,
                             .y = kActionRow + 10,
                             .imgPath = "image/hero/token.png",
                             .columns = 2,
                             .rows = 1,
                             .frame = i < currToken ? 1 : 2,
                             .name = i < currToken ? "token" : "missingToken"});
    }
}

void SceneHeroRecruit::addAction(const char* captionKey, ButtonColor color, Action action) {
    libUI.newButton({.parent = ui,
                     .x = 376,
                     .y = kActionRow,
                     .width = 104,
                     .buttonColor = color,
                     .text = _(captionKey),
                     .onRelease = std::move(action)});
}

void SceneHeroRecruit::finish(const ReplyEvent& event) {
    // Comes before the check, so that a refused request stops listening as well.
    stopListening(event);
    if (exception.throw_(event)) return;
    libScene.open<SceneHero>(SceneHero::Tab::Heroes);
}

}  // namespace kingdoms
