// Counts the heap allocations a thread makes: every `operator new` of the benchmark
// program and every allocation SDL and its libraries make through SDL_malloc.
#pragma once

#include <cstdint>

namespace bench {

/// Allocations made so far on the calling thread.
[[nodiscard]] std::uint64_t allocations();

}  // namespace bench
