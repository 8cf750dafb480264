#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/gear.h"
#include "engine/WebView.h"
#include "runtime/CooldownEntry.h"
#include "ui/LibUI.h"
#include "ui/kit/IconLabel.h"
#include "ui/kit/MagicBar.h"
#include "ui/kit/SilverBar.h"
#include "ui/kit/SpeedUpOptions.h"
#include "ui/kit/TimerLabel.h"
#include "ui/sprites/Clip.h"
#include "ui/sprites/StripAnimation.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/NineSlice.h"
#include "ui/widgets/Slider.h"

namespace kingdoms {

class Client;
class Screen;
class SpeedUpFlow;
class TopBar;

struct PanelOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    Anchor point = Anchor::Center;
    /// At least 30 each.
    Units width;
    Units height;
    std::string name;
};

/// The game's own widgets and flows, so that each looks and works the same on every screen.
class LibComponent {
public:
    explicit LibComponent(Client& client);
    ~LibComponent();

    NineSlice* contentBgContainer(const PanelOptions& options);
    NineSlice* darGreenBorderContainer(const PanelOptions& options);

    // Text buttons. Each sets its colour and what stands beside it, and reads the rest of the record.
    NineSliceButton* defaultButton(ButtonOptions options);    ///< red, size 14
    NineSliceButton* blueButton(ButtonOptions options);       ///< 110 by 50, size 14
    NineSliceButton* greenButton(ButtonOptions options);      ///< 98 by 38, size 14
    NineSliceButton* redSmallButton(ButtonOptions options);   ///< red
    NineSliceButton* blueSmallButton(ButtonOptions options);  ///< size 14, 30 high unless given

    // Image buttons. Each brings its own sheet, and is named after its function unless a name is given.
    ImageButton* smallButton(ButtonOptions options);
    ImageButton* loginButton(ButtonOptions options);
    ImageButton* completeButton(ButtonOptions options);
    ImageButton* okButton(ButtonOptions options);
    ImageButton* cancelButton(ButtonOptions options);
    ImageButton* addQueueButton(ButtonOptions options);
    ImageButton* smallQuickButton(ButtonOptions options);
    /// In the bottom right corner unless placed.
    ImageButton* returnButton(ButtonOptions options);
    ImageButton* upButton(ButtonOptions options);
    ImageButton* downButton(ButtonOptions options);
    ImageButton* quickButton(ButtonOptions options);
    ImageButton* addButton(ButtonOptions options);
    ImageButton* sellButton(ButtonOptions options);
    ImageButton* collectButton(ButtonOptions options);
    /// Kind 2 turns back a page, any other forward. Named "addPageButton1" or "addPageButton2".
    ImageButton* addPageButton(int kind, ButtonOptions options);
    /// 1 back, 2 index, 3 switch, 4 skip; in the bottom right corner unless placed. Named
    /// "battlefieldButton1"…
    ImageButton* battlefieldButton(int index, ButtonOptions options);
    ImageButton* smallIconButton(int cell, ButtonOptions options);

    /// With the game's track and thumbs, where the record names none.
    Slider* newHSlider(SliderOptions options);
    Slider* newVSlider(SliderOptions options);
    IconLabel* iconLabel(const IconLabelOptions& options);
    SilverBar* silverBar(const SilverBarOptions& options);
    MagicBar* magicBar(const MagicBarOptions& options);
    TimerLabel* timerLabel(const TimerLabelOptions& options);
    /// "25:00:00" for 90000.
    static std::string getTimeStr(Seconds seconds);

    StripAnimation* newAnimation(const AnimationOptions& options);
    Clip* newAnim(const ClipOptions& options);
    /// Each cloud waits `interval` longer before each pass than the one before it.
    void createCloud(Group* parent, Size area, int count = 1, Millis interval = 50'000);

    /// Adds the top bar to the screen and asks the server for its marks.
    TopBar* topFunction(Screen* screen);

    /// Asks what ending a cooldown costs, confirms the price and ends it. Without an entry, does nothing.
    void quickFinish(const Owner* owner, const std::optional<CooldownEntry>& entry, Action onDone = {});
    /// The same flow with a screen's own wording and checks.
    void speedUp(const Owner* owner, SpeedUpOptions options);
    /// Confirms `message`; on OK checks that the player has `price` gold, and only then acts.
    void confirmGold(const Owner* owner, const std::string& message, double price, Action action);
    /// Offers mobility at its present price, in the words of `textKey`, and buys it.
    void buyMobility(Owner* owner, const std::string& textKey = "user_buy_mobility_confirm2",
                     Action onBought = {});

    /// A web page in a frame over everything. `onClose` runs when the player closes it.
    void popweb(const std::string& url);
    void popweb(const Owner* owner, const std::string& url, Action onClose,
                std::function<bool(const UrlEvent&)> onUrl = {});

    // What the prefabs are made of, for the kit's own pieces (ui/kit/GameKit.h) as well.
    NineSlice* panel(const PanelOptions& options, const char* path, const Cuts& cuts);
    /// One column of a sheet whose three rows are normal, pressed and disabled.
    ImageButton* sheetButton(ButtonOptions options, const std::string& name, const char* path, int column = 1,
                             int columns = 1);

private:
    NineSliceButton* textButton(ButtonOptions options, ButtonColor color);

    Client& client_;
    LibUI& libUI_;
    /// The one speed-up under way at a time, made on first use.
    std::unique_ptr<SpeedUpFlow> speedUp_;
};

}  // namespace kingdoms
