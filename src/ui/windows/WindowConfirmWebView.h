#pragma once

#include "ui/windows/WindowConfirm.h"

namespace kingdoms {

/// The terms of use, to be accepted or declined.
class WindowConfirmWebView : public WindowComfirm {
public:
    explicit WindowConfirmWebView(Client& of) : WindowComfirm(of, {}, "image/login/registBg.png") {}

private:
    void init() override;
    void answer(bool ok) override;
};

}  // namespace kingdoms
