// The twelve opponents of every stage's ladder, by rung: who they are on the selection
// screen and at the table.
#pragma once

#include <array>

namespace Opponents {

inline constexpr std::array<const char*, 12> names{
    "복순 할매",     "택시 김기사", "생선가게 박씨", "새내기 민지", "최 이장",     "약장수 변씨",
    "부동산 윤사장", "한 지점장",   "재벌 2세 태오", "마담 서",     "타짜 신선생", "화투의 신"};

/// The name of a rung's opponent; none beyond the last rung.
[[nodiscard]] inline const char* nameOf(int rung) {
    return rung >= 0 && rung < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(rung)]
               : "";
}

}  // namespace Opponents
