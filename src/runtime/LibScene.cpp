/*
 * Moves screens through a set of roles and keeps the display in step with them. A new screen
 * enters `screens_` as Made; changeInterface() turns it Incoming behind a cover that blocks
 * touches, and then either the load-complete event leads to makeCurrent() or the timeout leads to
 * giveUp(). Both paths meet in endChange(), which takes down the cover, the timer and the handler
 * and releases Skipped screens. A removed screen's own clean-up may call back in here, so roles
 * are settled first and the list is searched anew after each removal.
 */
#include "runtime/LibScene.h"

#include <algorithm>

#include "base/log.h"
#include "runtime/DBHelper.h"
#include "runtime/I18n.h"
#include "runtime/SceneBase.h"

namespace kingdoms {

LibScene::LibScene(Client& client) : client_(client) {}

LibScene::~LibScene() = default;

void LibScene::adopt(std::shared_ptr<SceneBase> screen) {
    screens_.push_back({std::move(screen)});
    // A screen that has been given no other role by the time this job runs is released. Stranded
    // is included because connectionLost() may have turned a Made screen into that in the
    // meantime.
    client_.stage.scheduler().after(*this, 1, [this] {
        removeAll(Role::Made);
        removeAll(Role::Stranded);
    });
}

void LibScene::changeInterface(SceneBase* old, SceneBase* next, const ChangeOptions& options) {
    Entry* entry = entryOf(next);
    // A skipped screen has already moved on to another, from within its own init.
    if (!entry || entry->role == Role::Skipped) return;
    // Read before the role is overwritten below. A stranded screen that still waits lost its
    // requests with the connection, so its change is given up at once instead of after the fifteen
    // seconds of `kPatience`.
    const bool stranded = entry->role == Role::Stranded && next->isWaiting();
    const bool returning = entry->role == Role::Current;

    // A replaced incoming screen can never be shown; kept, its timers and handlers would go on acting for a
    // screen that nobody sees. It goes when this change ends.
    for (Entry& other : screens_) {
        const bool neverShown = other.role == Role::Made || other.role == Role::Stranded;
        if (other.role == Role::Incoming || (neverShown && other.screen.get() == old))
            other.role = Role::Skipped;
    }
    // A change to the screen already on show only cancels whatever was pending.
    if (returning) return endChange();
    // This also restores `next` where the loop has just marked it Skipped, as happens when it was
    // Incoming already.
    entry->role = Role::Incoming;
    options_ = options;

    if (!cover_) createCover();
    cover_->setVisible(true);
    cover_->toFront();
    saveView(options.location);
    restoreView(options.location, *next);
    refreshVisibility();

    // The handler has to be in place before the dispatch below, which is what shows a screen that
    // waits for nothing.
    client_.stage.bus().listen(events::kLoadComplete, *this, [this](const Event&) { loadComplete(); });
    // The timer of a replaced change would otherwise cut this one short.
    timeout_.cancel();
    timeout_ = client_.stage.scheduler().after(*this, kPatience, [this] { giveUp(); });
    if (stranded) {
        giveUp();
    } else if (!next->isWaiting()) {
        client_.stage.bus().dispatch(events::kLoadComplete);
    }
}

void LibScene::replaceInterface(SceneBase* next) {
    if (entryOf(next)) makeCurrent(next, false);
}

void LibScene::overlay(SceneBase* screen) {
    Entry* entry = entryOf(screen);
    if (!entry || entry->role == Role::Current) return;
    entry->role = Role::Overlay;
    screen->ui->toFront();
    // The overlay has just come to the front, so the cover goes back above it to keep blocking
    // touches until the change ends.
    if (isChanging()) cover_->toFront();
    refreshVisibility();
}

void LibScene::removeOverlays() {
    removeAll(Role::Overlay);
}

void LibScene::removeInterface(SceneBase* screen) {
    const Entry* found = entryOf(screen);
    if (!found) return;
    // The erase invalidates `found`, while this copy keeps the screen alive through end(). The
    // screen is off the list by then, so a call from end() that passes it back in here does
    // nothing.
    const Entry entry = *found;
    std::erase_if(screens_, [screen](const Entry& other) { return other.screen.get() == screen; });
    client_.stage.destroyLater(entry.screen);
    screen->end();

    if (entry.role == Role::Current) removeOverlays();
    // With the incoming screen gone there is nothing left to wait for. giveUp() relies on this to
    // end its change.
    if (entry.role == Role::Incoming) endChange();
    refreshVisibility();
}

SceneBase* LibScene::newInterface() const {
    return withRole(Role::Current);
}

SceneBase* LibScene::lastInterface() const {
    return withRole(Role::Hidden);
}

SceneBase* LibScene::frontInterface() const {
    SceneBase* top = withRole(Role::Overlay);
    return top ? top : newInterface();
}

bool LibScene::isChanging() const {
    return withRole(Role::Incoming) != nullptr;
}

void LibScene::hideNativeObjects() {
    SceneBase* screen = frontInterface();
    if (!screen) return;
    const std::vector<TextField*> fields = screen->nativeObjects();
    // One flag, not a count: a window over fields that are hidden already leaves them to the first.
    if (fields.empty() || screen->hiddenByWindow_ || !fields.front()->isVisible()) return;
    // refreshVisibility() reads this flag, so the fields stay hidden through later refreshes until
    // showNativeObjects() clears it.
    screen->hiddenByWindow_ = true;
    refreshVisibility();
}

void LibScene::showNativeObjects() {
    SceneBase* screen = frontInterface();
    if (!screen || !screen->hasInput() || !screen->hiddenByWindow_) return;
    screen->hiddenByWindow_ = false;
    refreshVisibility();
}

bool LibScene::markArrived(int replyNumber) {
    // Every screen, not only the incoming one: a hidden screen that asks while hidden is returned to at once,
    // where an entry left unmarked would keep the way back waiting for good.
    for (const Entry& entry : screens_) entry.screen->listenerObject_[replyNumber] = true;
    // During a change the incoming screen decides, otherwise the current one. With neither,
    // nothing is awaited and the answer is true.
    const SceneBase* newest = isChanging() ? withRole(Role::Incoming) : newInterface();
    return !newest || !newest->isWaiting();
}

// LibSocket calls this before it connects again, so that replies asked for on the old connection
// are written off first. An entry left waiting in a hidden screen would hold up the return to it.
void LibScene::connectionLost() {
    for (Entry& entry : screens_) {
        if (entry.role == Role::Made) entry.role = Role::Stranded;
        if (entry.role == Role::Hidden) entry.screen->listenerObject_.clear();
    }
    if (isChanging()) giveUp();
}

LibScene::Entry* LibScene::entryOf(const SceneBase* screen) {
    const auto found =
        std::ranges::find(screens_, screen, [](const Entry& entry) { return entry.screen.get(); });
    return found == screens_.end() ? nullptr : &*found;
}

SceneBase* LibScene::withRole(Role role) const {
    // Searched from the back, so among several screens with the same role the one made last is
    // found.
    const auto found = std::ranges::find(screens_.rbegin(), screens_.rend(), role, &Entry::role);
    return found == screens_.rend() ? nullptr : found->screen.get();
}

// Looks the role up afresh on each pass, because removing one screen may take others along or run
// code that changes the list.
void LibScene::removeAll(Role role) {
    while (SceneBase* screen = withRole(role)) removeInterface(screen);
}

void LibScene::createCover() {
    cover_ = client_.stage.root()->addRect(Stage::kEverywhere, {});
    cover_->swallowTouches();
}

void LibScene::saveView(const Location& location) const {
    if (!location.sourceView || !location.sourceX || !location.sourceY) return;
    client_.dbHelper.add(DBHelper::TABLE_VIEW, {{"id", location.sourceView},
                                                {"uid", client_.model.getUser()["id"]},
                                                {"x", location.sourceX},
                                                {"y", location.sourceY},
                                                {"viewIndex", location.viewIndex}});
}

void LibScene::restoreView(const Location& location, SceneBase& screen) const {
    const Value userId = client_.model.getUser()["id"];
    if (!location.targetView || userId.isAbsent()) return;
    const Value row =
        client_.dbHelper.fetchTable(DBHelper::TABLE_VIEW, {{"id", location.targetView}, {"uid", userId}});
    // Without a saved row the screen keeps the position it already has.
    if (row.isAbsent()) return;
    screen.viewIndex = row["viewIndex"].toInt();
    screen.centerPosition(row["x"].asNumber(), row["y"].asNumber());
}

void LibScene::loadComplete() {
    if (SceneBase* next = withRole(Role::Incoming)) makeCurrent(next, options_.hidden);
}

void LibScene::giveUp() {
    log::warning("screen change given up: its replies did not come");
    // This also runs endChange() through removeInterface(), so the cover is hidden before the
    // alert opens. A current screen has kept its role and stays on show.
    removeAll(Role::Incoming);
    client_.stage.setBusy(false);
    client_.navigator.newAlert(client_.i18n._("sys_network_data_lose"));
}

void LibScene::endChange() {
    timeout_.cancel();
    client_.stage.bus().unlisten(events::kLoadComplete, *this);
    if (cover_) cover_->setVisible(false);
    // Comes last because a removed screen's end() may start another change, whose timer, handler
    // and cover the lines above would take down.
    removeAll(Role::Skipped);
}

void LibScene::makeCurrent(SceneBase* next, bool hideOld) {
    // Every role is settled before any screen's own clean-up gets to run.
    for (Entry& entry : screens_) {
        if (entry.screen.get() == next) {
            entry.role = Role::Current;
        } else if (entry.role == Role::Current && hideOld) {
            entry.role = Role::Hidden;
            entry.screen->listenerObject_.clear();
        } else if (entry.role != Role::Made && entry.role != Role::Stranded) {
            // With A current, O over it, H hidden and B as `next`, `hideOld` makes A Hidden and
            // skips O and H; without it A is skipped too. So at most one screen is Hidden after a
            // change. Made and Stranded screens are left to the job set in adopt().
            entry.role = Role::Skipped;
        }
    }
    endChange();
    refreshVisibility();
    next->shown();
}

void LibScene::refreshVisibility() {
    const SceneBase* front = frontInterface();
    // A copy: a field that loses the keyboard calls its screen back.
    for (const Entry& entry : std::vector(screens_)) {
        // A callback from an earlier pass may have removed this screen, which the copied list
        // still holds.
        if (!entry.screen->isAlive()) continue;
        entry.screen->ui->setVisible(entry.role == Role::Current || entry.role == Role::Overlay);
        // Fields float over the whole display: those of a screen not in front would cover the one that is.
        entry.screen->setNativeObjectsHided(entry.screen.get() != front || entry.screen->hiddenByWindow_);
    }
}

}  // namespace kingdoms
