#pragma once

#include "ui/windows/Dialog.h"

namespace kingdoms {

/// A question, OK and Cancel.
class WindowComfirm : public Dialog {
public:
    WindowComfirm(Client& of, std::string text, const char* plate = kPlate)
        : Dialog(of, std::move(text), plate) {}

    /// Each runs as its button is released, before the dialog fades.
    void setActions(const Owner* owner, Action okFunction, Action cancelHandler = {});

protected:
    void init() override;
    virtual void addButtons();
    virtual void answer(bool ok);
    void addTextButtons(std::string_view okKey, Point ok, Point cancel);

private:
    OwnedAction okFunction_;
    OwnedAction cancelHandler_;
};

}  // namespace kingdoms
