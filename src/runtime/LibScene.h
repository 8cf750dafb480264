#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Scheduler.h"

namespace kingdoms {

class Client;
class Node;
class SceneBase;

inline constexpr int EFFECT_FADE = 1;
inline constexpr int EFFECT_ROOM = 2;

/// Which map position a change saves, and which it restores. Views are the `SCENE_` constants.
struct Location {
    std::optional<int> sourceView;
    /// The point to come back to, in the coordinates of the map's content.
    std::optional<double> sourceX;
    std::optional<double> sourceY;
    std::optional<int> viewIndex;
    std::optional<int> targetView;
};

struct ChangeOptions {
    /// Keeps the old screen alive, out of sight, so that the new one can go back to `lastInterface()`.
    bool hidden = false;
    Location location;
    /// Only recorded: every change is a cut.
    int effect = EFFECT_FADE;
};

/// The scene manager. It owns every screen: current, incoming, hidden and overlaid.
///
/// Every operation that takes a screen does nothing with a null or removed one.
class LibScene : public Owner {
public:
    /// How long a change waits for its replies before it is given up.
    static constexpr Millis kPatience = 15'000;

    explicit LibScene(Client& client);
    ~LibScene() override;

    /// A new, invisible screen. It is released unless it is put to use within this frame.
    template <class Scene>
    Scene* make() {
        auto screen = std::make_shared<Scene>(client_);
        adopt(screen);
        return screen.get();
    }
    /// `make`, then `init(args...)`.
    template <class Scene, class... Args>
    Scene* build(Args&&... args) {
        Scene* screen = make<Scene>();
        screen->init(std::forward<Args>(args)...);
        return screen;
    }
    /// `build`, then a plain change from the current screen.
    template <class Scene, class... Args>
    void open(Args&&... args) {
        Scene* screen = build<Scene>(std::forward<Args>(args)...);
        changeInterface(newInterface(), screen);
    }

    /// Blocks touches until `next` has the replies it waits for, which may be at once. Then shows it and
    /// removes `old`, the current screen, and every screen that cannot be returned to any more.
    void changeInterface(SceneBase* old, SceneBase* next, const ChangeOptions& options = {});
    /// Makes `next` the current screen at once, without waiting for its replies.
    void replaceInterface(SceneBase* next);
    /// Shows `screen` at once over the current screen, which stays current and takes it along when it goes.
    void overlay(SceneBase* screen);
    void removeOverlays();
    void removeInterface(SceneBase* screen);

    /// The screen on show; null before the first.
    SceneBase* newInterface() const;
    /// The screen that the last change left, if it was hidden and not removed.
    SceneBase* lastInterface() const;
    /// The topmost overlay, or else the current screen.
    SceneBase* frontInterface() const;
    bool isChanging() const;

    /// A window opens: the front screen's native fields, which would float above it, go out of sight
    /// when the first of them is in sight. Closing any window brings them back.
    void hideNativeObjects();
    void showNativeObjects();

    /// Notes that a reply has come. True when the incoming screen waits for no other.
    bool markArrived(int replyNumber);
    /// No awaited reply will come any more.
    void connectionLost();

private:
    enum class Role {
        Made,
        /// Made, and its requests went down with the connection.
        Stranded,
        Incoming,
        /// Left behind; it goes when the pending change ends.
        Skipped,
        Current,
        Hidden,
        Overlay,
    };

    struct Entry {
        std::shared_ptr<SceneBase> screen;
        Role role = Role::Made;
    };

    void adopt(std::shared_ptr<SceneBase> screen);
    Entry* entryOf(const SceneBase* screen);
    SceneBase* withRole(Role role) const;
    void removeAll(Role role);
    void createCover();
    void saveView(const Location& location) const;
    void restoreView(const Location& location, SceneBase& screen) const;
    void loadComplete();
    void giveUp();
    void endChange();
    void makeCurrent(SceneBase* next, bool hideOld);
    void refreshVisibility();

    Client& client_;
    std::vector<Entry> screens_;
    ChangeOptions options_;
    Node* cover_ = nullptr;
    Job timeout_;
};

}  // namespace kingdoms
