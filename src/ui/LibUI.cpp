/*
 * Builds widgets in a parent group, opens dialogs and keeps what widgets share: the cut sheets,
 * the list of text inputs, the hidden group and the open tip. Most factories run through `make`,
 * `makeLabel` or `makeButton`, which take the parent from `home`, construct the widget there and
 * finish in `settle` with its position and name. Dialogs come from `newWindow` and get their
 * actions together with an owner. Tips work by event: once `initTips` has been called, `libUITips`
 * opens and closes them.
 */
#include "ui/LibUI.h"

#include "runtime/SceneBase.h"
#include "ui/windows/GuideOverlay.h"
#include "ui/windows/ToolTip.h"
#include "ui/windows/WindowAlert.h"
#include "ui/windows/WindowConfirmText.h"
#include "ui/windows/WindowTip.h"

namespace kingdoms {
namespace {

constexpr ShapeStyle kDebugOutline{.fill = {0, 255, 100, 50}, .stroke = {0, 255, 100}, .strokeWidth = 1};
constexpr Color kPopUpShade = kBlack.withAlpha(100);
constexpr const char* kSystemTitle = "Notice";

/// The alerts wear the windows' panel and the red button.
void drawAlertFaces(Group& faces, Size panel, const std::vector<Rect>& buttons) {
    faces.add<NineSlice>("image/dialog/panelBg.png", panel, Cuts{9, 351, 9, 171});
    for (const Rect& button : buttons) {
        faces.add<NineSlice>("image/button/redButton_up.png", button.size(), Cuts{16, 74, 4, 32})
            ->setPosition(button.topLeft());
    }
}

// The actions are set before the window opens, which is why the callers make it with `newWindow`
// and not with `openWindow`. A window that opened first would be on show for a moment without its
// handlers.
void openConfirm(WindowComfirm* window, const Owner* owner, Action okFunction, Action cancelHandler) {
    window->setActions(owner, std::move(okFunction), std::move(cancelHandler));
    window->open();
}

}  // namespace

// `playSound` is a reference to the client's own flag, so a change through either one is seen by
// both.
LibUI::LibUI(Client& client) : playSound(client.playSound), client_(client) {
    client_.stage.setAlertLook(drawAlertFaces);
}

template <class T>
T* LibUI::makeLabel(const LabelOptions& options) {
    T* label = make<T>(options);
    // A label is bound only when the record has both a root and a name to bind; with one of them
    // missing it keeps its fixed text. The callback passes the value it receives straight to
    // `setText`.
    if (options.root && !options.bindName.empty()) {
        options.root->bindObject(options.bindName, *label,
                                 [label](const Value& text) { label->setText(text); });
    }
    return label;
}

// `x` and `y` are optional in a button's record and count as 0 here when absent. Code that has its
// own default place must therefore fill them in before the record arrives.
template <class T>
T* LibUI::makeButton(const ButtonOptions& options, Anchor point) {
    T* button = home(options.parent)->add<T>(*this, options);
    if (point != Anchor::Center) button->setReferencePoint(point);
    settle(button, {options.x.value_or(0), options.y.value_or(0)}, options.name);
    return button;
}

Label* LibUI::newLabel(const LabelOptions& options) {
    return makeLabel<Label>(options);
}

FlashText* LibUI::flashText(LabelOptions options) {
    options.align = Align::Left;
    return makeLabel<FlashText>(options);
}

NineSlice* LibUI::newImage(const NineSliceOptions& options) {
    auto* image = home(options.parent)
                      ->add<NineSlice>(options.imgPath, Size{options.width, options.height}, options.cuts);
    image->setReferencePoint(options.point);
    settle(image, {options.x, options.y}, options.name);
    return image;
}

SimpleButton* LibUI::newSimpleButton(const ButtonOptions& options) {
    return makeButton<SimpleButton>(options, options.point);
}

ImageButton* LibUI::newImageButton(const ButtonOptions& options) {
    return makeButton<ImageButton>(options, options.point);
}

// Passes the centre and not `options.point`, so a point set in the record has no effect on this
// kind of button, unlike the two above.
NineSliceButton* LibUI::newButton(const ButtonOptions& options) {
    return makeButton<NineSliceButton>(options, Anchor::Center);
}

TextInput* LibUI::newTextInput(const TextInputOptions& options) {
    // Inputs that are gone read as null in the weak list. Dropping them before each addition keeps
    // the list from growing with every screen that is opened.
    std::erase(textInputs_, nullptr);
    return textInputs_.emplace_back(make<TextInput>(options, client_));
}

TextArea* LibUI::newTextArea(const TextAreaOptions& options) {
    return make<TextArea>(options);
}

std::shared_ptr<RadioGroup> LibUI::newRadioGroup(Callback<RadioGroup> changeHandler) const {
    return std::make_shared<RadioGroup>(std::move(changeHandler));
}

RadioButton* LibUI::newRadioButton(const RadioOptions& options) {
    return make<RadioButton>(options, *this);
}

CheckBox* LibUI::newCheckBox(const CheckBoxOptions& options) {
    return make<CheckBox>(options, *this);
}

Slider* LibUI::newSlider(const SliderOptions& options) {
    auto* slider = make<Slider>(options);
    // Set once the slider is in place; a record without a value starts at the low end of the
    // range.
    slider->setValue(options.value.value_or(options.minValue));
    return slider;
}

ProgressBar* LibUI::newProgressBar(const ProgressBarOptions& options) {
    return make<ProgressBar>(options);
}

TabBar* LibUI::newTabBar(const TabBarOptions& options) {
    auto* bar = make<TabBar>(options, *this);
    // Runs after `make` has returned, so the bar already has its position and name when it
    // announces itself.
    bar->announce();
    return bar;
}

Scroller* LibUI::simpleScroller(const ScrollerOptions& options) {
    return make<Scroller>(options);
}

MapViewport* LibUI::scrollableContainer(Group* content) {
    // Even a map that fits is wrapped: handing back the bare content would leave the map screens'
    // centring and tap conversion with nothing to call. Such a viewport has no room, so it never moves.
    Group* parent = home(content ? content->parent() : nullptr);
    // Parent and index are read before the viewport is built around the content. Among the
    // children A, map, B the map has index 1; the viewport is first added at the end and then
    // moved to 1, so it lies between A and B as the map did. Content that is not among the
    // children yields the index after the last one.
    const std::vector<Node*> siblings = parent->children();
    const auto place = static_cast<int>(std::ranges::find(siblings, content) - siblings.begin());
    auto* viewport = parent->add<MapViewport>(*this, content);
    parent->insert(viewport, place);
    return viewport;
}

std::shared_ptr<const Sheet> LibUI::createSpriteSet(std::string_view path, int columns, int rows, int count) {
    // This is a reference into the map, so the assignment below fills the cache itself. The
    // picture is fetched only while the entry is still empty.
    std::shared_ptr<const Sheet>& sheet = spriteSheetDict_[std::string(path)];
    if (!sheet) sheet = Sheet::grid(client_.stage.pictures().get(path), columns, rows);
    // Zero, a negative count or one that covers the whole sheet returns the shared cached sheet. A
    // smaller count copies the frames: 5 of 12 gives a new sheet with the first five over the same
    // picture, and that one is not cached.
    if (count <= 0 || count >= std::ssize(sheet->frames)) return sheet;
    return std::make_shared<Sheet>(
        Sheet{sheet->picture, {sheet->frames.begin(), sheet->frames.begin() + count}});
}

Sprite* LibUI::getIconSprite(const IconOptions& options) {
    Sprite* sprite = home(options.parent)
                         ->addSprite(createSpriteSet(options.imgPath, options.columns, options.rows),
                                     {.x = options.x, .y = options.y, .point = options.point});
    sprite->setCurrentFrame(options.frame);
    sprite->setName(options.name);
    return sprite;
}

Sprite* LibUI::spritePlay(const SpritePlayOptions& options) {
    Sprite* sprite = getIconSprite({.parent = options.parent,
                                    .x = options.x,
                                    .y = options.y,
                                    .imgPath = options.imgPath,
                                    .columns = options.columns,
                                    .rows = options.rows,
                                    .name = options.name});
    sprite->play({.count = sprite->frameCount(), .time = options.time, .loops = options.loop});
    // The pause hangs on the frame callback. With 8 frames, the calls for frames 1 to 7 return at
    // once; at frame 8 the sprite stops, and a timer on the sprite starts it again after the
    // pause.
    if (options.pause > 0) {
        sprite->onFrame([sprite, pauseTime = options.pause] {
            if (sprite->currentFrame() != sprite->frameCount()) return;
            sprite->pause();
            sprite->after(pauseTime, [sprite] { sprite->play(); });
        });
    }
    // The timer counts `time` once, whatever `loop` and `pause` say, so a sprite with `remove` set
    // goes after the length of a single pass.
    if (options.remove) sprite->after(options.time, [sprite] { sprite->removeSelf(); });
    return sprite;
}

WindowAlert* LibUI::newAlert(const std::string& message) {
    return openWindow<WindowAlert>(message);
}

WindowAlert* LibUI::newAlert(const Owner* owner, const std::string& message, Action closeHandler) {
    WindowAlert* alert = newAlert(message);
    // The alert is already open at this point; the handler is added to the open window.
    alert->setCloseHandler(owner, std::move(closeHandler));
    return alert;
}

void LibUI::newConfirm(const Owner* owner, const std::string& message, Action okFunction,
                       Action cancelHandler) {
    openConfirm(newWindow<WindowComfirm>(message), owner, std::move(okFunction), std::move(cancelHandler));
}

void LibUI::newConfirmText(const Owner* owner, const std::string& message, Action okFunction,
                           Action cancelHandler) {
    openConfirm(newWindow<WindowComfirmText>(message), owner, std::move(okFunction),
                std::move(cancelHandler));
}

WindowTip* LibUI::popUpTip(const std::string& message) {
    return openWindow<WindowTip>(message);
}

void LibUI::newSystemAlert(const std::string& message) {
    client_.stage.showSystemAlert(*this, kSystemTitle, message, {"Confirm"});
}

void LibUI::newSystemComfirm(const Owner* owner, const std::string& message, Action onConfirm) {
    // The action is wrapped with its owner because the alert can outlast the screen that asked. If
    // the owner is gone by the time of the answer, the call does nothing. Results other than
    // button 1 are ignored.
    client_.stage.showSystemAlert(*this, kSystemTitle, message, {"Confirm", "Cancel"},
                                  [confirm = OwnedAction(owner, std::move(onConfirm))](int button) {
                                      if (button == 1) confirm();
                                  });
}

Group* LibUI::popUp(Node* content, double x, double y) {
    Group* layer = client_.stage.windowLayer()->addGroup();
    // The shade goes in first so that the content lies above it. Without content, the caller gets
    // the bare shade, which still blocks touches.
    layer->addRect(kContentArea, {.fill = kPopUpShade})->swallowTouches();
    if (content) {
        layer->insert(content);
        content->translate(x, y);
    }
    return layer;
}

Group* LibUI::guide(const GuideOptions& options) {
    return GuideOverlay::show(client_, options);
}

void LibUI::initTips() {
    client_.stage.bus().listen(EVENT_LIB_UI_TIPS, *this, [this](const Event& event) { libUITips(event); });
}

void LibUI::libUITips(const Event& event) {
    // Every phase other than "open" counts as a close, including an event that carries no phase.
    if (event.value["phase"] != "open") return closeTips();
    const Value press = event.value["clickEvent"];
    auto* tip = newWindow<ToolTip>(event.value["text"].asText());
    tip->open({press["x"].asNumber(), press["y"].asNumber()});
    openedTip_ = tip;
}

void LibUI::closeTips() {
    // The field is emptied before the tip is told to close, so a second call made during the
    // closing finds nothing to do. With no tip open, this does nothing.
    if (ToolTip* tip = std::exchange(openedTip_, {})) tip->close();
}

ToolTip* LibUI::openedTip() const {
    return openedTip_;
}

Group* LibUI::home(Group* parent) {
    if (parent) return parent;
    // Made on first need, and again if the earlier group has gone, since the pointer is weak.
    // Being invisible, it gives parentless widgets a place in the tree without drawing them.
    if (!unplaced_) {
        unplaced_ = client_.stage.top()->addGroup();
        unplaced_->setVisible(false);
    }
    return unplaced_;
}

void LibUI::playClick() const {
    client_.playClick();
}

std::vector<TextInput*> LibUI::textInputs() const {
    // Works on a copy because the method is const; entries that are gone stay in the member list
    // until the next `newTextInput`.
    std::vector<TextInput*> inputs(textInputs_.begin(), textInputs_.end());
    std::erase(inputs, nullptr);
    return inputs;
}

// The last step for widgets made through `make`, `makeButton` and `newImage`. The debug outline is
// drawn only for widgets that are groups, and is kept out of hit testing so that touches still
// reach the widget.
void LibUI::settle(Node* widget, Point position, const std::string& name) const {
    widget->setPosition(position);
    widget->setName(name);
    if (Group* group = widget->asGroup(); group && debug) {
        group->addRect(group->localBounds(), kDebugOutline)->setHitTestable(false);
    }
}

}  // namespace kingdoms
