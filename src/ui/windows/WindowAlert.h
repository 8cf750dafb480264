#pragma once

#include "ui/windows/Dialog.h"

namespace kingdoms {

/// A message and OK.
class WindowAlert : public Dialog {
public:
    WindowAlert(Client& of, std::string text) : Dialog(of, std::move(text)) {}

private:
    void init() override;
};

}  // namespace kingdoms
