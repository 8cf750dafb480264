/*
 * Shows a stack of images one at a time by switching their visibility. Every run, forwards or
 * backwards, goes through the one job in stepping_, so starting a run ends the one before. The
 * playback record tells step() where a pass ends and what follows it, and showFrame() is the one
 * place that changes the current frame.
 */
#include "ui/sprites/Clip.h"

#include "engine/Stage.h"

namespace kingdoms {

Clip::Clip(Stage& stage, const ClipOptions& options) : Group(stage), frameSkip_(options.frameSkip) {
    for (const std::string& path : options.images) {
        if (!stage.pictures().exists(path)) break;
        frames_.push_back(addImage(path));
    }
    // Gives playAtFrame() an end to run to when play() has not been called yet.
    playback_ = {.startFrame = 1, .endFrame = totalFrames()};
    showFrame(1);
}

void Clip::stopAtFrame(int frame) {
    if (!isFrame(frame)) return;
    stop();
    showFrame(frame);
}

// Goes on under the playback already set, so its end frame, loop count and completion still apply.
void Clip::playAtFrame(int frame) {
    stopAtFrame(frame);
    startStepping(kForwards);
}

void Clip::setLabels(const std::map<std::string, int>& labels) {
    for (const auto& [label, frame] : labels) {
        if (isFrame(frame)) labels_[frame] = label;
    }
}

void Clip::setTouch(std::optional<ClipTouch> touch) {
    // A press begun under the old callbacks must not be finished by the new ones.
    press_.abandon();
    if (!touch) return onTouch({});
    onTouch([this, callbacks = *std::move(touch)](const TouchEvent& event) {
        const Press::Step step = press_.follow(event);
        if (step == Press::Step::Began) callbacks.onPress(event);
        if (step == Press::Step::Released && press_.isInside(event)) callbacks.onRelease(event);
        return true;
    });
}

// Returns 0 for an unknown label, which isFrame() rejects. The last match wins: if frame 3 is
// labelled "2", that label finds 3 and not the unlabelled frame 2.
int Clip::frameOf(std::string_view label) const {
    int found = 0;
    for (int frame = 1; frame <= totalFrames(); ++frame) {
        const auto given = labels_.find(frame);
        if ((given == labels_.end() ? std::to_string(frame) : given->second) == label) found = frame;
    }
    return found;
}

void Clip::showFrame(int frame) {
    current_ = frame;
    for (int i = 1; i <= totalFrames(); ++i) frames_[i - 1]->setVisible(i == frame);
}

void Clip::nudge(int direction) {
    stop();
    // Makes the next play() or reverse() without options run over the whole clip instead of the
    // last range.
    hasOptions_ = false;
    showFrame(wrapped(current_ + direction));
}

void Clip::start(std::optional<ClipPlayback> playback, int direction) {
    if (playback || !hasOptions_) {
        hasOptions_ = playback.has_value();
        // New options drop the old completion, which would otherwise answer for a run it was not given.
        playback_ = std::move(playback).value_or(ClipPlayback());
        const bool forwards = direction == kForwards;
        // The defaults follow the direction: with 5 frames, play() runs from 1 to 5 and reverse()
        // from 5 to 1.
        if (!isFrame(playback_.startFrame)) playback_.startFrame = forwards ? 1 : totalFrames();
        if (!isFrame(playback_.endFrame)) playback_.endFrame = forwards ? totalFrames() : 1;
    }
    loopsDone_ = 0;
    showFrame(playback_.startFrame);
    startStepping(direction);
}

void Clip::startStepping(int direction) {
    stop();
    stepping_ = everyFrame([this, direction, skipped = 0](Millis) mutable {
        // With a frameSkip of 2, two display frames pass and the third one steps.
        if (skipped++ >= frameSkip_) {
            skipped = 0;
            step(direction);
        }
        return true;
    });
}

void Clip::step(int direction) {
    if (current_ != playback_.endFrame) return showFrame(wrapped(current_ + direction));
    // The end frame stays up for a full step before the pass counts as done. With a loop of 2, the
    // first pass restarts and the second falls through to the end.
    if (playback_.loop <= 0 || ++loopsDone_ < playback_.loop) return showFrame(playback_.startFrame);

    // Must come before onComplete, or it would cancel a run started there.
    stop();
    const ClipPlayback finished = playback_;  // onComplete may start another
    if (direction == kForwards && finished.onComplete) finished.onComplete();
    if (finished.remove) removeSelf();
}

}  // namespace kingdoms
