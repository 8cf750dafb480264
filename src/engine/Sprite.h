#pragma once

#include <map>
#include <string_view>

#include "engine/Image.h"

namespace kingdoms {

/// A run of a sheet's frames.
struct Sequence {
    int start = 1;
    int count = 1;
    /// For one pass through all the frames.
    Millis time = 1000;
    /// How many passes; 0 never ends.
    int loops = 0;
};

/// An image that shows one frame of a sheet at a time, and can play sequences of them.
class Sprite : public Image {
public:
    Sprite(Stage& stage, std::shared_ptr<const Sheet> sheet);

    /// The frame of the sheet on show, from 1.
    int currentFrame() const { return frame_; }
    int frameCount() const { return static_cast<int>(sheet_->frames.size()); }
    /// A frame that the sheet lacks shows nothing.
    void setCurrentFrame(int frame);

    void addSequence(std::string name, const Sequence& sequence) { sequences_[std::move(name)] = sequence; }
    /// Stops, and rests on the first frame of that sequence. An unknown name changes nothing.
    void prepare(std::string_view name);
    /// Plays the prepared sequence from where it was paused, or from its start once it has ended.
    void play();
    /// Prepares and plays an unnamed sequence.
    void play(const Sequence& sequence);
    void pause() { playback_.cancel(); }
    bool isPlaying() const { return playback_.isActive(); }

    /// Called after each change of frame while playing.
    void onFrame(Action action) { onFrame_ = std::move(action); }
    /// Called when the last pass is over; the last frame stays on show.
    void onEnd(Action action) { onEnd_ = std::move(action); }

private:
    void rewind(const Sequence& sequence);
    void scheduleStep();
    void step();

    std::shared_ptr<const Sheet> sheet_;
    std::map<std::string, Sequence, std::less<>> sequences_;
    Sequence sequence_;
    int frame_ = 1;
    /// Frames played since the sequence's start, and when that start was.
    std::int64_t played_ = 0;
    Millis startTime_ = 0;
    Job playback_;
    Action onFrame_;
    Action onEnd_;
};

}  // namespace kingdoms
