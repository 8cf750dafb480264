#pragma once

#include "ui/windows/Dialog.h"

namespace kingdoms {

/// What went wrong, under the error sign, and OK.
class WindowError : public Dialog {
public:
    WindowError(Client& of, std::string text) : Dialog(of, std::move(text)) {}

private:
    void init() override;
};

}  // namespace kingdoms
