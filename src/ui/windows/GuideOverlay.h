#pragma once

#include "runtime/Services.h"
#include "ui/LibUI.h"

namespace kingdoms {

/// One step of the tutorial over a screen: a speech bubble, blinking frames around the control to
/// touch, and a Skip button. Advancing replaces it with the overlay of the next step.
class GuideOverlay : public Group, private Services {
public:
    using Node::stage;

    /// Null, with nothing shown, when there is no such step.
    static GuideOverlay* show(Client& of, const GuideOptions& options);

    GuideOverlay(Stage& onStage, Client& of, const data::GuideSequence& sequence, GuideOptions options);

    int sequence() const { return options_.sequence; }
    int index() const { return options_.index; }
    const data::GuideStep& step() const { return step_; }

private:
    void addTargets();
    void addBubble();
    bool catchTouch(const TouchEvent& event);
    void nextTalk();
    void confirmSkip();
    /// The farewell goes where the step stood, while that is still there.
    static void skip(Client& of, GuideOverlay* step, Group* parent);

    LibUI& libUI_;
    GuideOptions options_;
    data::GuideStep step_;
    bool isLast_;
};

}  // namespace kingdoms
