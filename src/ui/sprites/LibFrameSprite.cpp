#include "ui/sprites/LibFrameSprite.h"

#include <cmath>

#include "engine/Stage.h"

namespace kingdoms {
namespace {

/// Going right, x is done only once it is past the target; every other way, once it is there.
bool hasArrived(double position, double target, double step, bool strictGoingUp) {
    if (step == 0) return true;
    if (step < 0) return position <= target;
    return strictGoingUp ? position > target : position >= target;
}

}  // namespace

FrameSprite* FrameSprite::newSprite(Group& parent, const FrameSpriteOptions& options) {
    FrameSprite* sprite = newEffect(parent, options);
    sprite->show();
    return sprite;
}

FrameSprite* FrameSprite::newEffect(Group& parent, const FrameSpriteOptions& options) {
    return parent.add<FrameSprite>(options);
}

FrameSprite::FrameSprite(Stage& stage, const FrameSpriteOptions& options)
    : Group(stage), picture_(stage.pictures().get(options.imagePath)), place_(options.x, options.y) {
    const int rows = std::max(1, options.frameRow);
    const int columns = std::max(1, options.frameCol);
    const Size cell{picture_->size().width / columns, picture_->size().height / rows};
    const int count = options.frameCount > 0 ? std::min(options.frameCount, rows * columns) : rows * columns;
    for (int frame = 0; frame < count; ++frame) {
        const int column = frame / rows;
        fullSpriteSheetData_.emplace_back(Point{column * cell.width, frame % rows * cell.height}, cell);
    }
    setSpriteInstance({});
}

std::vector<Rect> FrameSprite::getSpriteSheetData(const std::vector<int>& frames) const {
    std::vector<Rect> cells;
    for (const int frame : frames) {
        if (frame >= 1 && frame <= std::ssize(fullSpriteSheetData_))
            cells.push_back(fullSpriteSheetData_[frame - 1]);
    }
    return cells;
}

void FrameSprite::setSpriteInstance(const std::vector<int>& frames) {
    removeNode(spriteInstance_);
    const Point point = parked_ ? kParked : place_;
    const Sheet sheet{picture_, frames.empty() ? fullSpriteSheetData_ : getSpriteSheetData(frames)};
    spriteInstance_ =
        addSprite(std::make_shared<Sheet>(sheet), {.x = point.x, .y = point.y, .point = Anchor::BottomRight});
}

void FrameSprite::show() {
    parked_ = false;
    spriteInstance_->setPosition(place_);
}

void FrameSprite::hidden() {
    parked_ = true;
    spriteInstance_->setPosition(kParked);
}

void FrameSprite::play(int loops, const std::vector<int>& frames, Millis frameTime) {
    setSpriteInstance(frames);
    if (parked_) {
        spriteInstance_->setPosition(place_);
        spriteInstance_->onEnd([this] { hidden(); });
    }
    const int count = spriteInstance_->frameCount();
    spriteInstance_->play({.count = count, .time = count * frameTime, .loops = loops});
}

void FrameSprite::move(Point target, int step) {
    moveEvent_.cancel();
    const Point way = target - place_;
    const double distance = std::hypot(way.x, way.y);
    // The step follows the way itself rather than its angle's cosine and sine: a move straight up or
    // down would otherwise keep a sideways crumb that never lets the x axis arrive. A move to where the
    // sprite stands goes at angle 0, one step to the right and back.
    const Point stride = distance > 0 ? way * (step / distance) : Point(step, 0);
    moveEvent_ = every(step, [this, target, stride] { moveTo(target, stride); });
}

void FrameSprite::moveTo(Point target, Point step) {
    if (hasArrived(place_.x, target.x, step.x, true) && hasArrived(place_.y, target.y, step.y, false)) {
        place_ = target;
        moveEvent_.cancel();
    } else {
        place_ = place_ + step;
    }
    show();
}

}  // namespace kingdoms
