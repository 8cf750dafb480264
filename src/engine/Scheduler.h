#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Clock.h"
#include "base/Owner.h"

namespace kingdoms {

using Action = std::function<void()>;

/// A handle on a timer, a frame callback or a tween. The work ends with its owner anyway, so keep
/// the handle only to end it sooner. Dropping or overwriting a handle cancels nothing.
class Job {
public:
    Job() = default;

    void cancel() const;
    bool isActive() const;

private:
    friend class Scheduler;
    struct State;

    explicit Job(const std::shared_ptr<State>& state) : state_(state) {}

    std::weak_ptr<State> state_;
};

/// Timers and the 60 Hz frame event.
class Scheduler {
public:
    static constexpr int kEndless = 0;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// The time of the current frame, which touch events share.
    Millis now() const { return now_; }

    Job after(const Owner& owner, Millis delay, Action action) {
        return every(owner, delay, std::move(action), 1);
    }
    Job every(const Owner& owner, Millis period, Action action, int times = kEndless);
    /// Calls `step` with the time on every frame, from `delay` on, until it returns false.
    Job everyFrame(const Owner& owner, std::function<bool(Millis now)> step, Millis delay = 0);

    /// Reads the clock; call at the start of a frame, and while a call blocks.
    void beginFrame() { now_ = clock_.elapsed(); }
    /// Runs the timers that are due, earliest first, then the frame callbacks.
    void run();
    /// When there is work next; the past while frame callbacks run, nothing when there is none.
    std::optional<Millis> nextDue() const;

private:
    Job add(std::vector<std::shared_ptr<Job::State>>& list, Job::State state);
    void runTimers();
    void runFrameSteps();

    const Clock& clock_;
    Millis now_ = clock_.elapsed();
    std::vector<std::shared_ptr<Job::State>> timers_;
    std::vector<std::shared_ptr<Job::State>> frameSteps_;
};

}  // namespace kingdoms
