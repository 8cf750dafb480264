#include "engine/LineEditor.h"

#include "base/utf8.h"

namespace kingdoms {
namespace {

constexpr std::size_t kMaxBytes = 2048;

/// The Thai vowel signs and tone marks that sit above or below the letter before them.
bool startsWithMark(std::string_view text) {
    const std::string_view character = text.substr(0, 3);
    return character == "\u0e31" || (character >= "\u0e34" && character <= "\u0e3a") ||
           (character >= "\u0e47" && character <= "\u0e4e");
}

}  // namespace

std::size_t LineEditor::stopAfter(std::size_t position) const {
    do {
        position = utf8::next(text_, position);
    } while (startsWithMark(std::string_view(text_).substr(position)));
    return position;
}

std::size_t LineEditor::stopBefore(std::size_t position) const {
    do {
        position = utf8::previous(text_, position);
    } while (position > 0 && startsWithMark(std::string_view(text_).substr(position)));
    return position;
}

void LineEditor::moveTo(std::size_t position, bool select) {
    caret_ = utf8::truncate(text_, position).size();
    if (!select) mark_ = caret_;
}

void LineEditor::selectAll() {
    mark_ = 0;
    caret_ = text_.size();
}

void LineEditor::insert(std::string_view text) {
    std::string clean = utf8::sanitize(text);
    std::erase_if(clean, [](unsigned char c) { return c < 0x20 || c == 0x7f; });

    const std::size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    const std::string_view fitting = utf8::truncate(clean, kMaxBytes - text_.size());
    text_.insert(start, fitting);
    caret_ = mark_ = start + fitting.size();
}

void LineEditor::eraseBackward() {
    if (mark_ == caret_) mark_ = utf8::previous(text_, caret_);
    insert({});
}

void LineEditor::eraseForward() {
    if (mark_ == caret_) mark_ = stopAfter(caret_);
    insert({});
}

}  // namespace kingdoms
