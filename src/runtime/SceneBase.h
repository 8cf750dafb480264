#pragma once

#include <map>
#include <set>

#include "runtime/Services.h"

namespace kingdoms {

/// A full-screen view. `LibScene` makes and owns every one; a subclass inherits the constructor and
/// adds an `init` that lays it out and sends its requests.
///
/// Timers, registrations and guarded callbacks end when the screen is removed. The object itself
/// lasts to the end of the frame, so a handler may leave its own screen.
class SceneBase : public Owner, public Services {
public:
    explicit SceneBase(Client& of);

    /// Everything that the screen draws. Its first child is a background that swallows touches.
    Group* const ui;
    /// The return action, where the opener has set one.
    Action fun;

    Job after(Millis delay, Action action);
    Job every(Millis period, Action action, int times = Scheduler::kEndless);

    /// Hears a client event, by its name, or a push, by its number.
    void listen(std::string_view name, EventBus::Handler handler);
    void listen(int replyNumber, ReplyHandler handler) {
        listen(events::reply(replyNumber), std::move(handler));
    }
    template <class Name, class Scene>
    void listen(const Name& name, void (Scene::*handler)(const Event&)) {
        listen(name, [this, handler](const Event& event) { (static_cast<Scene*>(this)->*handler)(event); });
    }
    /// The first thing that a handler of its own request's reply does; "Who keeps listening" in
    /// docs/architecture.md says when not.
    void stopListening(std::string_view name);
    void stopListening(const Event& event) { stopListening(event.name); }
    /// Sends a request whose reply only says yes or no: a refusal is shown, otherwise `onDone` runs.
    void act(int op, const Value& params = {}, Action onDone = {});
    /// Keeps a change to this screen pending until that reply has come. `Model::get` does it unasked.
    void waitFor(int replyNumber) { listenerObject_[replyNumber] = false; }
    /// Whether the screen has drawn nothing but its background and handled no reply.
    bool isBlank() const { return ui->childCount() < 2 && completeListener_.empty(); }

    /// Makes a native field this screen's: it goes with the screen, and is out of sight whenever the
    /// screen is pending, hidden, overlaid or under a window, whatever its own visibility says.
    void watchNativeObject(TextField* field);
    std::vector<TextField*> nativeObjects() const;
    bool hasInput() const { return !nativeObjects().empty(); }

    /// Has `setValue` call `setText` with the values of that name while `widget` lives.
    void bindObject(std::string name, const Owner& widget, std::function<void(const Value&)> setText);
    /// `setValue({{"gold", 5}})` updates every widget bound to "gold".
    void setValue(const Value& values);

    /// The user's gold may have changed.
    virtual void updateGold() {}
    /// The screen is back from hiding, and the user object may have changed meanwhile.
    virtual void updateUser() {}
    /// The build queue changed.
    virtual void refreshBuildBt() {}
    /// Builds the top bar anew, if the screen keeps one.
    virtual void refreshTopGroup() {}
    /// A saved view is being restored. A screen that already has its map overrides this to centre it;
    /// one that builds it later finds the point in `targetX` and `targetY`.
    virtual void centerPosition(double x, double y);

    std::optional<double> targetX;
    std::optional<double> targetY;
    /// The extra value saved with the restored view.
    std::optional<int> viewIndex;

protected:
    /// Called each time the scene manager makes the screen the current one.
    virtual void shown() {}
    /// Called once as the screen is removed, while `ui` still stands.
    virtual void removeSelf();

private:
    friend class LibScene;

    struct Binding {
        std::string name;
        std::function<void(const Value&)> setText;
    };

    bool isWaiting() const;
    void cleanListeners();
    void setNativeObjectsHided(bool hidden);
    void end();

    /// By reply number: false while awaited, true once arrived.
    std::map<int, bool> listenerObject_;
    std::set<std::string, std::less<>> completeListener_;
    std::vector<Binding> bindings_;
    std::vector<Weak<TextField>> nativeObjects_;
    /// The fields' parent on the native layer.
    Weak<Group> nativeGroup_;
    bool nativeObjectsHided_ = true;
    /// Set by the window that hid the fields, and cleared by whichever window closes first.
    bool hiddenByWindow_ = false;
};

}  // namespace kingdoms
