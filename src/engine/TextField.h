#pragma once

#include "engine/Group.h"
#include "engine/LineEditor.h"

namespace kingdoms {

enum class InputType { Default, Email, Number };
enum class EditPhase { Began, Ended, Submitted };

/// A single-line field on the native layer, above all else. Make one with Stage::addTextField.
/// Its x and y are its top-left corner in content coordinates.
class TextField : public Group {
public:
    TextField(Stage& stage, Size size);

    const std::string& text() const { return editor_.text(); }
    void setText(std::string_view text);
    void setTextColor(Color color);
    void setFontSize(double size);
    /// Limits what can be typed: no blanks in an address, only a number's characters in a number.
    void setInputType(InputType type) { inputType_ = type; }
    /// Shows dots, and keeps the text off the clipboard.
    void setSecure(bool secure);
    bool isSecure() const { return secure_; }
    /// When the focus passes between fields, the old one's Ended comes before the new one's Began.
    void onEdit(std::function<void(EditPhase)> handler) { onEdit_ = std::move(handler); }

    Rect localBounds() const override { return {{}, size_}; }

private:
    friend class Stage;

    void setFocused(bool focused);
    void handle(const platform::KeyInput& input);
    void handle(const platform::TextInput& input);
    bool handleTouch(const TouchEvent& event);
    void type(std::string_view text);
    void report(EditPhase phase);
    void refresh();
    std::string shown(std::string_view text) const;
    double offsetOf(std::size_t position) const;

    Size size_;
    LineEditor editor_;
    std::string draft_;
    TextStyle style_;
    InputType inputType_ = InputType::Default;
    bool secure_ = false;
    bool focused_ = false;
    std::function<void(EditPhase)> onEdit_;
    Group* line_ = nullptr;
    Shape* selection_ = nullptr;
    Text* label_ = nullptr;
    Shape* caret_ = nullptr;
    Job blink_;
};

}  // namespace kingdoms
