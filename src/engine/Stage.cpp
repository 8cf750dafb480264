/*
 * Drives the frame loop of the display tree: update() turns queued input, network progress and
 * timers into calls on the tree, draw() paints it if it was marked dirty, and rest() waits while
 * it already queues the next input. Widgets tied to an owner are tracked in natives_, and
 * endFrame() takes them away once that owner is gone. While a network call blocks,
 * waitWhileBlocked() stands in for the loop and can paint without running timers or delivering
 * touches and keys.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/BusyIndicator.h"
#include "engine/Painter.h"
#include "engine/SystemAlert.h"
#include "engine/TouchRouter.h"

namespace kingdoms {
namespace {

constexpr Millis kFramesPerSecond = 60;
constexpr Millis kLongestRest = 500;
/// Textures that are off screen but kept for a quick return.
constexpr std::size_t kSpareTextureBytes = std::size_t{40} << 20;
constexpr double kUnitsPerWheelNotch = 30;

/// The start of the next sixtieth of a second.
Millis nextFrameAfter(Millis time) {
    // Rounding up makes the result later than `time`, so a rest ends in a new frame: 0 gives 17,
    // 17 gives 34, 34 gives 50. Rounded down, 16 would give 16 again.
    const Millis frame = time * kFramesPerSecond / 1000 + 1;
    return (frame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

/// Folds a move into the same finger's last input if that is a move too: one "moved" a frame.
bool mergeMove(std::vector<platform::Input>& inputs, const platform::Input& input) {
    const auto* move = std::get_if<platform::PointerInput>(&input);
    if (!move || move->phase != Phase::Moved) return false;
    // Only the finger's latest input counts. If that is a press or a release, the move stays
    // separate, which keeps their order.
    const auto last = std::find_if(inputs.rbegin(), inputs.rend(), [move](const platform::Input& earlier) {
        const auto* pointer = std::get_if<platform::PointerInput>(&earlier);
        return pointer && pointer->id == move->id;
    });
    if (last == inputs.rend()) return false;
    auto& pointer = std::get<platform::PointerInput>(*last);
    if (pointer.phase != Phase::Moved) return false;
    pointer.position = move->position;
    return true;
}

}  // namespace

Stage::Stage(platform::Platform& platform, std::uint64_t seed)
    : platform_(platform),
      scheduler_(*platform.clock),
      random_(seed),
      pictures_(platform.device->info().resources),
      touches_(std::make_unique<TouchRouter>()),
      top_(std::make_unique<Group>(*this)),
      root_(top_->addGroup()),
      windowLayer_(top_->addGroup()),
      nativeLayer_(top_->addGroup()),
      alertLayer_(top_->addGroup()),
      busy_(top_->add<BusyIndicator>()) {
    platform_.network->setWaitHook([this] { waitWhileBlocked(); });
}

Stage::~Stage() {
    // The hook captures this stage, so it goes before anything it uses.
    platform_.network->setWaitHook({});
    // Destructors may still call on the stage, so these go while it is whole.
    while (!graveyard_.empty()) std::exchange(graveyard_, {});
    top_.reset();
}

Transform Stage::toPixels() const {
    const auto [width, height] = platform_.window->canvas().size();
    // The smaller ratio fits the whole content in, and the bands split the rest: 1920 by 1080
    // gives a scale of 3.375 and bands of 150 pixels left and right. The lower limit keeps the
    // transform invertible for a window of no size.
    const double scale = std::max(1e-3, std::min(width / kContentWidth, height / kContentHeight));
    const auto band = [scale](int pixels, double units) {
        return static_cast<int>(std::lround((pixels - units * scale) / 2));
    };
    return {{scale, 0}, {0, scale}, {band(width, kContentWidth), band(height, kContentHeight)}};
}

Rect Stage::visibleArea() const {
    const auto [width, height] = platform_.window->canvas().size();
    return toPixels().inverse().map(Rect{0, 0, width, height});
}

Size Stage::measureText(std::string_view text, const TextStyle& style) const {
    return platform_.text->shape(text, style).size;
}

TextField* Stage::addTextField(const Owner& owner, const Rect& area) {
    auto* field = nativeLayer_->add<TextField>(area.size());
    field->setPosition(area.topLeft());
    natives_.push_back({&owner, field});
    return field;
}

void Stage::setKeyboardFocus(TextField* field) {
    if (field == keyboardFocus_) return;
    // The focus is emptied before the old field reports Ended, so a handler that clears the focus
    // again returns at once instead of ending the field twice.
    if (TextField* previous = std::exchange(keyboardFocus_, nullptr)) previous->setFocused(false);
    if (!field || !field->isShown()) return;
    keyboardFocus_ = field;
    field->setFocused(true);
}

void Stage::focusNextField() {
    std::vector<TextField*> fields;
    for (const Native& native : natives_) {
        auto* field = dynamic_cast<TextField*>(native.node.get());
        if (field && field->isShown()) fields.push_back(field);
    }
    if (fields.empty()) return;
    const auto current = std::ranges::find(fields, keyboardFocus_.get());
    // The last field is at a distance of 1 from the end and an absent focus at 0, so both lead to
    // the first field. With three fields and the second focused, the distance is 2 and the third
    // is next.
    setKeyboardFocus(fields.end() - current > 1 ? *std::next(current) : fields.front());
}

void Stage::showWebView(const Owner& owner, WebOptions options) {
    closeWebView();
    auto* view = nativeLayer_->add<WebView>(std::move(options));
    webView_ = view;
    natives_.push_back({&owner, view});
    view->open();
}

void Stage::setBusy(bool busy) {
    busy_->setOn(busy);
}

bool Stage::isBusy() const {
    return busy_->isOn();
}

void Stage::showSystemAlert(const Owner& owner, const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int)> onChoice) {
    natives_.push_back({&owner, alertLayer_->add<SystemAlert>(title, message, buttons, std::move(onChoice))});
}

void Stage::releaseMemory() {
    pictures_.trim(frameNumber_, 0);
    platform_.window->canvas().reset();
    invalidate();
}

void Stage::run() {
    while (!exitRequested_) {
        update();
        draw();
        rest(nextFrameAfter(scheduler_.now()));
    }
}

/// Waits for the next frame at least, and beyond it for as long as nothing is due.
void Stage::rest(Millis earliest) {
    const Millis latest = scheduler_.now() + kLongestRest;
    // A pending request keeps the loop polling every frame. Otherwise the next timer decides,
    // within limits: in a frame begun at 1000, an overdue timer gives 1017 and no timer gives
    // 1500.
    const Millis due =
        httpPending_ ? earliest : std::clamp(scheduler_.nextDue().value_or(latest), earliest, latest);
    // The limit is read afresh each round, since input brings it forward from `due` to `earliest`:
    // an input at 1200 ends a rest meant to last until 1500.
    for (Millis now = clock().elapsed(); now < (inputs_.empty() ? due : earliest); now = clock().elapsed()) {
        collectInput((inputs_.empty() ? due : earliest) - now);
    }
}

void Stage::collectInput(Millis timeout) {
    // Only the first call may wait. The later ones pass 0 and just drain the queue.
    while (auto input = platform_.window->nextInput(std::exchange(timeout, 0))) {
        if (!mergeMove(inputs_, *input)) inputs_.push_back(std::move(*input));
    }
}

void Stage::update() {
    scheduler_.beginFrame();
    collectInput(0);
    // The queue is moved out first, because a handler that blocks on the network refills inputs_
    // through waitWhileBlocked(), which would invalidate this loop.
    for (const platform::Input& input : std::exchange(inputs_, {})) {
        std::visit([this](const auto& each) { handle(each); }, input);
    }
    platform_.device->poll();
    scheduler_.run();
    httpPending_ = platform_.network->poll();
    endFrame();
}

void Stage::endFrame() {
    for (const Native& native : natives_) {
        if (!native.owner) removeNode(native.node);
    }
    std::erase_if(natives_, [](const Native& native) { return !native.node; });

    // Comes after the removals, so a field hidden during this frame gives up the keyboard in the
    // same frame. A field that no longer exists reads as null and closes it below.
    if (keyboardFocus_ && !keyboardFocus_->isShown()) setKeyboardFocus(nullptr);
    if (const bool wanted = keyboardFocus_; std::exchange(keyboardOpen_, wanted) != wanted) {
        std::optional<platform::PixelRect> area;
        if (wanted) {
            const Rect field = toPixels().map(keyboardFocus_->contentBounds());
            area = {static_cast<int>(field.x), static_cast<int>(field.y), static_cast<int>(field.width),
                    static_cast<int>(field.height)};
        }
        platform_.window->setTextInput(area);
    }

    // What is destroyed may hand in more.
    while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void Stage::draw() {
    // The order matters: while suspended, the dirty flag is left set, so the change is still drawn
    // later. It is cleared before painting, so an invalidate() during the painting asks for
    // another frame.
    if (suspended_ || !std::exchange(dirty_, false)) return;
    platform::Canvas& canvas = platform_.window->canvas();
    ++frameNumber_;
    // Painting starts over until a pass meets no unloaded picture, so only the calls of a complete
    // pass are shown.
    while (true) {
        drawCalls_.clear();
        std::vector<Picture*> unloaded;
        Painter(canvas, drawCalls_, unloaded, toPixels(), frameNumber_).drawChild(*top_);
        if (unloaded.empty()) break;
        Picture::load(std::move(unloaded), canvas);
    }
    canvas.show(drawCalls_);
    pictures_.trim(frameNumber_, kSpareTextureBytes);
}

/// Keeps the window answering, and the indicator turning, without running any of the game.
void Stage::waitWhileBlocked() {
    // What the caller starts afterwards counts from the end of the wait, not from the frame's start.
    scheduler_.beginFrame();
    // Input queued before the wait is left alone; only what arrives from here on is filtered.
    // collectInput() may merge a move into an older entry but removes none, so the index holds.
    const auto known = std::ssize(inputs_);
    collectInput(0);
    // Presses and keys meant for a frozen picture would surprise the player once it thaws.
    const auto stale =
        std::remove_if(inputs_.begin() + known, inputs_.end(), [](const platform::Input& input) {
            // Moves and releases stay, so a finger that was down before the wait can still be
            // lifted.
            const auto* pointer = std::get_if<platform::PointerInput>(&input);
            return pointer ? pointer->phase == Phase::Began
                           : !std::holds_alternative<platform::Notice>(input);
        });
    inputs_.erase(stale, inputs_.end());
    const bool exposed = std::any_of(
        inputs_.begin() + known, inputs_.end(),
        [](const platform::Input& input) { return std::holds_alternative<platform::Notice>(input); });
    // The notices themselves stay queued for the next update(); here they only cause a repaint.
    if (exposed) handle(platform::Notice::Redraw);

    busy_->turn();
    if (busy_->isVisible() || exposed) draw();
}

void Stage::handle(const platform::PointerInput& input) {
    touches_->deliver(*top_, input.phase, input.id, toPixels().inverse().map(input.position),
                      scheduler_.now());
}

void Stage::handle(const platform::WheelInput& input) {
    if (webView_ && webView_->contentBounds().contains(toPixels().inverse().map(input.position))) {
        webView_->scrollBy(-input.notches * kUnitsPerWheelNotch);
    }
}

void Stage::handle(const platform::KeyInput& input) {
    // An open alert holds back every key, Back and Tab included.
    if (alertLayer_->childCount() > 0) return;
    if (input.key == platform::Key::Tab) {
        focusNextField();
    } else if (input.key == platform::Key::Back) {
        // With a field focused, Back only closes the keyboard; listeners on the bus hear of the
        // next press.
        keyboardFocus_ ? setKeyboardFocus(nullptr) : bus_.dispatch(events::kBackKey);
    } else if (keyboardFocus_) {
        keyboardFocus_->handle(input);
    }
}

void Stage::handle(const platform::TextInput& input) {
    if (keyboardFocus_) keyboardFocus_->handle(input);
}

void Stage::handle(platform::Notice notice) {
    switch (notice) {
        case platform::Notice::Quit: requestExit(); break;
        case platform::Notice::LowMemory: bus_.dispatch(events::kMemoryWarning); break;
        case platform::Notice::Suspend:
            // A repeated Suspend stops here, so listeners hear of each suspension once.
            if (std::exchange(suspended_, true)) break;
            touches_->cancelAll(*top_, scheduler_.now());
            bus_.dispatch(events::kSuspend);
            break;
        case platform::Notice::Resume:
            // A Resume without a Suspend before it tells listeners nothing, but still resets the
            // canvas and redraws.
            if (std::exchange(suspended_, false)) bus_.dispatch(events::kResume);
            [[fallthrough]];
        case platform::Notice::Redraw:
            platform_.window->canvas().reset();
            invalidate();
            break;
    }
}

}  // namespace kingdoms
