#include "util/Util.h"

#include <array>
#include <string_view>

#include "engine/Log.h"

namespace Util {
namespace {

// The myriad units, lowest first: 10^4, 10^8, 10^12, 10^16. Four groups above the
// dropped one cover every 64-bit amount.
constexpr std::array<std::string_view, 4> MyriadUnits{"만", "억", "조", "경"};

// The decimal digits of |amount|, safe for the most negative amount.
std::string magnitudeDigits(int64_t amount) {
    const uint64_t magnitude =
        amount < 0 ? uint64_t{0} - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    return std::to_string(magnitude);
}

}  // namespace

std::string Number2Han(int64_t amount) {
    const std::string sign = amount < 0 ? "-" : "";
    const std::string s = magnitudeDigits(amount);
    const size_t n = s.size();

    // below one 만 nothing would be left once the lowest group is dropped: plain digits
    if (n <= 4) {
        return sign + s;
    }

    // drop the lowest four digits
    const std::string kept = s.substr(0, n - 4);
    if (n == 10) {
        engine::logLine("십억 " + kept + "0000");
    }

    // the kept digits in groups of four from the right, the highest group first; a lower
    // group loses its leading zeros and shows nothing when it was all zeros
    const size_t groupCount = (kept.size() + 3) / 4;
    std::string text = sign;
    for (size_t g = 0; g < groupCount; ++g) {
        const size_t unit = groupCount - 1 - g;  // 0 is 만
        const size_t end = kept.size() - 4 * unit;
        const size_t begin = end >= 4 ? end - 4 : 0;
        std::string part = kept.substr(begin, end - begin);
        part.erase(0, part.find_first_not_of('0'));
        engine::logLine(std::to_string(g) + " >> " + std::to_string(part.size()));

        if (part.empty()) {
            continue;
        }
        text += part;
        text += MyriadUnits[unit];
        if (unit > 0) {
            text += " ";  // every unit above 만 is followed by a blank
        }
    }
    return text;
}

std::string groupedNumber(int64_t amount) {
    std::string digits = magnitudeDigits(amount);
    if (digits.size() < 2) {
        digits.insert(digits.begin(), '0');  // a char insert: g++ 12 warns falsely on a text one
    }
    std::string text = amount < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string moneyText(int64_t amount) {
    return (amount > 100'000'000 ? Number2Han(amount) : groupedNumber(amount)) + "냥 ";
}

}  // namespace Util
