/*
 * Lays out the widgets of the interface library on one screen per test and hands the result to the
 * driver as named pictures. Buttons are shown at rest, pressed and disabled; controls and lists
 * are shown with sample values. Since a picture takes in whatever is on the screen at that moment,
 * the order of presses, waits and drags around each picture call decides what it contains.
 */
#include "ui/UiFixture.h"
#include "ui/sprites/LibSprite.h"

namespace kingdoms {
namespace {

/// Every widget in every state. A picture that is missing fails these.
using WidgetGallery = UiFixture;

TEST_F(WidgetGallery, Buttons) {
    using Prefab = ImageButton* (LibComponent::*)(ButtonOptions);
    // Each press gets a finger of its own and none is released, so all buttons of the second row
    // are still held down when the picture is taken.
    int finger = 0;
    // State 0 is at rest, 1 pressed and 2 disabled. Each has a row, 105 units below the one
    // before.
    for (int state = 0; state < 3; ++state) {
        Group* row = ui->addGroup(0, state * 105);
        // Positions are relative to the row, so the same numbers serve all three states.
        const auto at = [&](double x, double y, const Value& text = {}) {
            return ButtonOptions{.parent = row, .x = x, .y = y, .text = text};
        };
        libComponent.defaultButton(at(50, 20, "อัปเกรด"));
        libComponent.greenButton(at(148, 20, "เริ่มฝึก"));
        libComponent.blueSmallButton(at(246, 20, "เก็บภาษี"));
        libComponent.smallButton(at(327, 20, "ซื้อ"));
        libComponent.okButton(at(402, 20));
        libComponent.addQueueButton(at(460, 20));
        // The step is added before each use, so the seven round buttons stand at x = 21, 58 and so
        // on up to 243.
        double x = -16;
        for (const Prefab round :
             {&LibComponent::upButton, &LibComponent::downButton, &LibComponent::quickButton,
              &LibComponent::addButton, &LibComponent::sellButton, &LibComponent::collectButton,
              &LibComponent::smallQuickButton}) {
            (libComponent.*round)(at(x += 37, 56));
        }
        libComponent.cancelButton(at(304, 56));
        libComponent.completeButton(at(386, 56));
        libComponent.returnButton(at(36, 90));
        // Places the four buttons at x = 104, 172, 240 and 308.
        for (int index = 1; index <= 4; ++index)
            libComponent.battlefieldButton(index, at(36 + 68 * index, 90));
        // No screen disables an icon button, whose disabled look is only the library's default cell.
        Node* edit = libComponent.smallIconButton(icon::kEdit, at(360, 90));
        libComponent.addPageButton(2, at(400, 90));
        libComponent.addPageButton(1, at(438, 90));

        for (Node* button : row->children()) {
            // A button's position is relative to its row, while a finger needs the place on the
            // screen, hence the sum.
            if (state == 1) driver.press(button->position() + row->position(), ++finger);
            // The cast is unchecked: apart from the icon button, which is skipped, whatever is
            // added to the row must be a Button.
            if (state == 2 && button != edit) static_cast<Button*>(button)->setEnabled(false);
        }
    }
    driver.picture("Button-states");
}

TEST_F(WidgetGallery, Controls) {
    gameKit.titlePlate({.parent = ui, .text = "ลานฝึกขุนพล"});
    libUI.newTabBar(
        {.parent = ui, .x = 16, .y = 40, .labels = {"ขุนพล", "รับสมัคร", "กระบวนทัพ", "วิจัย"}, .initialIndex = 2});
    const auto group = libUI.newRadioGroup();
    const auto radio = [&](int value, const char* text) {
        // The x position follows from the value, not from the order of creation: values 1, 2 and 3
        // stand at 58, 146 and 234, though they are created from 3 down to 1.
        return libUI.newRadioButton(
            {.parent = ui, .x = 88 * value - 30, .y = 92, .text = text, .value = value, .group = group});
    };
    radio(3, "24 ชม.")->setEnabled(false);
    radio(2, "8 ชม.");
    radio(1, "2 ชม.")->setSelected(true);
    libUI.newCheckBox({.parent = ui, .x = 280, .y = 77, .text = "ครบแล้วรบ", .checked = true});
    libUI.newCheckBox({.parent = ui, .x = 380, .y = 77, .text = "ครบแล้วรบ", .disabled = true});

    libComponent.newHSlider({.parent = ui, .x = 16, .y = 112, .value = 40});
    libComponent.newVSlider({.parent = ui, .x = 440, .y = 112, .value = 70});
    libComponent.silverBar(
        {.parent = ui, .x = 226, .y = 117, .user = {{"currSilver", 1'250'000}, {"maxSilver", 2'000'000}}});
    libComponent.iconLabel({.parent = ui,
                            .x = 334,
                            .y = 117,
                            .frame = icon::kGold,
                            .bgImgPath = "image/dialog/resBg.png",
                            .text = 98'500,
                            .offset = 2});
    libUI.newProgressBar({.parent = ui, .x = 16, .y = 156, .current = 3, .limit = 4, .offset = 5});
    libComponent.magicBar({.parent = ui, .x = 104, .y = 144, .value = 64, .trend = 0});
    libComponent.timerLabel({.parent = ui, .x = 240, .y = 152, .timestamp = 5025, .bg = true});
    libUI.newLabel(
        {.parent = ui, .x = 340, .y = 153, .text = "ลืมรหัสผ่าน", .align = Align::Left, .underLine = true});

    libUI.newTextArea({.parent = ui,
                       .x = 16,
                       .y = 186,
                       .width = 200,
                       .height = 76,
                       .text = "พันธมิตรของเรายินดีต้อนรับเจ้าเมืองทุกท่านที่พร้อมร่วมรบในศึกชิงเหมือง"});
    libUI.newTextInput(
        {.parent = ui, .x = 16, .y = 274, .width = 200, .text = "ชื่อเมืองของท่าน", .root = screen});
    libComponent.blueButton({.parent = ui, .x = 280, .y = 212, .text = "ออกรบ", .tip = "ใช้พลังเดินทัพ 1 หน่วย"});
    libComponent.darGreenBorderContainer({.parent = ui, .x = 388, .y = 212, .width = 96, .height = 40});
    libComponent.loginButton({.parent = ui, .x = 330, .y = 280, .text = "เข้าสู่เกม"});
    driver.picture("LibUI-controls");

    // Holds the button captioned for battle, the only control here with a tip, for longer than the
    // 500 ms a tip takes to open. The picture of the controls comes first, so that the tip does
    // not cover them.
    driver.press({280, 212});
    driver.wait(600);
    driver.picture("ToolTip");
}

TEST_F(WidgetGallery, Lists) {
    std::vector<const data::GearType*> gear;
    // The loop variable must be a reference: the list keeps these pointers, and they have to lead
    // to the table's own records, not to a copy that ends with each turn.
    for (const data::GearType& type : client.tables.gearTypes) gear.push_back(&type);
    libComponent.contentBgContainer(
        {.parent = ui, .x = 10, .y = 40, .point = Anchor::TopLeft, .width = 320, .height = 240});
    // Four cells of 70 and three gaps of 6 fill the width of 298 exactly. Three rows would need
    // 222, so the height of 220 cuts the third one slightly.
    libUI.newList<const data::GearType*>(
        {.parent = ui,
         .x = 20,
         .y = 50,
         .width = 298,
         .height = 220,
         .cellWidth = 70,
         .cellHeight = 70,
         .columns = 4,
         .gapX = 6,
         .gapY = 6,
         .data = gear,
         .selectable = true,
         .selectedIndex = 6,
         .renderer = [this](ListItem* cell, const data::GearType* type) {
             gameKit.gearIcon(*type, {.parent = cell});
             // The frame picture is registered with the cell as a selection mark, so the cell
             // rather than this renderer decides when it shows.
             cell->addSelectedObject(cell->addImage("image/gear/over.png", {.point = Anchor::TopLeft}));
         }});
    // Takes the first portrait of the table, which must therefore not be empty.
    gameKit.heroPortrait(client.tables.herosAvator.begin()->vator,
                         {.parent = ui, .x = 350, .y = 40, .size = 110});
    // One negative and one positive number, so that the picture has both signs.
    LibSprite::popNumberTips({.parent = ui, .x = 405, .y = 190, .number = -386, .scale = 0.6});
    LibSprite::popNumberTips({.parent = ui, .x = 405, .y = 240, .number = 1'250, .scale = 0.6});
    // Drags upward by 40 units, about half of the 76 that a row and its gap take, before the
    // picture is taken.
    driver.drag({150, 200}, {150, 160});
    driver.picture("List");
}

}  // namespace
}  // namespace kingdoms
