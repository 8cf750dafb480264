/*
 * Composes the game's own pieces, such as plates, icons, badges and the buff list, from the
 * widgets of the two libraries and from plain images. Pictures made of several layers go through
 * `square`, which stacks them in one group. Server values arrive as `Value`, and each method
 * decides for itself what a missing or zero value leaves out.
 */
#include "ui/kit/GameKit.h"

#include <fmt/core.h>

#include "data/heroes.h"
#include "runtime/Client.h"

namespace kingdoms {
namespace {

constexpr double kShortTitlePlate = 170;
constexpr double kTitleMargins = 60;
constexpr double kTitlePlateHeight = 32;
/// The ornament at either end of the ribbon.
constexpr double kTitlePlateEnd = 18;

}  // namespace

// The kit holds references to both libraries, so they must live at least as long as it does.
GameKit::GameKit(Client& client)
    : client_(client), libUI_(client.state<LibUI>()), libComponent_(client.state<LibComponent>()) {}

NineSlice* GameKit::well(Group* parent, const Rect& area) {
    return libComponent_.contentBgContainer({.parent = parent,
                                             .x = area.x,
                                             .y = area.y,
                                             .point = Anchor::TopLeft,
                                             .width = area.width,
                                             .height = area.height});
}

NineSlice* GameKit::framedPanel(const PanelOptions& options) {
    return libComponent_.panel(options, "image/dialog/baseplate_small.png", {44, 396, 44, 206});
}

// The plate group takes over the record's position and becomes the label's parent. The label is
// built with the same x and y, so it has to be placed again at the plate's origin, or the offset
// would count twice. The pill is measured from the placed label, 6 wider on each side: a text 40
// wide gets a pill of 52. It is added after the label and therefore sent to the back.
Group* GameKit::namePlate(LabelOptions options) {
    Group* plate = libUI_.home(options.parent)->addGroup(options.x, options.y);
    options.parent = plate;
    Label* label = libUI_.newLabel(options);
    label->place(Anchor::Center, 0, 0);
    const Rect text = label->boundsInParent();
    const ShapeStyle pill{
        .fill = {24, 16, 12, 200}, .stroke = {190, 150, 80, 220}, .strokeWidth = 0.5, .cornerRadius = 7};
    plate->addRect({text.x - 6, text.y, text.width + 12, text.height}, pill)->toBack();
    return plate;
}

Group* GameKit::titlePlate(const TitleOptions& options) {
    const TextStyle style{.size = 16, .font = Font::Bold};
    const double textWidth = client_.stage.measureText(options.text, style).width;
    // A given width wins. Otherwise the ribbon grows with the text but never falls below the short
    // plate: a text 100 wide would need 160 and gets 170, while one of 150 gets 210. The text is
    // measured in the same size and font that the label uses below.
    const double width = options.width.value_or(std::max(kShortTitlePlate, textWidth + kTitleMargins));
    Group* plate = libUI_.newImage({.parent = options.parent,
                                    .x = options.x,
                                    .y = options.y,
                                    .point = Anchor::TopCenter,
                                    .width = width,
                                    .height = kTitlePlateHeight,
                                    .imgPath = options.imgPath,
                                    .cuts = {18, 118, 0, 28},
                                    .name = "titlePlate"});
    // The text normally keeps clear of both ornaments: on a ribbon 210 wide the label starts at 18
    // and is 174 wide, and shrinks if the text needs more. With `acrossEnds` it has the full width
    // and does not shrink.
    const double end = options.acrossEnds ? 0 : kTitlePlateEnd;
    libUI_.newLabel({.parent = plate,
                     .x = end,
                     .text = options.text,
                     .size = style.size,
                     .font = style.font,
                     .textColor = options.style.color,
                     .shadowColor = options.style.shadow,
                     .bounds = {0, 8, width - 2 * end, 20},
                     .offset = options.acrossEnds ? 0 : -3,
                     .shrinkToFit = !options.acrossEnds});
    return plate;
}

void GameKit::watermark(Group* parent, Point bottomCenter) {
    parent->addImage("image/components/watermark.png",
                     {.x = bottomCenter.x, .y = bottomCenter.y, .point = Anchor::BottomCenter});
}

ImageButton* GameKit::cheerButton(bool useGold, ButtonOptions options) {
    const char* path = useGold ? "image/mineWars/Button_cheer_gold.png" : "image/mineWars/Button_cheer.png";
    return libComponent_.sheetButton(std::move(options), useGold ? "goldCheerButton" : "cheerButton", path, 1,
                                     1);
}

// Later paths lie on top of earlier ones, each stretched to the same square. The group is placed
// once its images are in. An empty list still returns a named, empty group, so callers need no
// null check.
Group* GameKit::square(const std::vector<std::string>& layers, const PictureOptions& options) {
    Group* picture = libUI_.home(options.parent)->addGroup();
    picture->setName(options.name);
    for (const std::string& path : layers) {
        picture->addImage(path, {.point = Anchor::TopLeft, .width = options.size, .height = options.size});
    }
    picture->place(options.point, options.x, options.y);
    return picture;
}

Group* GameKit::gearIcon(const data::GearType& gear, const PictureOptions& options) {
    return gearIcon(gear.equipIcon, gear.color, options);
}

Group* GameKit::gearIcon(const Value& equipIcon, const Value& color, const PictureOptions& options) {
    std::vector<std::string> layers;
    // Icon numbers in the data are one lower than those of the pictures: 0 asks for picture 1.
    // Without a number only the frame is drawn.
    if (const auto number = equipIcon.toInt()) layers.push_back(data::gearIcon(*number + 1));
    // Pushed after the icon so that the frame lies over it. A missing colour is looked up as 0,
    // and a colour that has no frame adds no layer.
    if (const auto frame = data::gearFrame(color.toInt().value_or(0))) layers.push_back(*frame);
    return square(layers, options);
}

Group* GameKit::heroPortrait(const Value& vator, const PictureOptions& options) {
    std::vector<std::string> layers;
    if (const auto number = vator.toInt()) layers.push_back(data::heroPortrait(*number));
    return square(layers, options);
}

void GameKit::smallAllianceBadge(Group* parent, Point center, const Value& badgeId, const Value& badgeLevel) {
    // An alliance badge without a positive level draws nothing at all, not even its emblem. Above
    // that, the level itself picks the background frame, so level 5 shows frame 5.
    if (badgeLevel.asInt() <= 0) return;
    libUI_.getIconSprite({.parent = parent,
                          .x = center.x,
                          .y = center.y,
                          .imgPath = "image/icon/alliancesSmallBg.png",
                          .columns = 4,
                          .rows = 3,
                          .frame = badgeLevel.asInt()});
    // The emblem is added second, to lie over the background; without an id the background stands
    // alone.
    if (const auto id = badgeId.toInt()) {
        parent->addImage(fmt::format("image/icon/alliances/{}.png", *id),
                         {.x = center.x, .y = center.y, .width = 20, .height = 20});
    }
}

// Returns null for a missing, zero or negative id, so a caller that goes on to use the image must
// check it.
Image* GameKit::countryFlag(Group* parent, Point center, const Value& countryId) {
    const int id = countryId.toInt().value_or(0);
    if (id <= 0) return nullptr;
    return parent->addImage(fmt::format("image/world/country_{}.png", id), {.x = center.x, .y = center.y});
}

Group* GameKit::buffList(Group* parent, Point topLeft, const Value& buffIds) {
    // No buffs means no list and a null result, which callers have to allow for.
    if (buffIds.empty()) return nullptr;
    const auto renderer = [this](ListItem* cell, const Value& buff) {
        // Bounded before the sum, which a hostile id would overflow.
        const int id = buff.asInt();
        // Lets through just the ids whose sum with the base is a frame of the atlas, from 1 to
        // columns times rows. Were the atlas 10 by 10 and the base 40, ids from -39 to 60 would
        // pass. Any other id leaves its cell empty, and the cells after it keep their places.
        if (id < 1 - icon::kBuffBase || id > icon::kColumns * icon::kRows - icon::kBuffBase) return;
        libUI_.getIconSprite({.parent = cell, .point = Anchor::TopLeft, .frame = icon::kBuffBase + id});
    };
    // Two columns of 20 with a gap of 2 take up 42 of the 87 units of width. The renderer captures
    // the kit, which must therefore outlive the list.
    return libUI_.newList({.parent = parent,
                           .x = topLeft.x,
                           .y = topLeft.y,
                           .width = 87,
                           .height = 25,
                           .cellWidth = 20,
                           .cellHeight = 20,
                           .columns = 2,
                           .gapX = 2,
                           .gapY = 2,
                           .data = buffIds.items(),
                           .name = "buffList",
                           .renderer = renderer});
}

}  // namespace kingdoms
