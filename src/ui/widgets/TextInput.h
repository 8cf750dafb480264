#pragma once

#include <string>

#include "base/Value.h"
#include "engine/TextField.h"
#include "ui/widgets/Callback.h"

namespace kingdoms {

class Client;
class SceneBase;

/// How far a screen rises while a field is edited, and where that field then stands.
struct Lift {
    Units screen;
    Units fieldY;
};

struct TextInputOptions {
    Group* parent = nullptr;
    /// The field's top-left corner on the screen, wherever the parent is.
    Units x;
    Units y;
    Units width = 40;
    Units height = 30;
    Value text;
    InputType inputType = InputType::Default;
    bool isSecure = false;
    /// In place of the lift that just clears the keyboard.
    std::optional<Lift> lift;
    /// The screen that watches the field. A window calls addTextInput() instead.
    SceneBase* root = nullptr;
    std::string name;
    // Each gets the field's text.
    Callback<std::string> submitHandler;
    Callback<std::string> beganHandler;
    Callback<std::string> endedHandler;
};

/// The handle of a native text field, which goes when the handle does. While a low field is edited,
/// its screen is lifted clear of the keyboard.
class TextInput : public Group {
public:
    TextInput(Stage& stage, Client& client, const TextInputOptions& options);

    std::string getText() const;
    void setText(const Value& text);
    void setTextColor(Color color);
    void setInputType(InputType type);
    void setIsSecure(bool secure);
    /// Shows or hides the field along with the handle.
    void setVisible(bool visible);
    /// Null once the field is gone.
    TextField* getRealInputField() const { return inputField_; }
    double yOnScreen() const { return area_.y; }

protected:
    void onRemoved() override;

private:
    void fieldHandler(EditPhase phase);
    void moveInput(int direction);

    Client& client_;
    Rect area_;
    std::optional<Lift> lift_;
    Weak<TextField> inputField_;
    /// The screen that this field has lifted.
    Weak<SceneBase> currentInterFace_;
    Callback<std::string> submitHandler_;
    Callback<std::string> beganHandler_;
    Callback<std::string> endedHandler_;
};

}  // namespace kingdoms
