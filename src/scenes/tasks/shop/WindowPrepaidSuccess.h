#pragma once

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// Confirms that a purchase of gold has been credited.
class WindowPrepaidSuccess : public SimpleWindow {
public:
    explicit WindowPrepaidSuccess(Client& of)
        : SimpleWindow(of, {.bg = "image/components/windowBg.png",
                            .closeWhenClickOuside = false,
                            .blackBackGround = true}) {}

private:
    void init() override;
    void disableButton() { okButton_->setEnabled(false); }

    Button* okButton_ = nullptr;
};

}  // namespace kingdoms
