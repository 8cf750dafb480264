#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Value.h"
#include "engine/Group.h"

namespace kingdoms {

struct SpriteAction {
    /// Empty: its position in the list, as text.
    std::string actionName;
    /// The sheet's cells in playing order, from 1.
    std::vector<int> validFrame;
    /// Milliseconds a frame, and the number of passes (0 never ends); the sheet's unless given.
    std::optional<Millis> frameRate;
    std::optional<int> loopParam;
};

struct SpriteSheetOptions {
    std::string image;
    int rows = 1;
    int columns = 1;
    /// 0 for all cells.
    int frameCount = 0;
    Millis frameRate = 100;
    int loopParam = 1;
    /// None: the one action "spriteSheet", over all cells.
    std::vector<SpriteAction> actions;
};

/// The actions of one sheet, laid end to end.
struct SpriteSets {
    struct Animation {
        std::string actionName;
        Sequence sequence;
    };

    std::shared_ptr<const Sheet> sheet;
    std::vector<Animation> actions;

    /// How long one pass of that action takes; 0 when there is none.
    Millis timeLength(std::string_view actionName) const;
};

struct FormationOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    SpriteSets spriteSets;
    /// Of every figure; -1 mirrors.
    Units scaleX = 1;
    Units scaleY = 1;
    /// One figure stands at each of these offsets.
    std::vector<Point> groupsCfg{Point()};
};

struct FormationMove {
    /// An axis left out keeps its last target.
    std::optional<Units> x;
    std::optional<Units> y;
    Millis time = 1000;
    Action onArrive;
};

struct NumberTipOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// A whole number, or a text that spells one.
    Value number;
    Millis delay = 1000;
    Millis time = 1000;
    Units scale = 0.4;
};

/// A troop or an effect: a formation of like figures that play one action, slightly out of step.
/// The node stays at its parent's origin; what moves is its spriteBox().
class LibSprite : public Group {
public:
    /// A copy of the slots in which up to two are nudged at random.
    static std::vector<Point> getGroupsCfg(Random& random, std::vector<Point> slots);
    static SpriteSets getSpriteSets(Stage& stage, const SpriteSheetOptions& options);
    /// Null without a parent.
    static LibSprite* newSprites(const FormationOptions& options);
    /// Shows a signed number that waits, then rises and fades. Null without a parent.
    static Group* popNumberTips(const NumberTipOptions& options);

    LibSprite(Stage& stage, const FormationOptions& options);

    Group* spriteBox() const { return spriteBox_; }
    const std::vector<Sprite*>& sprites() const { return sprites_; }
    /// Where the box stands, or is heading.
    Point target() const { return target_; }

    /// Stands every figure on its slot by that point of its own.
    void setReferencePoint(Anchor anchor = Anchor::BottomCenter);
    /// Shows the start of an action.
    void prepare(std::string_view action);
    /// An empty action resumes the present one. `onEnd` runs when the last figure to start is done.
    void play(std::string_view action = {}, Action onEnd = {});
    void play(std::string_view action, FormationMove movement, Action onEnd = {});
    void pause(std::string_view action = {});
    void move(FormationMove movement);
    void hiddenSelf() { spriteBox_->setVisible(false); }
    void showSelf() { spriteBox_->setVisible(true); }

    /// Leaves a share of the figures visible. A value left out stays as it was.
    void setAmount(std::optional<double> now = {}, std::optional<double> max = {});
    double nowAmountRate() const { return nowAmountRate_; }
    double maxAmountRate() const { return maxAmountRate_; }
    /// Pops a number above the formation, in `displayGroup`.
    void popNumberChange(const Value& number);

    Weak<Group> displayGroup;

private:
    void spritesInit(const FormationOptions& options);
    void cancelStarts();

    Group* spriteBox_;
    std::vector<Point> groupsCfg_;
    std::vector<Sprite*> sprites_;
    std::vector<Job> starts_;
    Point target_;
    double nowAmountRate_ = 99;
    double maxAmountRate_ = 99;
};

}  // namespace kingdoms
