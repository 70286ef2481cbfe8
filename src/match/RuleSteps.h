// A step of the rules, run one event at a time: each `next()` advances the hand to its
// next event and stops there, so that whoever animates the event sees the hand exactly
// as it is at that moment. A step may hand over to a smaller step (`co_yield` of a
// `RuleSteps`), whose events come first.
#pragma once

#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "engine/CoroutineSupport.h"
#include "match/RuleEvent.h"

class RuleSteps {
  public:
    struct promise_type {
        RuleEvent event;
        bool hasEvent = false;
        std::coroutine_handle<promise_type> inner;
        std::exception_ptr error;

        // A hand runs hundreds of small steps: their frames are kept for reuse.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        RuleSteps get_return_object() {
            return RuleSteps(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(RuleEvent&& e) {
            event = std::move(e);
            hasEvent = true;
            return {};
        }
        std::suspend_always yield_value(RuleSteps&& steps) {
            inner = std::exchange(steps.handle_, {});
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        ~promise_type() {
            if (inner)
                inner.destroy();
        }
    };

    RuleSteps() = default;
    RuleSteps(RuleSteps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    RuleSteps& operator=(RuleSteps&& other) noexcept;
    RuleSteps(const RuleSteps&) = delete;
    RuleSteps& operator=(const RuleSteps&) = delete;
    ~RuleSteps();

    /// Advances to the next event; none when the step is over. The event lives until the
    /// next call.
    const RuleEvent* next();
    /// Runs the step to its end, keeping the events.
    std::vector<RuleEvent> collect();
    /// Runs the step to its end.
    void finish();

  private:
    explicit RuleSteps(std::coroutine_handle<promise_type> h) : handle_(h) {}
    static const RuleEvent* advance(std::coroutine_handle<promise_type> h);

    std::coroutine_handle<promise_type> handle_;
};
