// Arithmetic on money and counts that stops at the limits of its type instead of
// wrapping: a record read from a save file may hold any value its fields can, and a
// player at the most money the record can keep keeps it when he wins again.
#pragma once

#include <concepts>
#include <limits>

namespace Util {

/// a + b, or the type's limit on the side it would have passed.
template <std::signed_integral T>
[[nodiscard]] constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

/// a - b, or the type's limit on the side it would have passed.
template <std::signed_integral T>
[[nodiscard]] constexpr T saturatingSub(T a, T b) {
    T difference{};
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return difference;
}

/// a × b, or the type's limit on the side it would have passed.
template <std::signed_integral T>
[[nodiscard]] constexpr T saturatingMul(T a, T b) {
    T product{};
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return product;
}

/// One more, except at the largest value.
template <std::signed_integral T>
[[nodiscard]] constexpr T saturatingIncrement(T count) {
    return saturatingAdd(count, T{1});
}

}  // namespace Util
