/*
 * Builds formations of like figures from one picture, plays their actions, and pops up rising
 * numbers. getSpriteSets() lays the cells of all actions end to end in one combined sheet, and a
 * formation gives each figure those runs as named sequences. When there is a sheet, sprites_ is
 * filled one for one from groupsCfg_, so an index means the same figure and slot in both. play()
 * first goes through prepare(), which drops pending starts, and then deals out new random delays.
 * move() shifts the box that holds the figures, whatever action they are playing.
 */
#include "ui/sprites/LibSprite.h"

#include <cmath>
#include <numeric>

#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr int kJitter = 2;
constexpr int kLongestStartDelay = 200;

constexpr double kDigitCell = 70;
constexpr double kDigitPitch = 28;
constexpr int kDigitFrames = 30;
constexpr double kNumberRise = 20;

// Gains use frames 1 to 10 for the digits and losses 16 to 25, so a 7 is frame 8 in "+7" and frame
// 23 in "-7". Zero has no sign and takes the digits of a loss.
int digitFrame(char character, bool gain) {
    if (character == '+') return 11;
    if (character == '-') return 27;
    return character - '0' + (gain ? 1 : 16);
}

std::shared_ptr<const Sheet> digitSheet(Stage& stage) {
    auto picture = stage.pictures().get("image/icon/number.png");
    // At least one cell, even for a picture smaller than a cell.
    const auto cells = [](double length) { return std::max(1, static_cast<int>(length / kDigitCell)); };
    const Size size = picture->size();
    return Sheet::grid(std::move(picture), cells(size.width), cells(size.height), kDigitFrames);
}

}  // namespace

Millis SpriteSets::timeLength(std::string_view actionName) const {
    const auto found = std::ranges::find(actions, actionName, &Animation::actionName);
    return found == actions.end() ? 0 : found->sequence.time;
}

std::vector<Point> LibSprite::getGroupsCfg(Random& random, std::vector<Point> slots) {
    const std::vector<Point> original = slots;
    for (int draw = 0; draw < 2 && !slots.empty(); ++draw) {
        const int slot = random.between(0, static_cast<int>(slots.size()) - 1);
        const int nudge = random.between(-kJitter, kJitter);
        // Both draws may hit the same slot. Starting from the original keeps the second nudge from
        // adding to the first, so no slot strays more than kJitter on either axis.
        slots[slot] = original[slot] + Point{nudge, nudge};
    }
    return slots;
}

SpriteSets LibSprite::getSpriteSets(Stage& stage, const SpriteSheetOptions& options) {
    const auto grid =
        Sheet::grid(stage.pictures().get(options.image), options.columns, options.rows, options.frameCount);
    const int cellCount = static_cast<int>(grid->frames.size());

    std::vector<SpriteAction> actions = options.actions;
    if (actions.empty()) {
        std::vector<int> all(cellCount);
        std::iota(all.begin(), all.end(), 1);
        actions.push_back({"spriteSheet", std::move(all)});
    }

    // Cells are copied in playing order, so an action may repeat or skip cells of the grid, and
    // several actions may share one, while each still becomes an unbroken run.
    const auto combined = std::make_shared<Sheet>(Sheet{grid->picture});
    SpriteSets sets{combined};
    for (const SpriteAction& action : actions) {
        const int count = static_cast<int>(action.validFrame.size());
        // The start is taken before this action's cells are appended: after a first action of 4
        // cells, the second starts at 5. The time is for the whole pass, so 6 cells at 100 ms make
        // 600.
        sets.actions.push_back(
            {action.actionName.empty() ? std::to_string(sets.actions.size() + 1) : action.actionName,
             {.start = static_cast<int>(combined->frames.size()) + 1,
              .count = count,
              .time = action.frameRate.value_or(options.frameRate) * count,
              .loops = action.loopParam.value_or(options.loopParam)}});
        for (const int cell : action.validFrame) {
            // A cell outside the grid becomes an empty rectangle rather than being dropped,
            // because the count and the starts of later actions rely on one frame for each entry.
            combined->frames.push_back(cell >= 1 && cell <= cellCount ? grid->frames[cell - 1] : Rect());
        }
    }
    return sets;
}

LibSprite* LibSprite::newSprites(const FormationOptions& options) {
    return options.parent ? options.parent->add<LibSprite>(options) : nullptr;
}

// The tip removes itself when its tween completes, so a caller must not hold on to the returned
// pointer beyond that.
Group* LibSprite::popNumberTips(const NumberTipOptions& options) {
    if (!options.parent) return nullptr;
    const std::int64_t number = options.number.asLong();
    const std::string text = (number > 0 ? "+" : "") + std::to_string(number);

    Group* tip = options.parent->addGroup();
    tip->setName(text);
    const auto digits = digitSheet(tip->stage());
    for (const char character : text) {
        // The child count is read before the new digit joins, which puts the digits at 0, 28, 56
        // and so on.
        tip->addSprite(digits, {.x = tip->childCount() * kDigitPitch})
            ->setCurrentFrame(digitFrame(character, number > 0));
    }
    tip->place(Anchor::Center, options.x, options.y);
    tip->setScale(options.scale);
    tip->tween({.time = options.time,
                .delay = options.delay,
                .y = options.y - kNumberRise,
                .alpha = 0,
                .onComplete = [tip] { tip->removeSelf(); }});
    return tip;
}

