// The documents the tools read from a file or from standard input: read whole, with a
// cap far above any real document, and every failure told as a reason, never thrown.
#pragma once

#include <cstddef>
#include <string>

namespace tools {

/// Far more than any scenario or save document holds (a save file itself is at most
/// 1 MiB); a longer input is taken for a mistake, such as `< /dev/zero`.
constexpr std::size_t MaxInputBytes = std::size_t{8} << 20;

struct [[nodiscard]] InputRead {
    int status = 0;     ///< 0 when read; else the exit status (1 unreadable, 2 too long)
    std::string text;   ///< the whole input, when read
    std::string error;  ///< why not, one line without the "error: " prefix

    [[nodiscard]] bool ok() const { return status == 0; }
};

/// Reads FILE whole, or standard input when FILE is "-". `what` names the document in
/// the error lines ("the scenario").
InputRead readInput(const std::string& file, const std::string& what,
                    std::size_t maxBytes = MaxInputBytes);

}  // namespace tools
