#include "ui/windows/SimpleWindow.h"

#include "base/log.h"

namespace kingdoms {
namespace {

constexpr Color kShade = kBlack.withAlpha(150);

bool liesIn(const Node* node, const Group* layer) {
    while (node && node != layer) node = node->parent();
    return node != nullptr;
}

}  // namespace

void SimpleWindow::open(std::optional<Point> at) {
    hideNativeWidgets();
    initGraphics();
    show();
    init();
    if (options_.offset || at) contentContainer->setPosition(options_.offset ? *options_.offset : *at);
}

void SimpleWindow::initGraphics() {
    if (options_.modal) {
        addCover(options_.blackBackGround ? kShade : kTransparent)
            ->onTouch(closeIf(options_.closeWhenClickOuside));
        contentContainer->onTouch(closeIf(options_.closeWhenClickInside));
    }
    bg_ = addPlate(options_.bg);
    centerContent();
}

TouchHandler SimpleWindow::closeIf(bool wanted) {
    return [this, wanted](const TouchEvent&) {
        if (wanted) close();
        return true;
    };
}

void SimpleWindow::addTextInput(TextInput* input) {
    if (input) inputObj_ = input;
}

void SimpleWindow::close() {
    // A later close would show fields again that another window may have hidden since.
    if (isClosing()) return;
    showNativeWidgets();
    fadeOut([this] {
        removeSelf();
        removeNode(inputObj_);
        container->removeSelf();
        closeHandler_();
    });
}

void SimpleWindow::removeSelf() {
    log::info("please overwirte removeSelf function to clear rubbish.");
}

void SimpleWindow::hideNativeWidgets() {
    libScene.hideNativeObjects();

    // Native widgets are drawn above every window: the web view and the fields of the windows below
    // would otherwise cover this one's message and buttons.
    std::vector<Node*> floating{stage.webView()};
    for (const TextInput* input : libUI.textInputs()) {
        if (liesIn(input, stage.windowLayer())) floating.push_back(input->getRealInputField());
    }
    for (Node* widget : floating) {
        if (!widget || !widget->isVisible()) continue;
        widget->setVisible(false);
        hidden_.emplace_back(widget);
    }
}

void SimpleWindow::showNativeWidgets() {
    libScene.showNativeObjects();
    for (Node* widget : std::exchange(hidden_, {})) {
        if (widget) widget->setVisible(true);
    }
}

}  // namespace kingdoms
