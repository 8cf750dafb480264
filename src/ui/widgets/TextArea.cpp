/*
 * Puts a text inside a Scroller on a nine-slice panel. setText() has to refresh the scroller,
 * whose limits and bars depend on the size of the text.
 */
#include "ui/widgets/TextArea.h"

namespace kingdoms {

TextArea::TextArea(Stage& stage, const TextAreaOptions& options) : Group(stage) {
    add<NineSlice>(options.bgSource, Size{options.width, options.height}, options.cuts);
    Group* content = addGroup();
    textDisplay_ =
        content->addText(options.text.asText(), {}, {.font = Font::Bold, .width = options.width - 25});
    // The viewport is 10 wider than the text, which leaves nothing to scroll sideways. The
    // vertical bar stands just outside it: in a panel 200 wide it takes 190 to 194.
    container_ = add<Scroller>(ScrollerOptions{.width = options.width - 15,
                                               .height = options.height - 15,
                                               .content = content,
                                               .scrollerChange = options.scrollerChange});
    container_->setPosition(5, 5);
}

void TextArea::setText(const Value& text) {
    textDisplay_->setText(text.asText());
    container_->refreshScrollLimit();
}

}  // namespace kingdoms