LibSprite::LibSprite(Stage& stage, const FormationOptions& options)
    : Group(stage),
      spriteBox_(addGroup(options.x, options.y)),
      groupsCfg_(options.groupsCfg),
      target_(options.x, options.y) {
    if (options.spriteSets.sheet) spritesInit(options);
}

void LibSprite::spritesInit(const FormationOptions& options) {
    const SpriteSets& sets = options.spriteSets;
    while (sprites_.size() < groupsCfg_.size()) {
        Sprite* figure = sprites_.emplace_back(spriteBox_->addSprite(sets.sheet));
        // Every figure knows all the actions, so prepare() can switch between them by name alone.
        for (const auto& action : sets.actions) figure->addSequence(action.actionName, action.sequence);
        figure->setScale(options.scaleX, options.scaleY);
    }
    // The first action in the list is the one a new formation shows until another is asked for.
    if (!sets.actions.empty()) prepare(sets.actions.front().actionName);
    setReferencePoint();
}

void LibSprite::setReferencePoint(Anchor anchor) {
    for (std::size_t slot = 0; slot < sprites_.size(); ++slot) {
        sprites_[slot]->place(anchor, groupsCfg_[slot].x, groupsCfg_[slot].y);
    }
}

void LibSprite::prepare(std::string_view action) {
    // A figure still waiting for its start would otherwise set off after a pause, or play the old action.
    cancelStarts();
    for (Sprite* figure : sprites_) figure->prepare(action);
}

// With delays of 40, 180 and 90 ms, the second figure carries onEnd. A lone figure starts at once,
// and without figures onEnd is never called.
void LibSprite::play(std::string_view action, Action onEnd) {
    prepare(action);
    Sprite* lastToStart = nullptr;
    // Below any real delay, so that a figure with a delay of 0 can still be chosen.
    int longestDelay = -1;
    for (Sprite* figure : sprites_) {
        // Clears the handler of an earlier play(), which may sit on a different figure than the
        // one chosen now.
        figure->onEnd({});
        const int delay = sprites_.size() < 2 ? 0 : stage().random().between(0, kLongestStartDelay);
        if (delay > longestDelay) {
            longestDelay = delay;
            lastToStart = figure;
        }
        if (delay == 0) {
            figure->play();
        } else {
            starts_.push_back(figure->after(delay, [figure] { figure->play(); }));
        }
    }
    if (lastToStart) lastToStart->onEnd(std::move(onEnd));
}

void LibSprite::play(std::string_view action, FormationMove movement, Action onEnd) {
    play(action, std::move(onEnd));
    // With neither axis given there is no move at all, and onArrive is not called.
    if (movement.x || movement.y) move(std::move(movement));
}

void LibSprite::pause(std::string_view action) {
    prepare(action);
    for (Sprite* figure : sprites_) figure->pause();
}

void LibSprite::move(FormationMove movement) {
    // Set at once, not on arrival, so a later move along one axis still heads for the full target
    // of the other.
    target_ = {movement.x.value_or(target_.x), movement.y.value_or(target_.y)};
    spriteBox_->tween(
        {.time = movement.time, .x = target_.x, .y = target_.y, .onComplete = std::move(movement.onArrive)});
}

// The maximum is settled first because it bounds the present amount; lowering it can lower both.
// Rounding up keeps at least one figure for any amount above 0, while a maximum of 0 hides them
// all.
void LibSprite::setAmount(std::optional<double> now, std::optional<double> max) {
    maxAmountRate_ = std::max(0.0, max.value_or(maxAmountRate_));
    nowAmountRate_ = std::clamp(now.value_or(nowAmountRate_), 0.0, maxAmountRate_);

    const auto figures = static_cast<double>(sprites_.size());
    double hidden = figures - (maxAmountRate_ > 0 ? std::ceil(nowAmountRate_ * figures / maxAmountRate_) : 0);
    // The first figures in the list go first. With 4 figures and 30 of 100, two are to stay, so
    // hidden starts at 2 and the last two remain visible.
    for (Sprite* figure : sprites_) figure->setVisible(hidden-- <= 0);
}

void LibSprite::popNumberChange(const Value& number) {
    popNumberTips({.parent = displayGroup,
                   .x = spriteBox_->x() + spriteBox_->width() / 2,
                   .y = spriteBox_->y() - 15,
                   .number = number,
                   .delay = 500});
}

void LibSprite::cancelStarts() {
    for (const Job& start : starts_) start.cancel();
    starts_.clear();
}

}  // namespace kingdoms
