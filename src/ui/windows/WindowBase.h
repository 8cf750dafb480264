#pragma once

#include <memory>

#include "runtime/Services.h"
#include "ui/OwnedAction.h"
#include "ui/Toolkit.h"

namespace kingdoms {

/// What a tip writes to the log as it closes, for one that has listeners of its own to clear.
inline constexpr const char* kRemoveSelfReminder =
    "removeSelf : please overwirte this function , especially when there are some event Listeners.";

/// Something that opens over whatever screen is current and owns itself until it has closed. Make one
/// with `libUI.newWindow<T>()` or `libUI.openWindow<T>()`; keep at most a Weak handle on it.
///
/// Its timers, registrations and guarded callbacks end when it is removed.
class WindowBase : public Owner, public Services, public Toolkit {
public:
    /// Makes the window's container its owner.
    static void handOver(std::unique_ptr<WindowBase> window);

    /// The window's top-level group, hidden until it opens.
    Group* const container;
    /// The plate and what lies on it.
    Group* const contentContainer;
    /// What `init` draws into.
    Group* const ui;

    Job after(Millis delay, Action action);
    Job every(Millis period, Action action, int times = Scheduler::kEndless);
    /// Hears a client event, by its name, or a push, by its number.
    void listen(std::string_view name, EventBus::Handler handler);
    void listen(int replyNumber, ReplyHandler handler) {
        listen(events::reply(replyNumber), std::move(handler));
    }
    void stopListening(std::string_view name);
    void stopListening(const Event& event) { stopListening(event.name); }

protected:
    explicit WindowBase(Client& of);

    /// Puts a picture behind `ui`, with its top-left corner at the content's origin.
    Image* addPlate(std::string_view path);
    /// A layer behind the content that swallows every touch and tap.
    Shape* addCover(Color color, const Rect& area = Stage::kEverywhere);
    void centerContent();
    /// Shows the window in front of all others.
    void show();
    /// Fades the window out, then calls `onFaded`, which is to remove it. Only the first call counts.
    void fadeOut(Action onFaded);
    bool isClosing() const { return fading_; }

private:
    class Container;

    bool fading_ = false;
};

}  // namespace kingdoms
