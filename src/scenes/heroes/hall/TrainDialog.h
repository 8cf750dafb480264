#pragma once

#include "scenes/heroes/hall/TrainingCosts.h"
#include "ui/Panel.h"

namespace kingdoms {

/// Asks for how long a hero is to train. During the tutorial there is one length and no Cancel.
class TrainDialog : public Panel {
public:
    /// Where OK stands when it stands alone. The hall's train button lies beneath it, so that one frame of
    /// the guide serves for both, even when the dialog did not open or the training was refused.
    static constexpr Point kOkButton{384, 218};

    /// `start` gets the chosen mode, and returns false when it has to offer a slot first.
    TrainDialog(Stage& onStage, Client& of, const TrainingCosts& costs, std::function<bool(int mode)> start);

private:
    void addModes(bool all);
    void choose(int mode);

    TrainingCosts costs_;
    int mode_ = TrainingCosts::kFirstMode;
    Weak<Node> price_;
};

}  // namespace kingdoms
