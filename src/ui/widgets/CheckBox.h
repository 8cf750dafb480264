#pragma once

#include <string>

#include "base/Value.h"
#include "engine/Group.h"

namespace kingdoms {

class LibUI;

struct CheckBoxOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    Value text;
    bool checked = false;
    bool disabled = false;
    std::string name;
};

/// A switch that toggles whenever a touch ends over it. Its origin is its top-left corner.
class CheckBox : public Group {
public:
    CheckBox(Stage& stage, LibUI& libUI, const CheckBoxOptions& options);

    bool isChecked() const { return checked_; }
    int currentFrame() const { return icon_->currentFrame(); }
    /// Takes effect at once, but shows only at the next touch.
    void setEnabled(bool enabled) { status_ = enabled ? Status::Normal : Status::Disabled; }

private:
    enum class Status { Normal = 1, Pressed, Disabled };

    void checkBoxHandler(const TouchEvent& event);
    void showStatus();

    Sprite* icon_;
    bool checked_;
    Status status_ = Status::Normal;
};

}  // namespace kingdoms
