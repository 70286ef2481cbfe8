#include "match/RuleSteps.h"

#include <array>
#include <new>

namespace {

/// Freed step frames by size, for the next steps of the same size. Under the address
/// sanitizer every frame is its own allocation, so that a frame used after its end shows.
struct FramePool {
    static constexpr std::size_t Granule = 64;
    /// Frames up to 4 kB are kept: the flip's, the largest, is over 2 kB.
    static constexpr std::size_t Classes = 64;
    static constexpr std::size_t KeptPerClass = 64;
    std::array<std::vector<void*>, Classes> free;

    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool() {
        for (auto& list : free) {
            for (void* frame : list)
                ::operator delete(frame);
        }
    }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool PoolFrames = false;
#else
constexpr bool PoolFrames = true;
#endif

FramePool& framePool() {
    // One pool per thread, so the lists need no lock; a frame joins the pool of the thread that
    // frees it.
    thread_local FramePool pool;
    return pool;
}

std::size_t sizeClass(std::size_t size) {
    // Rounds up: 64 bytes give class 1, 65 give class 2. Classes up to 31 are pooled, that is
    // frames of at most 1984 bytes.
    return (size + FramePool::Granule - 1) / FramePool::Granule;
}

}  // namespace

void* RuleSteps::promise_type::operator new(std::size_t size) {
    const std::size_t k = sizeClass(size);
    if (PoolFrames && k < FramePool::Classes) {
        std::vector<void*>& list = framePool().free[k];
        if (!list.empty()) {
            void* frame = list.back();
            list.pop_back();
            return frame;
        }
        // The block gets the full class size, since a later frame of up to that size may reuse it.
        return ::operator new(k* FramePool::Granule);
    }
    return ::operator new(size);
}

void RuleSteps::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t k = sizeClass(size);
    if (PoolFrames && k < FramePool::Classes) {
        std::vector<void*>& list = framePool().free[k];
        if (list.size() < FramePool::KeptPerClass) {
            list.push_back(frame);
            return;
        }
    }
    ::operator delete(frame);
}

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
            // The event lies in the inner frame, which therefore has to outlive this return.
            if (const RuleEvent* e = advance(p.inner))
                return e;
            p.inner.destroy();
            p.inner = {};
        }
        if (h.done())
            return nullptr;
        // A resume that hands over a smaller step leaves this false, and the loop then turns to
        // that step.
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
