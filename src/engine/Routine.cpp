/*
 * Runs coroutines as tasks that wait for time, for the next frame or for another task. A task's
 * leaf is its innermost frame: awaiting a child moves it down, and the child's end moves it back
 * to the parent. A wait stores its condition in the task, and resumeDue() resumes the leaf once
 * that condition holds. Stopping only marks a task; its frames go when the list is next collected
 * or the scheduler ends.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace engine {

// --- Routine -------------------------------------------------------------------------

Routine::Routine(Routine&& other) noexcept
    : handle_(std::exchange(other.handle_, {})), owned_(other.owned_) {}

// The old frame is destroyed only if this object still owns it. The source is left without a
// handle, so its destructor does nothing.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_ && owned_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
        owned_ = other.owned_;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_ && owned_)
        handle_.destroy();
}

// The handle is kept after ownership is given up, because await_resume() needs it to destroy the
// finished child.
Routine::Handle Routine::release() noexcept {
    owned_ = false;
    return handle_;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    // The chain's task owns the child's frame from now on, so that stopping the chain
    // can destroy it from the inside out.
    RoutineTask* task = parent.promise().task;
    Handle child = release();
    child.promise().task = task;
    child.promise().continuation = parent;
    task->leaf = child;
    // Returning the handle runs the child at once in place of the parent, up to its own first
    // wait.
    return child;
}

void Routine::await_resume() noexcept {
    // The child ran to its end; its frame waits at its final suspension.
    if (handle_)
        handle_.destroy();
    handle_ = {};
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // Without this, a parent that ends with no further wait would leave the leaf on the
        // child's frame, which await_resume() has already destroyed.
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    // The root stays suspended at its end until collect() destroys its frame.
    p.task->done = true;
    return std::noop_coroutine();
}

// After this the routine still reaches its final suspension, so a parent awaiting a failed child
// goes on as if the child had returned normally.
void Routine::promise_type::unhandled_exception() {
    // No exception leaves the engine: the routine ends and says why.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        logLine(std::string("a timed routine ended with an error: ") + e.what());
    } catch (...) {
        logLine("a timed routine ended with an unknown error");
    }
}

// --- Waits ---------------------------------------------------------------------------

bool RoutineHandle::finished() const {
    // The task is held weakly, so one that the scheduler has already dropped counts as finished.
    auto task = task_.lock();
    return !task || task->done || task->stopped;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* task = h.promise().task;
    task->leaf = h;
    // The deadline counts from the scheduler's current time: 1.5 seconds begun at 10 fall due at
    // 11.5.
    task->wait = RoutineWait{RoutineWait::Kind::Seconds,
                             task->scheduler->now() + duration,
                             task->scheduler->frame(),
                             {},
                             {}};
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* task = h.promise().task;
    task->leaf = h;
    // The source position lets pollsAgain() tell a loop back at this wait from progress to another
    // one.
    task->wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, task->scheduler->frame(), {}, site};
}

void WaitForTask::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* task = h.promise().task;
    task->leaf = h;
    task->wait = RoutineWait{RoutineWait::Kind::Task, 0, task->scheduler->frame(), other.task_, {}};
}

// --- Scheduler -----------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_)
        destroyChain(*task);
}

RoutineHandle RoutineScheduler::start(Behaviour* owner, Routine routine) {
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->owner = owner;
    task->root = routine.release();
    // An empty routine yields a handle that is already finished, and its task never enters the
    // list.
    if (!task->root) {
        task->done = true;
        return RoutineHandle(task);
    }
    // Must be set before the first resume, since waits and child awaits read the task from the
    // promise.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    tasks_.push_back(task);
    activity_ = true;
    // Like any started routine, it runs at once up to its first wait.
    task->wait = {};
    task->leaf.resume();
    return RoutineHandle(task);
}

void RoutineScheduler::stopAll(const Behaviour* owner) {
    for (auto& task : tasks_) {
        if (task->owner == owner && !task->stopped) {
            // The caller may be one of these routines, so its frames cannot be destroyed here
            // while it runs.
            task->stopped = true;
            activity_ = true;
        }
    }
}

bool RoutineScheduler::isDue(const RoutineTask& task) const {
    if (task.done || task.stopped)
        return false;
    const RoutineWait& w = task.wait;
    if (w.suspendedFrame >= frame_)
        return false;  // never on the frame that began the wait
    switch (w.kind) {
        case RoutineWait::Kind::Seconds:
            return now_ + TimeEpsilon >= w.deadline;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Task: {
            auto other = w.other.lock();
            return !other || other->done || other->stopped;
        }
        case RoutineWait::Kind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::resumeDue() {
    collect();
    // Routines started while this runs have already run up to their first wait.
    const std::size_t count = tasks_.size();
    // Goes by index, because a resumed routine may start others and make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineTask> task = tasks_[i];  // keeps it alive while it runs
        if (!isDue(*task))
            continue;
        // These are copied first, because the resume can replace both the wait and the leaf.
        const bool wasPolling = task->wait.kind == RoutineWait::Kind::NextFrame;
        const std::source_location site = task->wait.site;
        const Routine::Handle leaf = task->leaf;
        task->wait = {};
        task->leaf.resume();
        // A loop that comes back to the same next-frame wait does not count as activity. Any other
        // resume does, such as one after a wait in seconds.
        if (!wasPolling || !pollsAgain(*task, leaf, site))
            activity_ = true;
    }
    collect();
}

bool RoutineScheduler::pollsAgain(const RoutineTask& task, Routine::Handle leaf,
                                  const std::source_location& site) {
    // The same frame of the routine back at the same wait.
    const RoutineWait& w = task.wait;
    return !task.done && !task.stopped && task.leaf == leaf &&
           w.kind == RoutineWait::Kind::NextFrame && w.site.line() == site.line() &&
           w.site.column() == site.column() && w.site.file_name() == site.file_name();
}

// Tasks waiting for the next frame are left out, so polling alone gives no deadline. Waits due at
// 4 and 7 give 4.
std::optional<Seconds> RoutineScheduler::nextDeadline() const {
    std::optional<Seconds> earliest;
    for (const auto& task : tasks_) {
        if (task->done || task->stopped)
            continue;
        const RoutineWait& w = task->wait;
        Seconds due = 0;
        if (w.kind == RoutineWait::Kind::Seconds) {
            due = w.deadline;
        } else if (w.kind == RoutineWait::Kind::Task && RoutineHandle(w.other).finished()) {
            due = now_;  // the other one has ended: on the next frame
        } else {
            continue;
        }
        if (!earliest || due < *earliest)
            earliest = due;
    }
    return earliest;
}

void RoutineScheduler::collect() {
    std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& task) {
        if (!task->done && !task->stopped)
            return false;
        destroyChain(*task);
        return true;
    });
}

void RoutineScheduler::destroyChain(RoutineTask& task) {
    // From the innermost frame out: each frame's awaited child no longer owns its frame.
    Routine::Handle h = task.leaf;
    while (h) {
        // Read before the destroy, since the promise lives inside the frame.
        Routine::Handle parent = h.promise().continuation;
        h.destroy();
        h = parent;
    }
    // With the handles cleared, a second call finds nothing to destroy.
    task.leaf = {};
    task.root = {};
}

// Ended tasks can stay in the list until the next collect(), so its size alone could count too
// many.
std::size_t RoutineScheduler::activeCount() const {
    std::size_t n = 0;
    for (const auto& task : tasks_)
        n += (!task->done && !task->stopped) ? 1 : 0;
    return n;
}

}  // namespace engine
