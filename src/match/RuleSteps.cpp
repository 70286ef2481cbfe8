#include "match/RuleSteps.h"

RuleSteps& RuleSteps::operator=(RuleSteps&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

RuleSteps::~RuleSteps() {
    if (handle_)
        handle_.destroy();
}

const RuleEvent* RuleSteps::advance(std::coroutine_handle<promise_type> h) {
    for (;;) {
        promise_type& p = h.promise();
        // A smaller step handed over to runs first, to its end.
        if (p.inner) {
            if (const RuleEvent* e = advance(p.inner))
                return e;
            p.inner.destroy();
            p.inner = {};
        }
        if (h.done())
            return nullptr;
        p.hasEvent = false;
        h.resume();
        if (p.error)
            std::rethrow_exception(std::exchange(p.error, {}));
        if (p.hasEvent)
            return &p.event;
        if (h.done())
            return nullptr;
    }
}

const RuleEvent* RuleSteps::next() {
    return handle_ ? advance(handle_) : nullptr;
}

std::vector<RuleEvent> RuleSteps::collect() {
    std::vector<RuleEvent> events;
    while (const RuleEvent* e = next())
        events.push_back(*e);
    return events;
}

void RuleSteps::finish() {
    while (next() != nullptr) {
    }
}
