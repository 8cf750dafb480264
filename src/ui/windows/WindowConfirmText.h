#pragma once

#include "ui/windows/WindowConfirm.h"

namespace kingdoms {

/// The same with captioned buttons.
class WindowComfirmText : public WindowComfirm {
public:
    using WindowComfirm::WindowComfirm;

private:
    void addButtons() override { addTextButtons("button_ok", {130, kButtonRow}, {230, kButtonRow}); }
};

}  // namespace kingdoms
