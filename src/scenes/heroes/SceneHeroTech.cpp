/*
 * Shows one technology and researches it one level at a time. init() builds the fixed parts once
 * and leaves what depends on the level to showLevel(), which can run again at any time after that.
 * The button's reply arrives in Listener1134(), which raises the level in entry_, redraws the
 * level and the requirements, and brings the cooldown and the purse up to date. A refusal because
 * research is still running becomes an offer to end the cooldown.
 */
#include "scenes/heroes/SceneHeroTech.h"

#include "scenes/heroes/common/CooldownTimer.h"
#include "scenes/heroes/common/layout.h"
#include "scenes/heroes/hall/SceneHero.h"
#include "ui/kit/Purse.h"

namespace kingdoms {
namespace {

constexpr Rect kIcon{40, 40, 46, 46};
constexpr Rect kDescription{30, 92, 420, 100};
constexpr Rect kNextLevel{40, 198, 400, 58};
constexpr double kTextX = 98;
// The `ret` code that Listener1134() answers with the speed-up offer instead of the ordinary error
// handling.
constexpr int kStillResearching = 2;

}  // namespace

// The technology's id serves directly as the frame number in a sheet of 5 by 5. The size is set
// afterwards, so the icon fills whatever area the caller gives.
void SceneHeroTech::addIcon(LibUI& libUI, Group* parent, const data::Tech& tech, const Rect& area) {
    libUI
        .getIconSprite({.parent = parent,
                        .x = area.center().x,
                        .y = area.center().y,
                        .imgPath = "image/hero/tech.png",
                        .columns = 5,
                        .rows = 5,
                        .frame = tech.id})
        ->setSize(area.size());
}

void SceneHeroTech::init(const data::Tech& tech, const Value& entry) {
    // Only the address is kept, so the row must outlive this screen. It is set first because the
    // methods below read it.
    tech_ = &tech;
    entry_ = entry;
    layout::addFrame(*this, _("hero_Research"));
    resources_ = ui->add<Purse>(client, Purse::Kind::Exploit, layout::kPurse);
    addDescription();
    gameKit.well(ui, kNextLevel);
    upGroup_ = ui->addGroup(kNextLevel.x, kNextLevel.y);
    // Needs levelLabel_ from addDescription() and upGroup_ from the line above, so neither may
    // move below this call.
    showLevel();
    libComponent.returnButton(
        {.parent = ui, .onRelease = [this] { libScene.open<SceneHero>(SceneHero::Tab::Research); }});
    addCooldown();
}

void SceneHeroTech::addDescription() {
    ui->addImage(
        "image/dialog/headBg.png",
        {.x = kIcon.x, .y = kIcon.y, .point = Anchor::TopLeft, .width = kIcon.width, .height = kIcon.height});
    addIcon(libUI, ui, *tech_, kIcon.inflated(-4));
    ui->addText(tech_->name, {kTextX, kIcon.y + 6}, layout::kTitle);
    // Stays empty until showLevel() fills it. The box runs from 350 to 450, and right alignment
    // keeps the text's end in place as the number grows.
    levelLabel_ = ui->addText({}, {kDescription.right() - 100, kIcon.y + 9},
                              layout::boxed(layout::kHeading, 100, Align::Right));
    gameKit.well(ui, kDescription.inflated(4));
    TextStyle box = layout::boxed(layout::kBody, kDescription.width);
    box.height = kDescription.height;
    ui->addText(tech_->desc, kDescription.topLeft(), box);
}

void SceneHeroTech::addCooldown() {
    // Runs once the cooldown has been ended early: the countdown goes, and the purse shows the
    // gold that is left.
    const auto finished = [this] {
        couttingTime_->clear();
        resources_->refreshGold();
    };
    couttingTime_ =
        ui->add<CooldownTimer>(client, CooldownTimerOptions{.at = {24, layout::kFooterY - 10},
                                                            .kind = data::COOLDOWN_RESEARCH,
                                                            .speedUp = {.textKey = "gear_quicker_cooldown",
                                                                        .checkGold = true,
                                                                        .finishByNumber = true,
                                                                        .onDone = finished},
                                                            .refusedKey = "user_quick_finish4"});
    // Without a research row there is no end time to count to, and the timer stays blank.
    if (const auto row = model.getCooldownTime(data::COOLDOWN_RESEARCH)) couttingTime_->update(row->time);
}

void SceneHeroTech::showLevel() {
    const int level = entry_["level"].asInt();
    levelLabel_->setText(_("tech_Level") + std::to_string(level));
    // Everything in the group belongs to the previous level, including its button, so it is
    // emptied before the next level is drawn.
    upGroup_->removeChildren();
    // A level above the maximum is treated like the maximum. Below it, a level that the table
    // lacks leaves the area empty, without a button.
    if (level >= tech_->maxLevel) {
        upGroup_->addText(_("tech_maxLevel"), {0, 18},
                          layout::boxed(layout::kTitle, kNextLevel.width, Align::Center));
    } else if (const data::TechLevel* next = tables.techLevel(tech_->key, level + 1)) {
        addNextLevel(*next, level + 1);
    }
}

void SceneHeroTech::addNextLevel(const data::TechLevel& next, int level) {
    // The duration depends on the player's `researchTimes` as well as on the level, so it is
    // worked out anew at each redraw.
    const Seconds time = next.seconds(model.getUserExtend()["researchTimes"].asInt());
    upGroup_->addText(_("tech_Requires"), {14, 2}, layout::kHeading);
    layout::addPrice(libComponent, upGroup_, {14, 20}, icon::kExploit, next.exploit);
    layout::addPrice(libComponent, upGroup_, {110, 20}, icon::kTime, Utils::formatSecond(time));
    // The academy level needed grows with the target level: with an upLevel of 3, going from 4 to
    // 5 asks for 5 * 3 = 15.
    upGroup_->addText(_("tech_Academy_Requires", {{"level", level * tech_->upLevel}}), {14, 38},
                      layout::kBody);

    upGroup_->addLine({246, 7}, {246, 51}, LibUI::darkGoldColor.withAlpha(70));
    upGroup_->addText(_("hero_price"), {270, 1}, layout::kHeading);
    layout::addPrice(libComponent, upGroup_, {308, 0}, icon::kExploit, next.exploit);
    libUI.newButton({.parent = upGroup_,
                     .x = 324,
                     .y = 40,
                     .width = 116,
                     .buttonColor = ButtonColor::Green,
                     .text = _("tech_Update"),
                     .onRelease = [this] {
                         model.get(protocol::C_RESEARCH_UPGRADE, this, &SceneHeroTech::Listener1134,
                                   {{"typeId", entry_["typeId"]}});
                     }});
}

void SceneHeroTech::Listener1134(const ReplyEvent& event) {
    stopListening(event);
    // Has to be tested before throw_(), which would otherwise handle this code as an ordinary
    // error. The level stays as it was.
    if (event.value["ret"].asInt() == kStillResearching) {
        couttingTime_->offerAfterRefusal();
        return;
    }
    if (exception.throw_(event)) return;
    // The new level is counted here and not read from the reply. showLevel() reads entry_, so this
    // must come first.
    entry_.set("level", entry_["level"].asNumber() + 1);
    showLevel();
    if (entry_["level"].asInt() < tech_->maxLevel) couttingTime_->update(event.value["userTime"]["time"]);
    resources_->refresh();
}

}  // namespace kingdoms
