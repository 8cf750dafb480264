/*
 * Gives a window its three nested groups and ties its life to the outermost one. handOver() makes
 * the container the owner of the window, and removing the container retires it. Timers and bus
 * listeners are registered with the window itself as their owner.
 */
#include "ui/windows/WindowBase.h"

#include "base/typeName.h"

namespace kingdoms {
namespace {

constexpr Millis kFadeOutTime = 150;

}  // namespace

// The scene node that holds its window. The two point at each other, but only this side owns.
class WindowBase::Container : public Group {
public:
    using Group::Group;

    // Null until handOver(), in which case a removal retires nothing.
    std::unique_ptr<WindowBase> window;

private:
    void onRemoved() override {
        if (window) window->retire();
    }
};

WindowBase::WindowBase(Client& of)
    : Services(of),
      Toolkit(of),
      container(stage.windowLayer()->add<Container>()),
      contentContainer(container->addGroup()),
      ui(contentContainer->addGroup()) {
    container->setVisible(false);
}

void WindowBase::handOver(std::unique_ptr<WindowBase> window) {
    auto* owner = static_cast<Container*>(window->container);
    // The name must be read before the pointer is moved away below. Through a reference, typeid
    // gives the subclass and not WindowBase.
    const WindowBase& shown = *window;
    owner->setName(typeName(typeid(shown)));
    owner->window = std::move(window);
}

Job WindowBase::after(Millis delay, Action action) {
    return stage.scheduler().after(*this, delay, std::move(action));
}

Job WindowBase::every(Millis period, Action action, int times) {
    return stage.scheduler().every(*this, period, std::move(action), times);
}

void WindowBase::listen(std::string_view name, EventBus::Handler handler) {
    stage.bus().listen(name, *this, std::move(handler));
}

void WindowBase::stopListening(std::string_view name) {
    stage.bus().unlisten(name, *this);
}

Image* WindowBase::addPlate(std::string_view path) {
    Image* plate = contentContainer->addImage(path, {.point = Anchor::TopLeft});
    plate->toBack();
    return plate;
}

Shape* WindowBase::addCover(Color color, const Rect& area) {
    Shape* cover = container->addRect(area, {.fill = color});
    cover->swallowTouches();
    // Lies behind the content but inside the container, so it fades and goes with the window.
    cover->toBack();
    return cover;
}

void WindowBase::centerContent() {
    // Content of 200 by 100 that starts at its origin has its centre at (100, 50), and is placed
    // that far left of and above kContentCenter.
    contentContainer->setPosition(kContentCenter - contentContainer->localBounds().center());
}

void WindowBase::show() {
    container->setVisible(true);
    container->toFront();
}

void WindowBase::fadeOut(Action onFaded) {
    // A second call drops its own onFaded, so a window is not taken down twice.
    if (std::exchange(fading_, true)) return;
    // The content takes no touches while it fades; a cover, being outside it, still swallows them.
    contentContainer->setHitTestable(false);
    container->tween({.time = kFadeOutTime, .alpha = 0, .onComplete = std::move(onFaded)});
}

}  // namespace kingdoms
