/*
 * Supplies the game's stock widgets and the dialogs for spending gold. The factories fill in a
 * look and leave the building to LibUI: captioned buttons mostly pass through textButton, and
 * buttons drawn from a three-row sheet through sheetButton. Of the dialogs, quickFinish leads to
 * speedUp, which hands over to one shared SpeedUpFlow, while buyMobility goes through confirmGold
 * and sends its request only after the player has agreed and the gold check has passed.
 */
#include "ui/LibComponent.h"

#include <fmt/core.h>

#include "runtime/I18n.h"
#include "ui/Screen.h"
#include "ui/kit/SpeedUpFlow.h"
#include "ui/sprites/Cloud.h"
#include "ui/windows/WebPopUp.h"

namespace kingdoms {
namespace {

constexpr double kSmallestPanel = 30;
constexpr double kCaptionSize = 14;
constexpr Point kCorner{435, 290};
constexpr const char* kRoundButtons = "image/button/roundButtons.png";
constexpr int kRoundButtonCount = 6;
constexpr int kIconButtonCells = 77;

// Each coordinate falls back on its own: a caller that sets only x to 100 gets (100, 290).
ButtonOptions inCorner(ButtonOptions options) {
    options.x = options.x.value_or(kCorner.x);
    options.y = options.y.value_or(kCorner.y);
    return options;
}

// Fills gaps only; what the caller has set stays.
void fillIn(std::string& path, const char* fallback) {
    if (path.empty()) path = fallback;
}

}  // namespace

LibComponent::LibComponent(Client& client) : client_(client), libUI_(client.state<LibUI>()) {}

// Defined here, where SpeedUpFlow.h is included, because destroying speedUp_ needs the complete
// type.
LibComponent::~LibComponent() = default;

// Both sides have a lower bound of 30: a panel asked for at 10 by 200 becomes 30 by 200.
NineSlice* LibComponent::panel(const PanelOptions& options, const char* path, const Cuts& cuts) {
    return libUI_.newImage({.parent = options.parent,
                            .x = options.x,
                            .y = options.y,
                            .point = options.point,
                            .width = std::max<double>(options.width, kSmallestPanel),
                            .height = std::max<double>(options.height, kSmallestPanel),
                            .imgPath = path,
                            .cuts = cuts,
                            .name = options.name});
}

NineSlice* LibComponent::contentBgContainer(const PanelOptions& options) {
    return panel(options, "image/components/contentBg.png", {9, 10, 9, 10});
}

NineSlice* LibComponent::darGreenBorderContainer(const PanelOptions& options) {
    return panel(options, "image/components/silverBg.png", {55, 56, 15, 16});
}

// Colour and caption size are overwritten, whatever the caller's options say.
NineSliceButton* LibComponent::textButton(ButtonOptions options, ButtonColor color) {
    options.buttonColor = color;
    options.size = kCaptionSize;
    return libUI_.newButton(options);
}

NineSliceButton* LibComponent::defaultButton(ButtonOptions options) {
    return textButton(std::move(options), ButtonColor::Red);
}

// The size is fixed: a width or height in the options is replaced, as in greenButton.
NineSliceButton* LibComponent::blueButton(ButtonOptions options) {
    options.width = 110;
    options.height = 50;
    return textButton(std::move(options), ButtonColor::Blue);
}

NineSliceButton* LibComponent::greenButton(ButtonOptions options) {
    options.width = 98;
    options.height = 38;
    return textButton(std::move(options), ButtonColor::Green);
}

// Does not go through textButton, so the caption size stays the caller's.
NineSliceButton* LibComponent::redSmallButton(ButtonOptions options) {
    options.buttonColor = ButtonColor::Red;
    return libUI_.newButton(options);
}

// The height is only a default here, so a caller may set another.
NineSliceButton* LibComponent::blueSmallButton(ButtonOptions options) {
    options.height = options.height.value_or(30);
    return textButton(std::move(options), ButtonColor::BlueSmall);
}

// The sheet has a row each for the normal, the hovered and the disabled look, and its frames are
// counted from 1 along the rows. One column holds the three looks of one button: column 2 of 6
// gives frames 2, 8 and 14. A name set by the caller is kept.
ImageButton* LibComponent::sheetButton(ButtonOptions options, const std::string& name, const char* path,
                                       int column, int columns) {
    options.imgPath = path;
    options.coloumCount = columns;
    options.rowCount = 3;
    options.defaultFrame = column;
    options.overFrame = column + columns;
    options.disabledFrame = column + 2 * columns;
    if (options.name.empty()) options.name = name;
    return libUI_.newImageButton(options);
}

ImageButton* LibComponent::smallButton(ButtonOptions options) {
    options.offset = 2;
    return sheetButton(std::move(options), "smallButton", "image/button/smallButton.png");
}

ImageButton* LibComponent::loginButton(ButtonOptions options) {
    options.offset = 4;
    return sheetButton(std::move(options), "loginButton", "image/button/loginButton.png");
}

ImageButton* LibComponent::completeButton(ButtonOptions options) {
    return sheetButton(std::move(options), "completeButton", "image/button/completeButton.png");
}

ImageButton* LibComponent::okButton(ButtonOptions options) {
    return sheetButton(std::move(options), "okButton", "image/button/okButton.png");
}

ImageButton* LibComponent::cancelButton(ButtonOptions options) {
    return sheetButton(std::move(options), "cancelButton", "image/button/cancelButton.png");
}

ImageButton* LibComponent::addQueueButton(ButtonOptions options) {
    return sheetButton(std::move(options), "addQueueButton", "image/city/buildAddBt.png");
}

ImageButton* LibComponent::smallQuickButton(ButtonOptions options) {
    return sheetButton(std::move(options), "smallQuickButton", "image/button/Button_quick.png");
}

ImageButton* LibComponent::returnButton(ButtonOptions options) {
    return sheetButton(inCorner(std::move(options)), "returnButton", "image/button/returnButton.png");
}

ImageButton* LibComponent::upButton(ButtonOptions options) {
    return sheetButton(std::move(options), "upButton", kRoundButtons, 1, kRoundButtonCount);
}

ImageButton* LibComponent::downButton(ButtonOptions options) {
    return sheetButton(std::move(options), "downButton", kRoundButtons, 2, kRoundButtonCount);
}

ImageButton* LibComponent::quickButton(ButtonOptions options) {
    return sheetButton(std::move(options), "quickButton", kRoundButtons, 3, kRoundButtonCount);
}

ImageButton* LibComponent::addButton(ButtonOptions options) {
    return sheetButton(std::move(options), "addButton", kRoundButtons, 4, kRoundButtonCount);
}

ImageButton* LibComponent::sellButton(ButtonOptions options) {
    return sheetButton(std::move(options), "sellButton", kRoundButtons, 5, kRoundButtonCount);
}

ImageButton* LibComponent::collectButton(ButtonOptions options) {
    return sheetButton(std::move(options), "collectButton", kRoundButtons, 6, kRoundButtonCount);
}

// Kind 2 takes the second column, with frames 2, 4 and 6; every other kind takes the first, with
// 1, 3 and 5. The name follows the column, not the kind, so kind 0 is called "addPageButton1".
ImageButton* LibComponent::addPageButton(int kind, ButtonOptions options) {
    const int column = kind == 2 ? 2 : 1;
    return sheetButton(std::move(options), fmt::format("addPageButton{}", column), "image/button/page.png",
                       column, 2);
}

// The index is the column and must be from 1 to 4, as nothing checks it: 5 would show the hovered
// look of button 1. A button without a position goes to the corner.
ImageButton* LibComponent::battlefieldButton(int index, ButtonOptions options) {
    return sheetButton(inCorner(std::move(options)), fmt::format("battlefieldButton{}", index),
                       "image/button/battlefieldButtons.png", index, 4);
}

// An icon has a single frame, so the button looks the same when hovered, and no disabled frame is
// set. The cell is counted from 1, like the constants of icon.
ImageButton* LibComponent::smallIconButton(int cell, ButtonOptions options) {
    options.imgPath = icon::kSheet;
    options.coloumCount = icon::kColumns;
    options.rowCount = icon::kRows;
    options.totalFrame = kIconButtonCells;
    options.defaultFrame = options.overFrame = cell;
    fillIn(options.name, "smallIconButton");
    return libUI_.newImageButton(options);
}

Slider* LibComponent::newHSlider(SliderOptions options) {
    options.isVertical = false;
    fillIn(options.track, "image/components/trackHorizontal.png");
    fillIn(options.thumbDefault, "image/components/thumbHorizontal.png");
    fillIn(options.thumbOver, "image/components/thumbHorizontal_over.png");
    return libUI_.newSlider(options);
}

// The three images are set whatever the options hold, whereas newHSlider keeps those the caller
// chose.
Slider* LibComponent::newVSlider(SliderOptions options) {
    options.isVertical = true;
    options.track = "image/components/trackVertical.png";
    options.thumbDefault = "image/components/thumbVertical.png";
    options.thumbOver = "image/components/thumbVertical_over.png";
    return libUI_.newSlider(options);
}

IconLabel* LibComponent::iconLabel(const IconLabelOptions& options) {
    return libUI_.make<IconLabel>(options, libUI_);
}

SilverBar* LibComponent::silverBar(const SilverBarOptions& options) {
    return libUI_.make<SilverBar>(options, libUI_);
}

MagicBar* LibComponent::magicBar(const MagicBarOptions& options) {
    const std::string caption = client_.i18n._("gear_magic");
    return libUI_.make<MagicBar>(options, caption);
}

// The label is bound only if both a root and a bindName are given; from then on the bound value
// can set its text too. It is started on its timestamp in either case.
TimerLabel* LibComponent::timerLabel(const TimerLabelOptions& options) {
    auto* label = libUI_.make<TimerLabel>(options);
    if (options.root && !options.bindName.empty()) {
        options.root->bindObject(options.bindName, *label,
                                 [label](const Value& seconds) { label->setText(seconds); });
    }
    label->start(options.timestamp);
    return label;
}

std::string LibComponent::getTimeStr(Seconds seconds) {
    return TimerLabel::clockText(seconds);
}

StripAnimation* LibComponent::newAnimation(const AnimationOptions& options) {
    return libUI_.make<StripAnimation>(options);
}

Clip* LibComponent::newAnim(const ClipOptions& options) {
    return libUI_.make<Clip>(options);
}

// Each cloud gets a later offset than the one before: three clouds at an interval of 2000 get 0,
// 2000 and 4000. A count of 0 or less adds none.
void LibComponent::createCloud(Group* parent, Size area, int count, Millis interval) {
    for (int cloud = 0; cloud < count; ++cloud) libUI_.home(parent)->add<Cloud>(area, cloud * interval);
}

TopBar* LibComponent::topFunction(Screen* screen) {
    return screen->ui->add<TopBar>(*screen);
}

// Without an entry nothing opens and onDone is not called. The cooldown of orders has a question
// of its own; the other types share one.
void LibComponent::quickFinish(const Owner* owner, const std::optional<CooldownEntry>& entry, Action onDone) {
    if (!entry) return;
    speedUp(owner,
            {.id = entry->id,
             .textKey = entry->type == data::COOLDOWN_ORDER ? "user_quick_finish11" : "user_quick_finish",
             .placeholder = "gold",
             .onDone = std::move(onDone)});
}

void LibComponent::speedUp(const Owner* owner, SpeedUpOptions options) {
    // Without an id there is normally nothing to speed up; evenWithoutId lets a caller start the
    // flow all the same.
    if (options.id.isAbsent() && !options.evenWithoutId) return;
    // Made on first use and then kept, so later calls go to the same flow.
    if (!speedUp_) speedUp_ = std::make_unique<SpeedUpFlow>(client_);
    speedUp_->start(owner, std::move(options));
}

// The gold is checked after the player agrees, not when the question opens, because his purse may
// change in between. The model is therefore captured by reference, while the price stays the one
// he was shown. If gold is lacking, the action does not run; an empty action is allowed.
void LibComponent::confirmGold(const Owner* owner, const std::string& message, double price, Action action) {
    libUI_.newConfirm(owner, message, [&model = client_.model, price, action = std::move(action)] {
        if (!model.checkLackingGold(price) && action) action();
    });
}

// Asks whether to buy mobility at the stored price, sends the purchase and stores the price of the
// next one from the reply. onBought runs only after a purchase the server accepted, and may be
// empty.
void LibComponent::buyMobility(Owner* owner, const std::string& textKey, Action onBought) {
    const Value price = client_.model[protocol::S_MAINCITY_BUILDINGS]["buyMobilityGold"];
    // Without a stored price the confirm would name none and the gold check would pass on an empty purse:
    // the player would agree to spend an unknown amount. The price is asked for; the next tap offers it.
    if (price.isAbsent()) return client_.model.requestBuildings();

    const auto onReply = [this, owner, onBought = std::move(onBought)](const ReplyEvent& event) {
        // Comes before the error check, so that a refused purchase stops listening too.
        client_.stage.bus().unlisten(event.name, *owner);
        if (client_.exception.throw_(event)) return;
        // Set before onBought, so that a callback that reads the price finds the new one. If 10
        // was paid and nextGold is 20, the next question names 20.
        client_.model[protocol::S_MAINCITY_BUILDINGS].set("buyMobilityGold", event.value["nextGold"]);
        if (onBought) onBought();
    };
    // The same price goes into the text and into the gold check, so the player is checked against
    // the amount he read.
    confirmGold(owner, client_.i18n._(textKey, {{"gold", price}}), price.asNumber(), [this, owner, onReply] {
        client_.model.get(protocol::C_MAINCITY_BUYMOBILITY, owner, onReply);
    });
}

// For a page that needs no owner, no action on closing and no handling of its addresses.
void LibComponent::popweb(const std::string& url) {
    popweb(nullptr, url, {});
}

void LibComponent::popweb(const Owner* owner, const std::string& url, Action onClose,
                          std::function<bool(const UrlEvent&)> onUrl) {
    libUI_.newWindow<WebPopUp>()->open(owner, url, std::move(onClose), std::move(onUrl));
}

}  // namespace kingdoms
