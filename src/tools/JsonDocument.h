// The JSON documents the tools read, checked in one pass over the text before any of it
// is built: a document nested too deep, an object of too many keys, too many values or a
// number out of range is refused with one short line, and so is text that is not JSON.
// Error lines quote a value or a key only in a short form, never a whole entry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/RecordJson.h"

namespace tools {

/// Far deeper than any document of the tools nests (a scripted hand's deal is four).
constexpr std::size_t MaxJsonDepth = 64;
/// More keys than any object of a document holds (a save record has eleven).
constexpr std::size_t MaxJsonKeys = 256;
/// More values than the longest scripted run holds, yet few enough to build at once.
constexpr std::size_t MaxJsonValues = 1'000'000;

struct [[nodiscard]] JsonRead {
    int status = 0;     ///< 0 when read; else 2, the document is refused
    Json value;         ///< the document, when read
    std::string error;  ///< why not, one line without the "error: " prefix

    [[nodiscard]] bool ok() const { return status == 0; }
};

/// Reads `text` as one JSON document; `what` names it in the error line ("the scenario").
JsonRead parseJsonDocument(const std::string& text, const std::string& what);

/// `text` as an error line quotes it: at most `longest` bytes (and "..." when cut), on
/// one line.
std::string shortText(std::string_view text, std::size_t longest = 40);

/// A value as an error line shows it: a short scalar as it is written, a list or an
/// object by its size.
std::string shortJson(const Json& value);

}  // namespace tools
