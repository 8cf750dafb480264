/*
 * Ties timers, event handlers, native text fields and value bindings to the life of one screen.
 * The `Owner` base is handed to the scheduler and the bus with each registration, and native
 * fields gather in one group that is shown, hidden and removed as a whole. The destruction order
 * lives in end(): listeners go first, then the native fields, then the subclass hook, and the
 * drawn group last.
 */
#include "runtime/SceneBase.h"

#include <algorithm>

#include "base/log.h"

namespace kingdoms {

SceneBase::SceneBase(Client& of) : Services(of), ui(stage.root()->addGroup()) {
    ui->setVisible(false);
    Image* background =
        ui->addImage("image/dialog/dialogBg.jpg", {.x = kContentCenter.x, .y = kContentCenter.y});
    background->swallowTouches();
    background->onTap([this](const TouchEvent&) {
        if (hasInput()) stage.setKeyboardFocus(nullptr);
        return true;
    });
}

Job SceneBase::after(Millis delay, Action action) {
    return stage.scheduler().after(*this, delay, std::move(action));
}

Job SceneBase::every(Millis period, Action action, int times) {
    return stage.scheduler().every(*this, period, std::move(action), times);
}

void SceneBase::listen(std::string_view name, EventBus::Handler handler) {
    stage.bus().listen(name, *this, std::move(handler));
}

void SceneBase::stopListening(std::string_view name) {
    completeListener_.emplace(name);
    stage.bus().unlisten(name, *this);
}

void SceneBase::act(int op, const Value& params, Action onDone) {
    const auto answered = [this, onDone = std::move(onDone)](const ReplyEvent& event) {
        // Unlistening comes before `onDone`, which may send the same request again; done
        // afterwards, it would drop the new registration, as both share name and owner.
        stopListening(event);
        if (!exception.throw_(event) && onDone) onDone();
    };
    model.get(op, this, answered, params);
}

void SceneBase::watchNativeObject(TextField* field) {
    if (!field || !field->isDisplayed()) return;
    // A screen that has already ended would not remove the field later, so the field goes at once.
    if (!isAlive()) return field->removeSelf();
    if (!nativeGroup_) {
        // The group is made with the first field, beside it on the same parent, and takes over
        // whatever hidden state was set before it existed.
        nativeGroup_ = field->parent()->addGroup();
        nativeGroup_->setVisible(!nativeObjectsHided_);
    }
    nativeGroup_->insert(field);
    nativeObjects_.emplace_back(field);
}

std::vector<TextField*> SceneBase::nativeObjects() const {
    std::vector<TextField*> fields(nativeObjects_.begin(), nativeObjects_.end());
    // The weak references of fields that are gone read as null and are dropped here, so callers
    // get only living fields.
    std::erase(fields, nullptr);
    return fields;
}

void SceneBase::setNativeObjectsHided(bool hidden) {
    nativeObjectsHided_ = hidden;
    if (!nativeGroup_) return;
    nativeGroup_->setVisible(!hidden);
    const TextField* focus = stage.keyboardFocus();
    // Focus is given up only if the focused field sits in this screen's group; a field elsewhere
    // keeps the keyboard.
    if (hidden && focus && focus->parent() == nativeGroup_.get()) stage.setKeyboardFocus(nullptr);
}

void SceneBase::bindObject(std::string name, const Owner& widget, std::function<void(const Value&)> setText) {
    bindings_.push_back({std::move(name), widget.guard(std::move(setText))});
}

void SceneBase::setValue(const Value& values) {
    // A copy: a countdown that is set may complete and bind another widget.
    for (const Binding& binding : std::vector(bindings_)) {
        // A name missing from `values` leaves its widgets as they are.
        if (const Value value = values[binding.name]; value.isPresent()) binding.setText(value);
    }
}

void SceneBase::centerPosition(double x, double y) {
    targetX = x;
    targetY = y;
}

void SceneBase::removeSelf() {
    log::info("please overwirte removeSelf function");
}

bool SceneBase::isWaiting() const {
    return std::ranges::any_of(listenerObject_, [](const auto& entry) { return !entry.second; });
}

void SceneBase::cleanListeners() {
    for (const auto& entry : listenerObject_) stage.bus().unlisten(events::reply(entry.first), *this);
    listenerObject_.clear();
    completeListener_.clear();
}

void SceneBase::end() {
    cleanListeners();
    // Hiding comes before removal because it also releases the keyboard focus, which needs the
    // group to be still there.
    setNativeObjectsHided(true);
    removeNode(nativeGroup_);
    // The hook runs before retire() and before `ui` is removed, so a subclass can still use both.
    if (ui->isDisplayed()) removeSelf();
    retire();
    ui->removeSelf();
}

}  // namespace kingdoms
