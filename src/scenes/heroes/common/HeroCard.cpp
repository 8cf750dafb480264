/*
 * Draws a hero's summary: portrait, name with level, attributes, soldier and skill. The
 * constructor does all of this from the hero's record and the tables; addGradeAndUnits() is a
 * separate step for heroes whose record has those values. The rows share the grid of rowY() and
 * two columns, so the methods must agree on who uses which row.
 */
#include "scenes/heroes/common/HeroCard.h"

#include <fmt/core.h>

#include "scenes/heroes/common/layout.h"

namespace kingdoms {
namespace {

constexpr double kPortraitFrame = 104;
constexpr double kLeftColumn = 116;
constexpr double kRightColumn = 226;
constexpr double kIconRoom = 20;
constexpr double kMargin = 4;

// Row 0 starts at 25 and row 3 at 25 + 19 * 3 = 82, still inside the frame's height of 104.
constexpr double rowY(int row) {
    return 25 + 19 * row;
}

}  // namespace

std::string heroLine(const data::Tables& tables, const Value& hero, int gap) {
    // The empty string is padded to `gap` characters, so a gap of 8 puts eight spaces between name
    // and level.
    return fmt::format("{}{:{}}Lv.{}", tables.herosAvator.nameOf(hero["typeId"]), "", gap,
                       hero["level"].asInt());
}

HeroCard::HeroCard(Stage& onStage, Client& of, const Value& hero, Point at, double width)
    : Panel(onStage, of), width_(width) {
    setPosition(at);
    setName("heroCard");
    addImage("image/dialog/headBg.png", {.point = Anchor::TopLeft});
    gameKit.well(this, {kPortraitFrame + 4, 0, width - kPortraitFrame - 4, kPortraitFrame});
    addText(heroLine(tables, hero, 8), {kLeftColumn, 3}, layout::kTitle);
    addAttributes(hero);
    // A type that isn't in the table leaves out the portrait, soldier and skill, but the
    // attributes still show.
    if (const data::HeroType* type = tables.herosAvator.find(hero["typeId"])) {
        gameKit.heroPortrait(type->vator, {.parent = this, .x = 7, .y = 7, .size = 90});
        addSoldierAndSkill(*type);
    }
}

void HeroCard::addAttributes(const Value& hero) {
    for (int row = 0; const HeroAttribute& attribute : kHeroAttributes) {
        const double y = rowY(row++);
        const TextStyle style = layout::coloured(layout::kBody, attribute.color);
        addText(_(attribute.captionKey), {kLeftColumn, y}, style);
        libUI
            .getIconSprite({.parent = this, .x = kLeftColumn + 66, .y = y + 9, .frame = attribute.iconFrame})
            ->setScale(0.85);
        addText(hero[attribute.field].asText(), {kLeftColumn + 77, y}, style);
    }
}

void HeroCard::addSoldierAndSkill(const data::HeroType& type) {
    if (const std::string* soldier = tables.soldierInfo.find(type.soliderId))
        addLine({kRightColumn, rowY(0)}, icon::kAttack, *soldier);
    const std::string* skill = tables.skillInfo.find(type.skillId);
    // The skill line needs both a look and a name; if either is missing, row 3 stays free.
    if (const auto kind = data::skillLook(type.skillId); kind && skill)
        addLine({kLeftColumn, rowY(3)}, kind->iconFrame, fmt::format("{}: {}", _(kind->captionKey), *skill));
}

// Fills rows 1 and 2 of the right column, beneath the soldier in row 0.
void HeroCard::addGradeAndUnits(const Value& hero) {
    addLine({kRightColumn, rowY(1)}, icon::kGrade, std::to_string(hero["grade"].asInt()));
    addLine({kRightColumn, rowY(2)}, icon::kTroops, _("hero_currUnit", {{"num", hero["currUnit"].asInt()}}));
}

void HeroCard::addLine(Point at, int iconFrame, const std::string& text) {
    libUI.getIconSprite({.parent = this, .x = at.x + 8, .y = at.y + 9, .frame = iconFrame})->setScale(0.85);
    // The text gets what remains up to the margin and shrinks to fit. On a card 400 wide, the
    // right column leaves 400 - 4 - 226 - 20 = 150.
    libUI.newLabel({.parent = this,
                    .x = at.x + kIconRoom,
                    .y = at.y,
                    .text = text,
                    .size = layout::kBody.size,
                    .textColor = layout::kBody.color,
                    .align = Align::Left,
                    .bounds = {0, 0, width_ - kMargin - at.x - kIconRoom, 18},
                    .shrinkToFit = true});
}

}  // namespace kingdoms
