#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Group.h"
#include "ui/widgets/Callback.h"
#include "ui/widgets/Press.h"

namespace kingdoms {

struct ClipOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    /// Taken up to the first that is missing.
    std::vector<std::string> images;
    /// Display frames that pass between two steps.
    int frameSkip = 0;
    std::string name;
};

struct ClipPlayback {
    /// Left out, or not a frame: the clip's ends.
    int startFrame = 0;
    int endFrame = 0;
    /// The number of passes; 0 never ends.
    int loop = 0;
    /// Removes the clip after its last pass.
    bool remove = false;
    /// After the last pass, when playing forwards.
    Action onComplete;
};

struct ClipTouch {
    Callback<TouchEvent> onPress;
    /// When the finger lifts inside the clip.
    Callback<TouchEvent> onRelease;
};

/// Separate pictures shown one after another, centred on the origin. It can act as a button.
class Clip : public Group {
public:
    Clip(Stage& stage, const ClipOptions& options);

    /// Without options, the last ones apply again.
    void play(std::optional<ClipPlayback> playback = {}) { start(std::move(playback), kForwards); }
    void reverse(std::optional<ClipPlayback> playback = {}) { start(std::move(playback), kBackwards); }
    void stop() { stepping_.cancel(); }
    void nextFrame() { nudge(kForwards); }
    void previousFrame() { nudge(kBackwards); }
    /// Counted from 1.
    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }

    /// A frame or label that the clip lacks changes nothing.
    void stopAtFrame(int frame);
    void stopAtFrame(std::string_view label) { stopAtFrame(frameOf(label)); }
    void playAtFrame(int frame);
    void playAtFrame(std::string_view label) { playAtFrame(frameOf(label)); }
    void setLabels(const std::map<std::string, int>& labels);

    /// Without options, the clip takes no touches.
    void setTouch(std::optional<ClipTouch> touch = {});

private:
    static constexpr int kForwards = 1;
    static constexpr int kBackwards = -1;

    bool isFrame(int frame) const { return frame >= 1 && frame <= totalFrames(); }
    int wrapped(int frame) const { return frame < 1 ? totalFrames() : frame > totalFrames() ? 1 : frame; }
    int frameOf(std::string_view label) const;
    void showFrame(int frame);
    void nudge(int direction);
    void start(std::optional<ClipPlayback> playback, int direction);
    void startStepping(int direction);
    void step(int direction);

    std::vector<Image*> frames_;
    /// The labels given; every other frame is labelled with its number.
    std::map<int, std::string> labels_;
    int frameSkip_;
    int current_ = 1;
    ClipPlayback playback_;
    bool hasOptions_ = false;
    int loopsDone_ = 0;
    Job stepping_;
    Press press_{*this, {.move = MoveRule::Anywhere}};
};

}  // namespace kingdoms
