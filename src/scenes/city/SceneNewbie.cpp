/*
 * Leads a new player through steps that each replace the one before: name, story, hero, story,
 * city shape, creation and a first battle. beginStep() swaps the group step_, and the callbacks of
 * buttons, replies and guides start the next step. userName_ and selectHeroId_ carry choices
 * across steps, while the hero itself travels as a reference to its table row. A refused creation
 * leads back to the name; a lost answer or an unreadable battle report leads to the city.
 */
#include "scenes/city/SceneNewbie.h"

#include <fmt/core.h>

#include "base/log.h"
#include "scenes/city/RandomName.h"
#include "scenes/city/SceneMain.h"

namespace kingdoms {
namespace {

constexpr Placement kCentered{.x = kContentCenter.x, .y = kContentCenter.y};
constexpr const char* kThroneRoom = "image/newbie/tBg.png";
constexpr const char* kDimThroneRoom = "image/newbie/selectHeroBg2.png";

constexpr Size kHeroCell{70, 145};
constexpr double kCardText = 132;
// Order matters: the place at index 0 belongs to shape 1, the last one to shape 5.
constexpr std::array<Point, 5> kShapePlaces{{{55, 41}, {195, 11}, {330, 71}, {58, 141}, {255, 161}}};
constexpr int kAvatorBase = 2000;

// Returns a copy, or a default Row when the key is unknown, so callers show an empty text instead
// of handling null.
template <class Row>
Row rowOr(const data::Table<Row>& table, int key) {
    const Row* row = table.find(key);
    return row ? *row : Row();
}

}  // namespace

void SceneNewbie::init() {
    addSideBars();
    askName();
}

// Whatever hangs on step_ goes with it, the name field and the hero card included, so a step must
// put its nodes there if they are to vanish with it. On the first call step_ is still empty.
void SceneNewbie::beginStep(std::string_view background) {
    removeNode(step_);
    step_ = ui->addGroup();
    step_->addImage(background, kCentered);
}

Group* SceneNewbie::addHint(std::string_view key) {
    Group* hint = step_->addGroup(kContentCenter.x, 296);
    hint->addImage("image/newbie/selectArea.png");
    hint->addText(_(key), {}, {.font = Font::Bold, .color = LibUI::brightYellowColor})
        ->place(Anchor::Center, 0, 0);
    return hint;
}

void SceneNewbie::askName() {
    beginStep(kDimThroneRoom);
    step_->addImage("image/newbie/selectHeroBg.png", kCentered);
    step_->addImage("image/city/title.png", {.x = kContentCenter.x, .y = 180, .width = 70, .height = 70});
    libUI.newLabel({.parent = step_,
                    .y = 72,
                    .text = _("newbie_Label1"),
                    .size = 18,
                    .font = Font::Bold,
                    .textColor = LibUI::goldColor,
                    .shadowColor = kBlack,
                    .bounds = kContentArea});
    // Starts with userName_, so a player sent back by Listener206 finds the earlier name still in
    // the field.
    userNameInput_ = libUI.newTextInput({.parent = step_,
                                         .x = 81,
                                         .y = 99,
                                         .width = 317,
                                         .height = stage.device().platformName == "Android" ? 40 : 26,
                                         .text = userName_,
                                         .root = this});
    libUI.newLabel(
        {.parent = step_, .y = 130, .text = _("newbie_Label2"), .size = 12, .bounds = kContentArea});
    libUI.newImageButton({.parent = step_,
                          .x = kContentCenter.x,
                          .y = 232,
                          .imgPath = "image/button/button_1.png",
                          .text = _("button_ok"),
                          .onRelease = [this] { checkName(); }});
}

void SceneNewbie::randomName() {
    userName_ = RandomName().draw(stage.random());
    if (userNameInput_) userNameInput_->setText(userName_);
}

void SceneNewbie::checkName() {
    userName_ = userNameInput_->getText();
    if (userName_.empty()) return navigator.openWindowError(_("newbie_InitName_error"));
    model.get(protocol::C_USER_CHECK_NAME, this, &SceneNewbie::Listener204, {{"name", userName_}});
}

void SceneNewbie::Listener204(const ReplyEvent& event) {
    stopListening(event);
    if (exception.throw_(event)) return;
    // Takes the focus off the name field before tellStory() removes that field with its step.
    stage.setKeyboardFocus(nullptr);
    tellStory(1, [this] { askHero(); });
}

// The guide hangs on ui and not on step_, so beginStep() does not remove it; onDone is what moves
// the player on.
void SceneNewbie::tellStory(int sequence, Action onDone) {
    beginStep(kThroneRoom);
    libUI.guide({.parent = ui,
                 .sequence = sequence,
                 .params = {{"userName", userName_}},
                 .onDone = std::move(onDone)});
}

void SceneNewbie::askHero() {
    beginStep(kDimThroneRoom);
    alert_ = addHint("newbie_Label4");
    libUI.newList<int>({
        .parent = step_,
        .x = 45,
        .y = 28,
        .width = 390,
        .height = kHeroCell.height,
        .cellWidth = kHeroCell.width,
        .cellHeight = kHeroCell.height,
        .columns = data::kStartingHeroes,
        .gapX = 10,
        .data = {1, 2, 3, 4, 5},
        .selectable = true,
        .selectedIndex = 0,
        .renderer = [this](ListItem* cell, int heroId) { renderHero(cell, heroId); },
        .clickHandler =
            [this](const ListEvent<int>& event) {
                if (const data::HeroType* hero = tables.herosAvator.find(event.data)) showHeroCard(*hero);
            },
    });
}

void SceneNewbie::renderHero(ListItem* cell, int heroId) {
    cell->addImage("image/newbie/heroBg.png", {.point = Anchor::TopLeft});
    cell->addSelectedObject(cell->addImage("image/newbie/heroBg2.png", {.point = Anchor::TopLeft}));
    // The hero id doubles as the frame number, so the pictures in the sheet must follow the order
    // of the ids.
    libUI.getIconSprite({.parent = cell,
                         .point = Anchor::TopLeft,
                         .imgPath = "image/newbie/heros.png",
                         .columns = data::kStartingHeroes,
                         .rows = 1,
                         .frame = heroId});
    libUI.newLabel({.parent = cell,
                    .y = 124,
                    .text = rowOr(tables.herosAvator, heroId).name,
                    .size = 12,
                    .bounds = {{}, kHeroCell}});
}

void SceneNewbie::showHeroCard(const data::HeroType& hero) {
    // alert_ holds the hint at first and a card after that, so choosing another hero clears the
    // previous card along with its OK button.
    removeNode(alert_);
    alert_ = step_->addGroup(20, 186);
    alert_->addImage("image/newbie/heroInfoBg.png", {.point = Anchor::TopLeft});
    alert_->addImage("image/newbie/heroBg3.png", {.x = 66, .y = 62});
    gameKit.heroPortrait(hero.vator,
                         {.parent = alert_, .x = 66, .y = 62, .point = Anchor::Center, .size = 96});
    alert_->addText(hero.name, {kCardText, 12},
                    {.size = 17, .font = Font::Bold, .color = LibUI::goldColor, .shadow = kBlack});
    addHeroFacts(hero);
    // Both lambdas keep a reference to the hero until the shape is chosen, so it must be a row of
    // the table, as askHero() passes, and not a local copy.
    libComponent.okButton({.parent = alert_, .x = 388, .y = 94, .onRelease = [this, &hero] {
                               tellStory(2, [this, &hero] { askShape(hero); });
                           }});
}

void SceneNewbie::addHeroFacts(const data::HeroType& hero) {
    const auto addFact = [this](Point at, int iconFrame, const std::string& text, Color color) {
        libComponent.iconLabel({.parent = alert_,
                                .x = at.x,
                                .y = at.y,
                                .frame = iconFrame,
                                .text = text,
                                .textColor = color,
                                .offset = 1});
    };
    const auto attribute = [this](std::string_view key, int value) {
        return fmt::format("{} {}", _(key), value);
    };
    addFact({kCardText, 38}, icon::kLeadership, attribute("hero_leadership", hero.leadership),
            LibUI::leadershipColor);
    addFact({kCardText + 112, 38}, icon::kTactics, attribute("hero_tactics", hero.tactics),
            LibUI::tacticsColor);
    addFact({kCardText + 212, 38}, icon::kMagic, attribute("hero_magic", hero.magic), LibUI::magicColor);
    addFact({kCardText, 63}, icon::kTroops, rowOr(tables.soldierInfo, hero.soliderId),
            LibUI::brightYellowColor);
    // Without a look for the skill the whole line is left out, while an unknown soldier id above
    // still gives an icon with an empty text.
    if (const auto kind = data::skillLook(hero.skillId)) {
        addFact({kCardText, 88}, kind->iconFrame,
                _(kind->captionKey) + ": " + rowOr(tables.skillInfo, hero.skillId), LibUI::brightYellowColor);
    }
}

void SceneNewbie::askShape(const data::HeroType& hero) {
    beginStep("image/newbie/areaBg.jpg");
    addHint("newbie_Label3");
    // shape is raised while the picture path is set and captured by onRelease after it, in the
    // order of the fields. The first button thus shows shape 1 and sends 1; a capture before the
    // increment would send 0.
    int shape = 0;
    for (const Point place : kShapePlaces) {
        libUI.newImageButton({
            .parent = step_,
            .x = place.x,
            .y = place.y,
            .point = Anchor::TopLeft,
            .imgPath = data::cityShapePicture(++shape),
            .onRelease = [this, &hero, shape] { createCharacter(hero, shape); },
        });
    }
}

void SceneNewbie::renderShape(ListItem* cell, int shape) {
    libUI.getIconSprite({.parent = cell,
                         .point = Anchor::TopLeft,
                         .imgPath = data::cityShapePicture(shape),
                         .columns = 1,
                         .rows = 3});
    cell->addSelectedObject(cell->addImage("image/gear/selected.png", {.point = Anchor::TopLeft}));
}

void SceneNewbie::createCharacter(const data::HeroType& hero, int shape) {
    // Kept for playTutorialBattle(), which picks the battle report by this id after the reply.
    selectHeroId_ = hero.id;
    beginStep(kThroneRoom);
    // The avator sent is the hero's vator plus 2000, so 3 goes out as 2003.
    model.get(
        protocol::C_USER_INIT, this, &SceneNewbie::Listener206,
        {{"name", userName_}, {"avator", hero.vator + kAvatorBase}, {"heroId", hero.id}, {"shape", shape}});
    // This step has no controls, so an answer that is lost must not be waited for for ever. The city
    // finds out whether the character exists.
    step_->after(LibScene::kPatience, [this] { returnToCity(); });
}

void SceneNewbie::Listener206(const ReplyEvent& event) {
    stopListening(event);
    // A positive ret puts the name step back before throw_() deals with the error; the battle
    // starts only if throw_() finds none.
    if (event.value["ret"].asInt() > 0) askName();
    if (!exception.throw_(event)) playTutorialBattle();
}

void SceneNewbie::playTutorialBattle() {
    beginStep(kThroneRoom);
    // The report is JSON text, pasted in as the data of a reply that is put together here. An
    // empty report leaves "data" without a value, which does not parse, and the player goes to the
    // city.
    const std::string report = rowOr(tables.report, selectHeroId_);
    log::info(fmt::format("{} {}", selectHeroId_, report));
    const auto reply =
        Value::parse(R"({"ret":0,"serverTime":1310527581,"clientVersion":"1.0.6","data":)" + report + "}");
    if (!reply) return returnToCity();
    // Captures the scenes and not this, so the callback does not need this screen to be alive when
    // the battle ends.
    libScene.overlay(
        navigator.sceneTutorialBattle(*reply, [&scenes = libScene] { scenes.open<SceneMain>(); }));
}

}  // namespace kingdoms
