/*
 * A text field built from a few shapes and one text. The editor holds the committed text, caret
 * and selection, while draft_ holds what the input method is still composing. Keys, typed text and
 * touches change that state, and refresh() then rebuilds the label, selection, caret and scroll
 * position from it, so a new way of changing the state has to end in refresh() as well. The stage
 * alone grants and takes the focus.
 */
#include "engine/TextField.h"

#include <cmath>

#include "base/utf8.h"
#include "engine/Stage.h"

namespace kingdoms {
namespace {

constexpr double kPadding = 6;
constexpr Millis kBlinkTime = 530;
constexpr ShapeStyle kFace{
    .fill = {246, 236, 208}, .stroke = {138, 100, 48}, .strokeWidth = 1, .cornerRadius = 4};
constexpr ShapeStyle kInnerShadow{.fill = {138, 100, 48, 60}, .cornerRadius = 1};
constexpr Color kSelectionColor{70, 140, 200, 110};

bool accepts(InputType type, char c) {
    switch (type) {
        case InputType::Default: return true;
        case InputType::Email: return c != ' ';
        // The check goes byte by byte. Every byte of a character outside ASCII fails it, so such a
        // character is dropped whole.
        case InputType::Number: return (c >= '0' && c <= '9') || c == '.' || c == '-';
    }
    return true;
}

}  // namespace

TextField::TextField(Stage& stage, Size size) : Group(stage), size_(size), style_{.color = kBlack} {
    addRect({{}, size}, kFace);
    addRect({2, 1, size.width - 4, 2.5}, kInnerShadow);
    Group* window = addGroup();
    // The mask reaches one unit past the padding on both sides. A caret at the far end starts at
    // width - 6 and is 1 wide, so it ends exactly at the mask's edge, width - 5.
    window->setMask(Rect{kPadding - 1, 1, size.width - 2 * kPadding + 2, size.height - 2});
    line_ = window->addGroup();
    selection_ = line_->addRect({}, {.fill = kSelectionColor});
    label_ = line_->addText("", {}, style_);
    caret_ = line_->addRect({}, {.fill = kBlack});
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onTap([](const TouchEvent& /*event*/) { return true; });
    refresh();
}

void TextField::setText(std::string_view text) {
    // Replaces everything, and bypasses the input type's limits, which apply only to type().
    editor_.selectAll();
    editor_.insert(text);
    draft_.clear();
    refresh();
}

void TextField::setTextColor(Color color) {
    style_.color = color;
    caret_->setFill(color);
    refresh();
}

void TextField::setFontSize(double size) {
    // The inner maximum keeps the upper limit from falling below the lower one in a very low
    // field, as std::clamp requires.
    style_.size = std::clamp(size, 1.0, std::max(1.0, size_.height / kLineHeight));
    refresh();
}

void TextField::setSecure(bool secure) {
    secure_ = secure;
    refresh();
}

void TextField::setFocused(bool focused) {
    focused_ = focused;
    draft_.clear();
    editor_.moveTo(text().size(), false);
    refresh();
    report(focused ? EditPhase::Began : EditPhase::Ended);
}

void TextField::report(EditPhase phase) {
    // Calls a copy, because a handler may set another one through onEdit() and would otherwise
    // destroy the function that is running.
    if (const auto handler = onEdit_; handler && isAlive()) handler(phase);
}

void TextField::handle(const platform::KeyInput& input) {
    using platform::Key;
    if (!draft_.empty()) return;  // The keys belong to the input method.
    platform::Window& window = *stage().platform().window;
    switch (input.key) {
        case Key::Enter: report(EditPhase::Submitted); break;
        case Key::Backspace: editor_.eraseBackward(); break;
        case Key::Delete: editor_.eraseForward(); break;
        case Key::Left: editor_.moveTo(editor_.stopBefore(editor_.caret()), input.shift); break;
        case Key::Right: editor_.moveTo(editor_.stopAfter(editor_.caret()), input.shift); break;
        case Key::Home: editor_.moveTo(0, input.shift); break;
        case Key::End: editor_.moveTo(text().size(), input.shift); break;
        case Key::SelectAll: editor_.selectAll(); break;
        case Key::Paste: type(window.clipboard()); break;
        case Key::Copy:
        case Key::Cut:
            if (secure_ || editor_.selection().empty()) break;
            window.setClipboard(editor_.selection());
            // Inserting nothing over the selection erases it.
            if (input.key == Key::Cut) editor_.insert({});
            break;
        case Key::Back:
        case Key::Tab: break;
    }
    refresh();
}

void TextField::handle(const platform::TextInput& input) {
    // Each composing input replaces the whole draft. The committed text clears it and goes into
    // the editor.
    draft_ = input.composing ? input.text : "";
    if (!input.composing) type(input.text);
    refresh();
}

void TextField::type(std::string_view text) {
    std::string accepted(text);
    std::erase_if(accepted, [this](char c) { return !accepts(inputType_, c); });
    // When nothing passes the filter, the editor is left alone, so a refused character does not
    // erase the selection.
    if (!accepted.empty()) editor_.insert(accepted);
}

bool TextField::handleTouch(const TouchEvent& event) {
    if (event.phase == Phase::Began) {
        takeFocus(event.id);
    } else if (event.phase != Phase::Moved || !contentBounds().inflated(size_.height).contains(event.start)) {
        return true;
    }

    // Read before the focus arrives, which may lift the field from under the finger.
    const double x = line_->contentToLocal(event.point).x;
    if (event.phase == Phase::Began) stage().setKeyboardFocus(this);
    // The stage gives no focus to a field that is not shown.
    if (!focused_) return true;

    std::size_t position = 0;
    // Steps on while the touch lies beyond the middle of the next character. With edges at 0, 10
    // and 18, a touch at 6 passes the middle at 5 but not the one at 14, so the caret goes to 10.
    while (position < text().size() && (offsetOf(position) + offsetOf(editor_.stopAfter(position))) / 2 < x) {
        position = editor_.stopAfter(position);
    }
    editor_.moveTo(position, event.phase == Phase::Moved);
    refresh();
    return true;
}

std::string TextField::shown(std::string_view text) const {
    if (!secure_) return std::string(text);
    std::string dots;
    for (int i = utf8::length(text); i > 0; --i) dots += "•";
    return dots;
}

double TextField::offsetOf(std::size_t position) const {
    // Measures the whole beginning of the text as displayed, with dots if secure, so the offset
    // matches the label.
    return stage().measureText(shown(text().substr(0, position)), style_).width;
}

void TextField::refresh() {
    const std::string beforeCaret = shown(text().substr(0, editor_.caret()) + draft_);
    label_->setText(beforeCaret + shown(text().substr(editor_.caret())));
    // Needed besides setText(), which returns early when the text is the same and only the colour
    // or size has changed.
    label_->setStyle(style_);

    const double lineHeight = style_.size * kLineHeight;
    const double caretX = stage().measureText(beforeCaret, style_).width;
    const double selectionX = offsetOf(editor_.selectionStart());
    selection_->setX(selectionX);
    selection_->setSize({offsetOf(editor_.selectionEnd()) - selectionX, lineHeight});
    caret_->setX(caretX);
    caret_->setSize({1, lineHeight});
    caret_->setVisible(focused_);

    // Scrolls no further than it takes to keep the caret in view.
    const double room = size_.width - 2 * kPadding;
    // With room for 100, a caret at 130 and a label 150 wide, the scroll may lie between 30 and
    // 50. The old scroll, read back from the line's position, moves only if it is outside that
    // range: 0 becomes 30, and 40 stays.
    const double least = std::max(0.0, caretX - room);
    const double most = std::max(least, std::min(caretX, label_->width() - room));
    const double scroll = focused_ ? std::clamp(kPadding - line_->x(), least, most) : 0;
    // A single line stands in the middle of its field, as on the devices, so that a tall field that is
    // lifted with its screen keeps the line being typed inside the window.
    line_->setPosition(kPadding - scroll, (size_.height - lineHeight) / 2);

    // Starting the blinking over on each refresh keeps the caret visible while the player types.
    blink_.cancel();
    if (focused_) blink_ = every(kBlinkTime, [this] { caret_->setVisible(!caret_->isVisible()); });
}

}  // namespace kingdoms
