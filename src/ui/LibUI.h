#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Stage.h"
#include "ui/Icon.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/FlashText.h"
#include "ui/widgets/List.h"
#include "ui/widgets/MapViewport.h"
#include "ui/widgets/NineSlice.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RadioButton.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/TextArea.h"
#include "ui/widgets/TextInput.h"

namespace kingdoms {

class Client;
class ToolTip;
class WindowAlert;
class WindowTip;

struct IconOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    Anchor point = Anchor::Center;
    std::string imgPath = icon::kSheet;
    int columns = icon::kColumns;
    int rows = icon::kRows;
    int frame = 1;
    std::string name;
};

struct SpritePlayOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    std::string imgPath;
    int columns = 1;
    int rows = 1;
    /// For one pass through all frames.
    Millis time = 1000;
    /// The number of passes; 0 never ends.
    int loop = 0;
    /// Removes the sprite after `time`.
    bool remove = false;
    /// How long the last frame is held between passes.
    Millis pause = 0;
    std::string name;
};

struct GuideOptions {
    /// The screen's `ui`.
    Group* parent = nullptr;
    /// A key of `guideINfo`, and the step to start at.
    int sequence = 0;
    int index = 1;
    /// Placeholder values for the first step shown.
    Value params;
    /// Lets the first step shown close although it is the last one and has frames.
    bool closeFlag = false;
    /// When the player advances past the last step.
    Action onDone;
};

/// The widget library: makes widgets, opens dialogs and keeps what widgets share.
///
/// A widget belongs to its `parent`. One made without a parent stays out of sight until it is
/// inserted somewhere. Factories never return null.
class LibUI : public Owner, public Conventions {
public:
    explicit LibUI(Client& client);

    Label* newLabel(const LabelOptions& options);
    /// Always left-aligned.
    FlashText* flashText(LabelOptions options);
    NineSlice* newImage(const NineSliceOptions& options);

    SimpleButton* newSimpleButton(const ButtonOptions& options);
    ImageButton* newImageButton(const ButtonOptions& options);
    NineSliceButton* newButton(const ButtonOptions& options);

    TextInput* newTextInput(const TextInputOptions& options);
    TextArea* newTextArea(const TextAreaOptions& options);

    std::shared_ptr<RadioGroup> newRadioGroup(Callback<RadioGroup> changeHandler = {}) const;
    RadioButton* newRadioButton(const RadioOptions& options);
    CheckBox* newCheckBox(const CheckBoxOptions& options);
    Slider* newSlider(const SliderOptions& options);
    ProgressBar* newProgressBar(const ProgressBarOptions& options);
    TabBar* newTabBar(const TabBarOptions& options);

    /// Entries are `Value`s unless a type is named: `newList<const data::HeroType*>({…})`.
    template <class Entry = Value>
    List<Entry>* newList(const ListOptions<Entry>& options) {
        auto* list = make<List<Entry>>(options);
        list->addItems(options.data);
        return list;
    }
    Scroller* simpleScroller(const ScrollerOptions& options);
    /// Wraps a finished map, taking its place in the tree.
    MapViewport* scrollableContainer(Group* content);

    /// Frames 1 to `count`, or all, of a uniform sheet. A path keeps the grid it was first cut with.
    std::shared_ptr<const Sheet> createSpriteSet(std::string_view path, int columns, int rows, int count = 0);
    /// One frame of a sheet, by default of the small icon atlas.
    Sprite* getIconSprite(const IconOptions& options);
    Sprite* spritePlay(const SpritePlayOptions& options);

    /// Makes a `T(client, args...)` that owns itself until it has closed. Call its open() next.
    template <class T, class... Args>
    T* newWindow(Args&&... args) {
        auto window = std::make_unique<T>(client_, std::forward<Args>(args)...);
        T* made = window.get();
        T::handOver(std::move(window));
        return made;
    }
    template <class T, class... Args>
    T* openWindow(Args&&... args) {
        T* window = newWindow<T>(std::forward<Args>(args)...);
        window->open();
        return window;
    }

    // A dialog outlasts a change of screen, so its actions have an owner and end with it.
    WindowAlert* newAlert(const std::string& message);
    WindowAlert* newAlert(const Owner* owner, const std::string& message, Action closeHandler);
    void newConfirm(const Owner* owner, const std::string& message, Action okFunction,
                    Action cancelHandler = {});
    void newConfirmText(const Owner* owner, const std::string& message, Action okFunction,
                        Action cancelHandler = {});
    WindowTip* popUpTip(const std::string& message);
    void newSystemAlert(const std::string& message);
    void newSystemComfirm(const Owner* owner, const std::string& message, Action onConfirm);
    /// Puts `content`, moved by (x, y), over a dark layer that swallows touches. Remove the result to close
    /// it.
    Group* popUp(Node* content, double x = 0, double y = 0);

    /// Shows a step of the tutorial, and then the steps after it. Null when there is no such step.
    Group* guide(const GuideOptions& options);

    /// From now on, opens and closes the long-press tips that widgets ask for.
    void initTips();
    void closeTips();
    ToolTip* openedTip() const;

    /// For the kit: makes a `T(stage, args..., options)` in the record's parent, at its x and y.
    template <class T, class Options, class... Args>
    T* make(const Options& options, Args&... args) {
        T* widget = home(options.parent)->template add<T>(args..., options);
        settle(widget, {options.x, options.y}, options.name);
        return widget;
    }
    /// `parent`, or else the hidden group of widgets that have none.
    Group* home(Group* parent);
    void playClick() const;
    /// The inputs that are still displayed.
    std::vector<TextInput*> textInputs() const;

    /// Whether buttons click.
    bool& playSound;
    /// Outlines every new widget.
    bool debug = false;
    /// The map whose drag is open.
    Weak<MapViewport> lastFocusObject;

private:
    template <class T>
    T* makeLabel(const LabelOptions& options);
    template <class T>
    T* makeButton(const ButtonOptions& options, Anchor point);
    void settle(Node* widget, Point position, const std::string& name) const;
    void libUITips(const Event& event);

    Client& client_;
    std::map<std::string, std::shared_ptr<const Sheet>, std::less<>> spriteSheetDict_;
    std::vector<Weak<TextInput>> textInputs_;
    Weak<Group> unplaced_;
    Weak<ToolTip> openedTip_;
};

}  // namespace kingdoms
