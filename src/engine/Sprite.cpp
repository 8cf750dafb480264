/*
 * Plays runs of a sheet's frames with one single-shot timer per change. played_ counts the changes
 * since startTime_, and both the next due time and the frame on show are worked out from the two.
 * scheduleStep() sets the timer, and step() advances the count and schedules again until the last
 * pass is over.
 */
#include "engine/Sprite.h"

#include "engine/Stage.h"

namespace kingdoms {

Sprite::Sprite(Stage& stage, std::shared_ptr<const Sheet> sheet)
    : Image(stage, sheet->picture), sheet_(std::move(sheet)), sequence_{.count = std::max(1, frameCount())} {
    // Until another sequence is prepared, play() runs through the whole sheet without end.
    setCurrentFrame(1);
}

void Sprite::setCurrentFrame(int frame) {
    frame_ = frame;
    setSource(frame >= 1 && frame <= frameCount() ? sheet_->frames[frame - 1] : Rect{});
}

void Sprite::prepare(std::string_view name) {
    if (const auto found = sequences_.find(name); found != sequences_.end()) rewind(found->second);
}

void Sprite::rewind(const Sequence& sequence) {
    pause();
    sequence_ = sequence;
    // Count and time are both divided by later, so neither may be 0.
    sequence_.count = std::max(1, sequence_.count);
    sequence_.time = std::max<Millis>(1, sequence_.time);
    played_ = 0;
    setCurrentFrame(sequence_.start);
}

void Sprite::play(const Sequence& sequence) {
    rewind(sequence);
    play();
}

void Sprite::play() {
    if (isPlaying()) return;
    if (sequence_.loops > 0 && played_ >= std::int64_t{sequence_.loops} * sequence_.count) rewind(sequence_);
    // Puts the start back by what was already played. With 4 frames in 1000 ms, 2 of them played
    // and the time at 5000, the start is 4500 and the next change is due at 5250.
    startTime_ = stage().scheduler().now() - played_ * sequence_.time / sequence_.count;
    scheduleStep();
}

// A timer for each change of frame, rather than a frame callback, lets the engine rest in between.
void Sprite::scheduleStep() {
    // Counting from the start keeps rounding from adding up: 3 frames in 1000 ms change at 333,
    // 666 and 1000.
    const Millis due = startTime_ + (played_ + 1) * sequence_.time / sequence_.count;
    playback_ = after(due - stage().scheduler().now(), [this] { step(); });
}

void Sprite::step() {
    // Frames that came and went unseen are skipped, but never the last of a pass, which listeners wait for.
    const std::int64_t byTheClock =
        (stage().scheduler().now() - startTime_) * sequence_.count / sequence_.time;
    // With 4 frames and played_ at 5, the next is 6 and the pass ends at 7.
    const std::int64_t lastOfPass = ((played_ + 1) / sequence_.count + 1) * sequence_.count - 1;
    const std::int64_t next = played_ + 1;
    if (sequence_.loops > 0 && next >= std::int64_t{sequence_.loops} * sequence_.count) {
        played_ = next;
        // The copy keeps the action in memory should it set another one. No timer is pending now,
        // so it may also call play(), which starts over.
        if (const Action action = onEnd_) action();
        return;
    }
    played_ = std::clamp(byTheClock, next, lastOfPass);
    // More than a whole pass behind, the start is moved up, so that the missed passes are not
    // rushed through.
    if (byTheClock > lastOfPass + sequence_.count) {
        startTime_ = stage().scheduler().now() - played_ * sequence_.time / sequence_.count;
    }
    setCurrentFrame(sequence_.start + static_cast<int>(played_ % sequence_.count));
    // Scheduled before the listener is called, so that a pause() in there cancels this timer.
    scheduleStep();
    if (const Action action = onFrame_) action();
}

}  // namespace kingdoms
