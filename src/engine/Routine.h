// Timed routines: C++20 coroutines that read like the numbered steps of a rule.
//
//     Routine GameManager::playerTurn() {
//         co_await seconds(0.7);      // resumes on the first frame at or after the deadline
//         co_await nextFrame();       // resumes on the next frame
//         co_await cardInit.checkFloorCard(card, 2);   // runs another routine to its end
//         startRoutine(other());      // starts one without waiting for it
//     }
//
// A routine is owned by the component that started it (Behaviour::startRoutine) and ends
// with that component's object. Stopping routines only marks them; the scheduler
// destroys their frames at a point where none of them is running.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/CoroutineSupport.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
struct RoutineTask;

/// The return type of a timed routine. Created suspended; it runs once it is started
/// by a component or awaited by a running routine.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;  // the chain this frame belongs to, set when it starts
        Handle continuation;          // the routine waiting for this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine from a routine runs it at once, as part of the same chain.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept;

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle release() noexcept;

    Handle handle_;
    bool owned_ = true;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Task };
    Kind kind = Kind::None;
    Seconds deadline = 0;
    std::uint64_t suspendedFrame = 0;
    std::weak_ptr<RoutineTask> other;
    std::source_location site;  // where a routine waits for the next frame
};

/// One started routine with every routine it is waiting on (a chain of frames).
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost frame, the one to resume
    RoutineWait wait;
    bool stopped = false;
    bool done = false;
};

/// A weak handle to a started routine, for asking whether it has finished.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    /// True once the routine ran to its end or was stopped.
    [[nodiscard]] bool finished() const;

  private:
    friend struct WaitForTask;
    std::weak_ptr<RoutineTask> task_;
};

/// `co_await seconds(s)`: resume on the first frame whose time is at or after now + s
/// (never on the frame that started the wait).
struct WaitSeconds {
    Seconds duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitSeconds seconds(Seconds s) {
    return WaitSeconds{s};
}

/// `co_await nextFrame()`: resume on the next frame. A routine that comes back to the
/// same wait frame after frame, in frames where nothing else happens, is polling: it
/// waits for a flag that only input or another due event can set, so a window that
/// sleeps until then misses nothing. A loop that must run on by itself frame after
/// frame changes what the world sees (moves an object, say) or waits `seconds`.
struct WaitNextFrame {
    std::source_location site;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitNextFrame nextFrame(std::source_location site = std::source_location::current()) {
    return WaitNextFrame{site};
}

/// `co_await waitFor(handle)`: resume on the first frame after the other routine ended.
struct WaitForTask {
    RoutineHandle other;
    bool await_ready() const noexcept { return other.finished(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitForTask waitFor(RoutineHandle h) {
    return WaitForTask{std::move(h)};
}

/// Runs every started routine of a world: step 4 of the frame.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Starts a routine for its owner and runs it up to its first wait.
    RoutineHandle start(Behaviour* owner, Routine routine);

    /// Marks every routine of the owner stopped; safe to call from inside one of them.
    void stopAll(const Behaviour* owner);

    /// Sets the frame that waits begun from now on count from (the start of each frame).
    void beginFrame(Seconds now, std::uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    /// Resumes, in start order, every routine whose wait is over.
    void resumeDue();
    /// The earliest game time at which a waiting routine is due, not counting those that
    /// poll frame by frame; none when no such routine waits.
    [[nodiscard]] std::optional<Seconds> nextDeadline() const;
    /// True when, since the last call, a routine started, stopped, ended or went on past
    /// a wait other than a poll (see `nextFrame`); clears the note.
    bool takeActivity() { return std::exchange(activity_, false); }

    /// Destroys the frames of stopped and finished routines. Call only where no routine
    /// is running (between frame steps).
    void collect();

    [[nodiscard]] Seconds now() const { return now_; }
    [[nodiscard]] std::uint64_t frame() const { return frame_; }
    [[nodiscard]] std::size_t activeCount() const;

  private:
    static void destroyChain(RoutineTask& task);
    /// The routine, resumed from `leaf` at the frame wait `site`, waits there again.
    [[nodiscard]] static bool pollsAgain(const RoutineTask& task, Routine::Handle leaf,
                                         const std::source_location& site);
    [[nodiscard]] bool isDue(const RoutineTask& task) const;

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    Seconds now_ = 0;
    std::uint64_t frame_ = 0;
    bool activity_ = false;
};

}  // namespace engine
