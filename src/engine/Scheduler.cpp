/*
 * Keeps timers and frame callbacks as shared states in two lists, which own them, while a Job
 * holds only a weak reference. A null owner is the one sign that a job is over, whether it was
 * cancelled, ran out or lost its owner. beginFrame() sets the time that run() then works with.
 * Ended jobs stay listed until run() has finished both passes.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace kingdoms {

struct Job::State {
    /// Null once the job is over.
    Weak<const Owner> owner;
    /// Returns whether to go on.
    std::function<bool(Millis)> work;
    // For a frame callback this is the earliest time to start and never moves; the two fields
    // below serve timers only.
    Millis due = 0;
    Millis period = 0;
    int timesLeft = Scheduler::kEndless;
};

void Job::cancel() const {
    if (const auto state = state_.lock()) state->owner = nullptr;
}

bool Job::isActive() const {
    const auto state = state_.lock();
    return state && state->owner;
}

Job Scheduler::add(std::vector<std::shared_ptr<Job::State>>& list, Job::State state) {
    return Job(list.emplace_back(std::make_shared<Job::State>(std::move(state))));
}

Job Scheduler::every(const Owner& owner, Millis period, Action action, int times) {
    constexpr Millis kNever = Millis{1} << 50;
    // The upper bound keeps now_ + period from overflowing, and a negative period becomes 0, which
    // means once per run().
    period = std::clamp<Millis>(period, 0, kNever);
    auto work = [action = std::move(action)](Millis /*now*/) {
        if (action) action();
        return true;
    };
    return add(timers_, {&owner, std::move(work), now_ + period, period, times});
}

Job Scheduler::everyFrame(const Owner& owner, std::function<bool(Millis)> step, Millis delay) {
    return add(frameSteps_, {&owner, std::move(step), now_ + delay});
}

void Scheduler::run() {
    runTimers();
    runFrameSteps();
    const auto isOver = [](const auto& job) { return !job->owner; };
    std::erase_if(timers_, isOver);
    std::erase_if(frameSteps_, isOver);
}

void Scheduler::runTimers() {
    // Running from a copy lets an action add timers without upsetting the loop; those wait for the
    // next run().
    std::vector<std::shared_ptr<Job::State>> due;
    for (const auto& timer : timers_) {
        if (timer->due <= now_) due.push_back(timer);
    }
    std::ranges::stable_sort(due, {}, [](const auto& timer) { return timer->due; });
    for (const auto& timer : due) {
        // An action that ran earlier in this loop may have ended this timer.
        if (!timer->owner) continue;
        // A timer keeps its beat, but does not make up for the beats that a stall cost it.
        timer->due += timer->period;
        // With a period of 100, a timer due at 1000 moves to 1100 if run at 1050, but to 1450 if
        // run at 1350.
        if (timer->due <= now_) timer->due = now_ + timer->period;
        // The count is settled before the work runs, so during its last call a timer is already
        // inactive.
        if (timer->timesLeft != kEndless && --timer->timesLeft <= 0) timer->owner = nullptr;
        timer->work(now_);
    }
}

void Scheduler::runFrameSteps() {
    for (const auto snapshot = frameSteps_; const auto& step : snapshot) {
        if (step->owner && step->due <= now_ && !step->work(now_)) step->owner = nullptr;
    }
}

// Jobs that ended since the last run() still count here until the next one erases them.
std::optional<Millis> Scheduler::nextDue() const {
    std::optional<Millis> next;
    for (const auto* jobs : {&timers_, &frameSteps_}) {
        for (const auto& job : *jobs) next = std::min(job->due, next.value_or(job->due));
    }
    return next;
}

}  // namespace kingdoms
