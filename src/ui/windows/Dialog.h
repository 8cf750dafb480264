#pragma once

#include <string>

#include "ui/windows/SimpleWindow.h"

namespace kingdoms {

/// A message over a darkened screen that only its own buttons close.
class Dialog : public SimpleWindow {
protected:
    static constexpr const char* kPlate = "image/components/windowBg.png";
    static constexpr double kButtonRow = 142;

    Dialog(Client& of, std::string text, const char* plate = kPlate);

    /// The one button of a dialog that asks nothing.
    void addCloseButton();
    void disableButton();
    void removeSelf() override {}

    const std::string message;
    Button* okButton = nullptr;
    Button* cancelButton = nullptr;
};

}  // namespace kingdoms
