/*
 * Reads a double with the library's from_chars or with readDecimal, chosen at compile time.
 * readDecimal finds the end of the number by hand and passes just that span to strtod, which keeps
 * out what strtod alone would accept, such as leading blanks, a plus sign or hex digits. The
 * returned pointer is where the number ends, or `first` when nothing matched; text after it is
 * left to the caller.
 */
#include "engine/DecimalText.h"

#include <strings.h>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* skipDigits(const char* p, const char* last) {
    while (p != last && isDigit(*p))
        ++p;
    return p;
}

/// Whether [p, last) starts with `word`, in any case.
bool startsWithWord(const char* p, const char* last, const char* word) {
    const std::size_t n = std::char_traits<char>::length(word);
    // The length test must come first: the range need not end in a zero, and strncasecmp could
    // read past `last`.
    return static_cast<std::size_t>(last - p) >= n && ::strncasecmp(p, word, n) == 0;
}

}  // namespace

std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative)
        ++p;
    if (startsWithWord(p, last, "inf")) {
        // The longer word is tried whole, so "infinit" matches just "inf" and leaves "init".
        p += startsWithWord(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return {p, std::errc()};
    }
    if (startsWithWord(p, last, "nan")) {
        p += 3;
        // "nan(chars)": letters, digits and '_' between the brackets.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (isDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z')))
                ++q;
            // Without the closing bracket `p` stays put: "nan(ab" ends after "nan".
            if (q != last && *q == ')')
                p = q + 1;
        }
        value = negative ? -std::numeric_limits<double>::quiet_NaN()
                         : std::numeric_limits<double>::quiet_NaN();
        return {p, std::errc()};
    }
    const char* digits = p;
    p = skipDigits(p, last);
    bool any = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = p + 1;
        const char* end = skipDigits(fraction, last);
        // A point needs a digit on at least one side: "5." and ".5" match, "." does not.
        if (any || end != fraction) {
            any = true;
            p = end;
        }
    }
    if (!any)
        return {first, std::errc::invalid_argument};
    // An exponent counts only with digits after it.
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        const char* end = skipDigits(q, last);
        // "2e+" reads as 2 and ends before the "e".
        if (end != q)
            p = end;
    }
    // strtod needs a terminated text, hence the copy; it starts at `first` to include the minus.
    const std::string text(first, p);
    // strtod never clears errno, so an ERANGE left from earlier would look like its own.
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    // Too large, or so small that it reads as zero; a tiny number that is not zero is
    // read as it is.
    if (errno == ERANGE && (read == 0 || std::isinf(read)))
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && _GLIBCXX_RELEASE >= 11)
    return std::from_chars(first, last, value);
#else
    return readDecimal(first, last, value);
#endif
}

}  // namespace engine
