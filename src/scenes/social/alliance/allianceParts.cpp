/*
 * Draws the pieces the alliance scenes share: fitted text, the panel, the standard with its badge,
 * flags, city shapes and technology icons. addStandard returns the point where the badge belongs,
 * which scenes pass on to addBadge and addStandardCaption. Ids and levels arrive as Values that
 * may hold no number, and the helper that draws them settles that case with frame 0 or by leaving
 * the picture out.
 */
#include "scenes/social/alliance/allianceParts.h"

#include <fmt/core.h>

namespace kingdoms::allianceParts {
namespace {

/// A frame of a sheet with three rows, centred and scaled to `size`.
void addFrameOf(LibUI& libUI, IconOptions sheet, Point center, double size) {
    sheet.x = center.x;
    sheet.y = center.y;
    sheet.rows = 3;
    Sprite* picture = libUI.getIconSprite(sheet);
    // A picture without a width keeps its scale rather than divide by zero; one 128 wide drawn at
    // 64 gets 0.5.
    if (picture->width() > 0) picture->setScale(size / picture->width());
}

}  // namespace

Text* addFitted(Group* parent, const Line& line, const std::string& text, const TextStyle& style) {
    Text* added = parent->addText(text, {}, style);
    // The text is added at the origin and then placed by the line's anchor, so Anchor::Center puts
    // its middle at x, y.
    added->place(line.point, line.x, line.y);
    added->shrinkToWidth(line.width);
    return added;
}

std::string nameLine(const Value& record) {
    return record["name"].asText() + "  Lv." + record["level"].asText();
}

void addPanel(Screen& screen, const std::string& title) {
    screen.addSideBars();
    screen.ui->addImage("image/alliance/panel.png", {.x = 6, .y = 29, .point = Anchor::TopLeft});
    // The founding scene passes no title and draws its own bar there.
    if (!title.empty()) screen.gameKit.titlePlate({.parent = screen.ui, .y = 1, .text = title});
}

Point addStandard(Group* parent, Point topLeft) {
    parent->addImage("image/alliance/standard.png",
                     {.x = topLeft.x, .y = topLeft.y, .point = Anchor::TopLeft});
    // For a corner at {16, 72} the badge's centre is {82, 131}, and its caption goes to y 187.
    return topLeft + Point{66, 59};
}

void addStandardCaption(Group* parent, Point badge, const std::string& text) {
    addFitted(parent, {badge.x, badge.y + 56, 92, Anchor::Center}, text, kHeading);
}

void addBadge(LibUI& libUI, Group* parent, Point center, const Value& badgeId, const Value& badgeLevel,
              BadgeSize size) {
    addFrameOf(libUI,
               {.parent = parent,
                .imgPath = "image/icon/alliancesBg.png",
                .columns = 4,
                .frame = badgeLevel.toInt().value_or(0)},
               center, size.ground);
    // Without an id the ground is drawn alone.
    if (const auto id = badgeId.toInt()) {
        parent->addImage(fmt::format("image/icon/alliances/{}.png", *id),
                         {.x = center.x, .y = center.y, .width = size.badge, .height = size.badge});
    }
}

void addFlag(Group* parent, Point center, const data::Country* country) {
    if (!country) return;
    parent->addImage(fmt::format("image/world/country_{}.png", country->id), {.x = center.x, .y = center.y});
}

void addCityShape(LibUI& libUI, Group* parent, Point center, const Value& shape, double size) {
    const auto number = shape.toInt();
    if (!number) return;
    addFrameOf(libUI, {.parent = parent, .imgPath = data::cityShapePicture(*number), .columns = 1}, center,
               size);
}

void addTechIcon(LibUI& libUI, Group* parent, Point center, const Value& typeId, double size) {
    // A missing type falls back to frame 0, and the sprite is then named tech0.
    const int frame = typeId.toInt().value_or(0);
    addFrameOf(libUI,
               {.parent = parent,
                .imgPath = "image/icon/alliance_tech.png",
                .columns = 4,
                .frame = frame,
                .name = fmt::format("tech{}", frame)},
               center, size);
}

bool isSameId(const Value& first, const Value& second) {
    // Two values without a number would compare equal; the first test keeps them from matching.
    return first.toNumber() && first.toNumber() == second.toNumber();
}

}  // namespace kingdoms::allianceParts
