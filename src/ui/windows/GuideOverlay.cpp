/*
 * Shows a guide sequence over its parent, one step at a time. show() checks the step's index,
 * which counts from 1, and adds an overlay, whose constructor adds frames and images for step
 * types above kBubbleOnly and a bubble when there is content. A press on the bubble or on the
 * full-area rectangle can lead to nextTalk(), which removes this overlay and shows the next step,
 * or calls onDone after the last. Skipping leaves this path: skip() ends the tutorial and shows
 * another sequence.
 */
#include "ui/windows/GuideOverlay.h"

#include <fmt/core.h>

#include "base/log.h"
#include "runtime/I18n.h"
#include "runtime/Tutorial.h"

namespace kingdoms {
namespace {

// The step types that differ from the plain one, whose target lets touches through.
constexpr int kBubbleOnly = 1;
constexpr int kLookOnly = 3;
constexpr int kTargetOnly = 4;
constexpr int kStory = 5;

constexpr int kAfterSkipSequence = 41;
constexpr Millis kBlinkPeriod = 300;
constexpr Color kTargetColor{255, 236, 120};
constexpr double kTextSize = LANGUAGE == 5 ? 12 : 14;
constexpr double kTextHeight = 100;

struct BubbleLook {
    const char* picture;
    Point textOffset;
    double textWidth;
    Color textColor;
};
constexpr BubbleLook kAdviserBubble{"image/newbie/u4_original.png", {130, 55}, 210, kWhite};
constexpr BubbleLook kStoryBubble{"image/newbie/u3_original.png", {50, 35}, 335, kBlack};

// The edges count as outside: a frame from 10 with a width of 20 takes in 11 and 29, but neither
// 10 nor 30.
bool isStrictlyInside(const data::GuideFrame& frame, Point point) {
    return point.x > frame.left && point.x < frame.left + frame.width && point.y > frame.top &&
           point.y < frame.top + frame.height;
}

}  // namespace

GuideOverlay* GuideOverlay::show(Client& of, const GuideOptions& options) {
    const data::GuideSequence* sequence = of.tables.guideINfo.find(options.sequence);
    if (!sequence || options.index < 1 || options.index > std::ssize(*sequence)) {
        log::info(fmt::format("The guide has no step {} in sequence {}", options.index, options.sequence));
        return nullptr;
    }
    // The parent can be null here, as skip() may pass one that has gone in the meantime.
    return options.parent ? options.parent->add<GuideOverlay>(of, *sequence, options) : nullptr;
}

GuideOverlay::GuideOverlay(Stage& onStage, Client& of, const data::GuideSequence& sequence,
                           GuideOptions options)
    : Group(onStage),
      Services(of),
      libUI_(of.state<LibUI>()),
      options_(std::move(options)),
      step_(sequence[options_.index - 1]),
      isLast_(options_.index == std::ssize(sequence)) {
    setName("guide");
    // A kBubbleOnly step gets no full-area rectangle, so presses beside its bubble are not caught
    // here.
    if (step_.type > kBubbleOnly) addTargets();
    if (step_.content) addBubble();
}

void GuideOverlay::addTargets() {
    addRect(kContentArea, {})->onTouch([this](const TouchEvent& event) { return catchTouch(event); });
    if (!step_.need) {
        libUI_.newButton(
            {.parent = this, .x = 250, .y = 20, .width = 110, .text = _("newbie_Skip"), .onRelease = [this] {
                 confirmSkip();
                 return true;
             }});
    }

    const ShapeStyle style{.stroke = step_.type == kLookOnly ? LibUI::redColor : kTargetColor,
                           .strokeWidth = 3};
    for (const data::GuideFrame& frame : step_.button) {
        Shape* outline = addRect({frame.left, frame.top, frame.width, frame.height}, style);
        outline->setName("guideFrame");
        // Each run flips the outline, so it is shown for 300 and hidden for 300, a full cycle of
        // 600.
        outline->every(kBlinkPeriod, [outline] { outline->setVisible(!outline->isVisible()); });
    }
    for (const data::GuideImage& image : step_.img) {
        addImage(image.path, {.x = image.left, .y = image.top, .point = Anchor::TopLeft});
    }
}

void GuideOverlay::addBubble() {
    const BubbleLook& look = step_.type == kStory ? kStoryBubble : kAdviserBubble;
    libUI_.newImageButton({.parent = this,
                           .x = step_.x,
                           .y = step_.y,
                           .point = Anchor::TopLeft,
                           .imgPath = look.picture,
                           .rowCount = 1,
                           .name = "guideBubble",
                           .onRelease = [this] {
                               // A kTargetOnly step waits for a press on its target, so its bubble
                               // must not lead past it.
                               if (step_.type != kTargetOnly) nextTalk();
                           }});

    addText(client.i18n.fill(*step_.content, options_.params), Point{step_.x, step_.y} + look.textOffset,
            {.size = kTextSize,
             .font = Font::Bold,
             .color = look.textColor,
             .width = look.textWidth,
             .height = kTextHeight});
}

bool GuideOverlay::catchTouch(const TouchEvent& event) {
    if (event.phase != Phase::Began) return false;
    // Only the first frame is a target, and the others are just outlined. A step without frames,
    // or one of type kLookOnly, has no target at all.
    const bool onTarget = step_.type != kLookOnly && !step_.button.empty() &&
                          isStrictlyInside(step_.button.front(), event.point);
    if (onTarget || step_.type != kTargetOnly) nextTalk();
    // False passes a press on the target on to the control below, so one tap works that control
    // and moves the guide on. Other presses stop here, and in a kTargetOnly step they have no
    // effect.
    return !onTarget;
}

void GuideOverlay::nextTalk() {
    // The last framed step stays: its target leads away from the screen.
    if (isLast_ && !step_.button.empty() && !options_.closeFlag) return;

    // This overlay goes before the next is added, so the two don't overlap. A last framed step
    // without closeFlag has returned by now, and its onDone is not called.
    removeSelf();
    if (!isLast_) {
        show(client, {.parent = options_.parent,
                      .sequence = options_.sequence,
                      .index = options_.index + 1,
                      .onDone = options_.onDone});
    } else if (options_.onDone) {
        options_.onDone();
    }
}

void GuideOverlay::confirmSkip() {
    model.newbie.clear();
    // Owned by the step, an OK given once the step has gone would not end the tutorial that was skipped.
    libUI_.newConfirm(&libUI_, _("newbie_Skip_Tutorial"),
                      [&of = client, step = Weak<GuideOverlay>(this), parent = Weak<Group>(options_.parent)] {
                          skip(of, step, parent);
                      });
}

// Static, as the step may have gone before the answer comes, and either pointer can then be null.
// The tutorial ends all the same, but without a parent show() adds nothing.
void GuideOverlay::skip(Client& of, GuideOverlay* step, Group* parent) {
    of.state<Tutorial>().endTutorial();
    if (step) step->removeSelf();
    show(of, {.parent = parent, .sequence = kAfterSkipSequence});
}

}  // namespace kingdoms
