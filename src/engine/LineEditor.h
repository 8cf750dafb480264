#pragma once

#include <string>
#include <string_view>

namespace kingdoms {

/// A line of UTF-8 with a caret and a selection. Positions are byte offsets on character boundaries.
class LineEditor {
public:
    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return caret_ < mark_ ? caret_ : mark_; }
    std::size_t selectionEnd() const { return caret_ < mark_ ? mark_ : caret_; }
    std::string selection() const {
        return text_.substr(selectionStart(), selectionEnd() - selectionStart());
    }

    /// The next and previous places for the caret: never between a letter and its marks.
    std::size_t stopAfter(std::size_t position) const;
    std::size_t stopBefore(std::size_t position) const;

    void moveTo(std::size_t position, bool select);
    void selectAll();
    /// Replaces the selection. Control characters, and what does not fit a sane length, are dropped.
    void insert(std::string_view text);
    /// Removes the selection, or else one character: a tone mark goes without its letter.
    void eraseBackward();
    void eraseForward();

private:
    std::string text_;
    std::size_t caret_ = 0;
    /// The other end of the selection.
    std::size_t mark_ = 0;
};

}  // namespace kingdoms
