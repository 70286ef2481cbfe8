// Reading a double from text the way std::from_chars does (its general format: an
// optional minus, digits with an optional point, an optional exponent; "inf" and "nan"),
// also where the standard library has no floating-point from_chars yet (LLVM 13's
// libc++, which the web build's toolchain ships).
#pragma once

#include <charconv>

namespace engine {

/// std::from_chars(first, last, value) for a double, where the library has it; else
/// `readDecimal`.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

/// The same grammar matched by hand and converted by strtod (correctly rounded, in the
/// C locale that the game never changes). `value` is left alone on an error.
std::from_chars_result readDecimal(const char* first, const char* last, double& value);

}  // namespace engine
