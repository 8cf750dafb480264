/*
 * Builds a strip of tab buttons, marks the chosen one with a second button at the same place and
 * switches the pages of viewPort_. Indices count from 1, and 0 stands for no choice. A tap goes
 * through choose(), which moves the highlight, calls changeHandler and fades the new page in.
 * setSelected() does the first of these alone, and announce() reports the current tab without an
 * old index and shows its page at once.
 */
#include "ui/widgets/TabBar.h"

#include "ui/LibUI.h"

namespace kingdoms {
namespace {

constexpr Color kTabCaptionColor{89, 142, 148};
constexpr Millis kPageFadeTime = 500;

}  // namespace

TabBar::TabBar(Stage& stage, LibUI& libUI, const TabBarOptions& options)
    : Group(stage), libUI_(libUI), options_(options), viewPort_(options.viewPort) {
    for (const std::string& label : options.labels) {
        const int before = tabLength();
        ImageButton* button = libUI.newImageButton({.parent = this,
                                                    .imgPath = options.imgPath,
                                                    .coloumCount = 3,
                                                    .rowCount = 1,
                                                    .text = label,
                                                    .textColor = kTabCaptionColor,
                                                    .onRelease = [this, before] { choose(before + 1); }});
        const Size face = button->child(0)->localBounds().size();
        // Buttons are placed by their centre, hence the half face added below. With faces 60 wide
        // and a gap of 1, the third tab stands at 30 + 2 * 61 = 152.
        const Point step =
            options.vertical ? Point{0, face.height + options.gap} : Point{face.width + options.gap, 0};
        button->setPosition(Point{face.width / 2, face.height / 2} + step * before);
        button->setVisible(!label.empty());
        tabs_.emplace_back(button);
    }
    setSelected(options.initialIndex);
}

ImageButton* TabBar::tab(int index) const {
    return index >= 1 && index <= tabLength() ? tabs_[index - 1].get() : nullptr;
}

void TabBar::setSelected(int index) {
    const ImageButton* chosen = tab(index);
    if (!chosen) return;

    removeNode(highlight_);
    highlight_ = libUI_.newImageButton({.parent = this,
                                        .x = chosen->x(),
                                        .y = chosen->y(),
                                        .imgPath = options_.imgPath,
                                        .coloumCount = 3,
                                        .rowCount = 1,
                                        .defaultFrame = 2,
                                        .overFrame = 1,
                                        .text = options_.labels[index - 1]});
    // The first choice leaves oldIndex_ empty, as no tab came before it.
    if (selectedIndex_ != 0) oldIndex_ = selectedIndex_;
    selectedIndex_ = index;
}

void TabBar::announce() {
    // A copy, as the handler may call setSelected() before the pages are shown.
    const int index = selectedIndex_;
    if (index != 0) options_.changeHandler({.index = index});
    for (int i = 1; page(i); ++i) page(i)->setVisible(i == index);
}

void TabBar::choose(int index) {
    setSelected(index);
    const TabEvent event{index, oldIndex_};
    // Only a bar that tells its screen of the change switches the pages itself.
    if (!options_.changeHandler) return;
    options_.changeHandler(event);

    // Pages are looked up after the handler has run, so one that it adds is found. The old page is
    // hidden first: when the old and new index are the same, the page has to end up visible.
    if (Node* old = page(event.oldIndex.value_or(0))) old->setVisible(false);
    if (Node* shown = page(index)) {
        fade_.cancel();
        shown->setVisible(true);
        shown->setAlpha(0);
        fade_ = shown->tween({.time = kPageFadeTime, .alpha = 1, .easing = Easing::InOutQuad});
    }
}

Node* TabBar::page(int index) const {
    // Both callers rely on child() giving null outside its range: choose() asks for child -1 when
    // there was no old tab, and announce() counts up until it meets null.
    return viewPort_ ? viewPort_->child(index - 1) : nullptr;
}

}  // namespace kingdoms
