// Short texts of money amounts for the table and the result screen.
#pragma once

#include <cstdint>
#include <string>

namespace Util {

/// The short Korean form of an amount in myriad groups with the lowest four digits
/// dropped, not rounded: 1,234,567,890 gives "12억 3456만", 1,500,000,000 gives "15억 "
/// (a blank follows every unit above 만). Amounts below 10,000 give their plain digits;
/// a negative amount gets a leading "-". Writes its digit groups to the log.
[[nodiscard]] std::string Number2Han(int64_t amount);

/// Digits in groups of three with at least two digits: 2000 gives "2,000", 5 gives
/// "05", 0 gives "00", -1500 gives "-1,500".
[[nodiscard]] std::string groupedNumber(int64_t amount);

/// A side's money on the table: the short form above 100,000,000, else the grouped
/// form; then "냥 ".
[[nodiscard]] std::string moneyText(int64_t amount);

}  // namespace Util
