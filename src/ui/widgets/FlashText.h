#pragma once

#include "ui/widgets/Label.h"

namespace kingdoms {

/// A label that can blink five times in a second.
class FlashText : public Label {
public:
    using Label::Label;

    void startFlash() {
        endflash();
        setVisible(true);
        flashText_ = every(
            kPeriod, [this] { setVisible(!isVisible()); }, kToggles);
    }
    void endflash() { flashText_.cancel(); }

private:
    static constexpr Millis kPeriod = 100;
    static constexpr int kToggles = 10;

    Job flashText_;
};

}  // namespace kingdoms
