/*
 * Replaces the global operator new and SDL's memory functions with versions that raise a
 * per-thread counter and then call the real allocator. A caller reads allocations() before and
 * after some work and subtracts.
 */
#include "AllocationCounter.h"

#include <SDL.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t madeHere = 0;

SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

void* countedMalloc(std::size_t size) {
    ++madeHere;
    return sdlMalloc(size);
}
void* countedCalloc(std::size_t count, std::size_t size) {
    ++madeHere;
    return sdlCalloc(count, size);
}
void* countedRealloc(void* p, std::size_t size) {
    // Resizing an existing block is not counted; a null pointer makes realloc act as malloc, so
    // that is.
    if (p == nullptr)
        ++madeHere;
    return sdlRealloc(p, size);
}

// SDL's allocations are counted from before its first one.
const bool sdlCounted = [] {
    // The originals are fetched first because the counting functions forward to them.
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    return SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, sdlFree) == 0;
}();

void* allocate(std::size_t size) {
    ++madeHere;
    // malloc(0) may return null, which would look like exhausted memory here.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

std::uint64_t allocations() {
    return madeHere;
}

}  // namespace bench

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
