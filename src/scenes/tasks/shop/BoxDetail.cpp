/*
 * Draws the part that the two box sheets have in common: the purse, the picture, the name, the
 * description and a way back to the shop. A derived screen calls addSheet() first, which builds
 * the frame and remembers the shelf, and then adds its own facts and controls. The purse is made
 * there too, and updateUser() uses it without a check.
 */
#include "scenes/tasks/shop/BoxDetail.h"

#include <cctype>

namespace kingdoms {
namespace {

constexpr double kTextColumn = 148;

}  // namespace

void BoxDetail::addPicture(Group* parent, Point middle, const Value& picId) {
    const std::string name = picId.asText();
    // A server's name with a slash or dots in it would build a path to any picture outside the boxes'.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // "box_7" passes, while "a/b" or an empty name leaves the parent without a picture. The test
    // takes an unsigned char because isalnum() is undefined for negative values.
    if (name.empty() || !std::ranges::all_of(name, isPlain)) return;
    parent->addImage("image/treasure/" + name + ".jpg",
                     {.x = middle.x, .y = middle.y, .width = 70, .height = 70});
}

void BoxDetail::addSheet(const Value& box, SceneBox::Shelf shelf) {
    constexpr Point kPicture{82, 108};
    shelf_ = shelf;
    addFrame();
    purse_ = ui->add<Purse>(client);
    ui->addImage("image/dialog/headBg.png", {.x = kPicture.x, .y = kPicture.y});
    addPicture(ui, kPicture, box["picId"]);
    ui->addText(box["name"].asText(), {kTextColumn, 58},
                {.size = 17,
                 .font = Font::Bold,
                 .color = LibUI::goldColor,
                 .shadow = kBlack,
                 .width = 300,
                 .height = 24});

    // The store's panel is 206 - 166 = 40 high, which leaves room for the slider that
    // SceneStoreBoxDetail puts at y 218. The other shelf has no slider, so its panel can be 86
    // high.
    const double bottom = shelf == SceneBox::Shelf::Store ? 206 : 252;
    libComponent.contentBgContainer(
        {.parent = ui, .x = 30, .y = 166, .point = Anchor::TopLeft, .width = 420, .height = bottom - 166});
    if (shelf != SceneBox::Shelf::Store) gameKit.watermark(ui, {kContentCenter.x, bottom - 1});
    ui->addText(box["description"].asText(), {42, 175},
                {.size = 13, .color = LibUI::brightYellowColor, .width = 396, .height = bottom - 180});
    libComponent.returnButton({.parent = ui, .onRelease = [this] { toShop(); }});
}

Text* BoxDetail::addFact(int line, const std::string& text) {
    return ui->addText(text, {kTextColumn, 92 + 26 * line}, {.color = LibUI::brightYellowColor});
}

void BoxDetail::toShop() {
    libScene.open<SceneBox>(SceneBox::Tab::Boxes, shelf_);
}

}  // namespace kingdoms
