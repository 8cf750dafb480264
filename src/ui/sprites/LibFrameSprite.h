#pragma once

#include <string>
#include <vector>

#include "engine/Group.h"

namespace kingdoms {

struct FrameSpriteOptions {
    /// Where its bottom-right corner is when shown.
    Units x;
    Units y;
    std::string imagePath;
    int frameRow = 1;
    int frameCol = 1;
    /// 0 for all cells.
    int frameCount = 0;
};

/// One animated sprite, shown in place or parked off screen until it plays, that can travel in
/// fixed steps. Its cells are counted down each column, unlike those of every other sheet.
class FrameSprite : public Group {
public:
    static constexpr Point kParked{-10000, -10000};

    /// Shown at once.
    static FrameSprite* newSprite(Group& parent, const FrameSpriteOptions& options);
    /// Parked except while it plays.
    static FrameSprite* newEffect(Group& parent, const FrameSpriteOptions& options);

    FrameSprite(Stage& stage, const FrameSpriteOptions& options);

    Sprite* spriteInstance() const { return spriteInstance_; }
    const std::vector<Rect>& getFullSpriteSheetData() const { return fullSpriteSheetData_; }
    /// The rectangles of those cells, counted from 1.
    std::vector<Rect> getSpriteSheetData(const std::vector<int>& frames) const;

    void show();
    void hidden();
    /// `loops` 0 never ends; no frames means all of them.
    void play(int loops = 1, const std::vector<int>& frames = {}, Millis frameTime = 100);
    void stop() { spriteInstance_->pause(); }
    void remove() { removeSelf(); }
    /// Covers `step` units every `step` milliseconds, in a straight line.
    void move(Point target, int step = 100);
    bool isMoving() const { return moveEvent_.isActive(); }

private:
    void setSpriteInstance(const std::vector<int>& frames);
    void moveTo(Point target, Point step);

    std::shared_ptr<Picture> picture_;
    std::vector<Rect> fullSpriteSheetData_;
    Point place_;
    Sprite* spriteInstance_ = nullptr;
    bool parked_ = true;
    Job moveEvent_;
};

}  // namespace kingdoms
