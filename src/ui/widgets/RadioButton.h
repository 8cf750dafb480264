#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/Label.h"

namespace kingdoms {

class LibUI;
class RadioButton;

/// Lets one of its radios be chosen at a time. The radios keep their group alive.
class RadioGroup {
public:
    /// `changeHandler` gets the group whenever another value was chosen.
    explicit RadioGroup(Callback<RadioGroup> changeHandler) : changeHandler_(std::move(changeHandler)) {}

    /// The value of the chosen radio.
    std::optional<int> value() const { return value_; }
    const std::vector<Weak<RadioButton>>& buttons() const { return buttons_; }
    /// Takes the value of an enabled radio, and unselects every other.
    void setSelected(const RadioButton* radio);

private:
    friend class RadioButton;

    void addRadio(RadioButton* radio) { buttons_.emplace_back(radio); }

    std::vector<Weak<RadioButton>> buttons_;
    std::optional<int> value_;
    Callback<RadioGroup> changeHandler_;
};

struct RadioOptions {
    Group* parent = nullptr;
    Units x;
    Units y;
    Value text;
    Color textColor = Conventions::brightYellowColor;
    int value = 0;
    std::shared_ptr<RadioGroup> group;
    std::string name;
    /// Gets the radio when its own state changes.
    Callback<RadioButton> changeHandler;
};

/// One choice of several: a plate centred on the origin, with its caption on it.
class RadioButton : public Group {
public:
    /// Two columns (off, on) by three rows (normal, pressed, disabled). Check boxes use it too.
    static constexpr const char* kSheet = "image/components/radio.png";

    RadioButton(Stage& stage, LibUI& libUI, const RadioOptions& options);

    int value() const { return value_; }
    bool selected() const { return selected_; }
    bool enabled() const { return enabled_; }
    int currentFrame() const { return icon_->currentFrame(); }

    void setSelected(bool selected);
    /// Disabling also unselects the radio and clears its group's value.
    void setEnabled(bool enabled);
    void setGroup(std::shared_ptr<RadioGroup> group);
    void setChangeHandler(Callback<RadioButton> handler) { changeHandler_ = std::move(handler); }
    void setLabel(const Value& text) { caption_->setText(text); }
    void setTextColor(Color color) { caption_->setTextColor(color); }

private:
    bool radioHandler(const TouchEvent& event);
    void changeFrameIndex();

    int value_;
    Sprite* icon_;
    Label* caption_;
    std::shared_ptr<RadioGroup> group_;
    Callback<RadioButton> changeHandler_;
    Press press_{*this, {.move = MoveRule::Anywhere}};
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace kingdoms
