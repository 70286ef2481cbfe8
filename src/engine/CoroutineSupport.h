// The standard library pieces that the timed routines and the rule steps use, taken from
// <coroutine> and <source_location>. An older standard library (LLVM 13's libc++, which
// the web build's toolchain ships) has the coroutine types only in std::experimental and
// no source_location yet: there they are named in std from what it has, so that the code
// that uses them reads the same everywhere.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if __has_include(<source_location>)
#include <source_location>
#else
#include <cstdint>
namespace std {
/// Where a call was written, from the compiler's built-ins.
class source_location {
  public:
    static constexpr source_location current(
        const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
        std::uint_least32_t line = __builtin_LINE(),
        std::uint_least32_t column = __builtin_COLUMN()) noexcept {
        source_location site;
        site.file_ = file;
        site.function_ = function;
        site.line_ = line;
        site.column_ = column;
        return site;
    }
    constexpr source_location() noexcept = default;
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr std::uint_least32_t line() const noexcept { return line_; }
    constexpr std::uint_least32_t column() const noexcept { return column_; }

  private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint_least32_t line_ = 0;
    std::uint_least32_t column_ = 0;
};
}  // namespace std
#endif
