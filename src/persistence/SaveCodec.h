// The save file's encoding: the list of records as a .NET-style binary serializer
// writes it (a serialization stream whose root is a generic list of record objects),
// so that such a serializer reads our files and we read its files.
//
// The reader takes that shape and nothing else, whatever library and class names the
// writer used, with every record kind real writers emit for it: repeated objects by
// reference, runs of nulls in the list's array, null strings, reused class metadata,
// member types given or left out (or the array and the date declared as plain objects).
// Like the serializer, it stops at the stream's end record and ignores what follows.
// Every length and count is checked against what is left of the input before anything
// is allocated, and what the records read may hold is bounded by the input's size (their
// dates, copies included, at most four bytes for each byte of input); anything else is an
// error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/DataEntry.h"

namespace persistence {

struct [[nodiscard]] SaveDecode {
    std::vector<DataEntry> records;  ///< the list, in order, when `ok()`
    std::string error;               ///< what is wrong with the input, with its byte offset
    std::string note;                ///< when `ok()`: what was read past (for the log), if any

    [[nodiscard]] bool ok() const { return error.empty(); }
};

/// Reads a whole save stream.
SaveDecode decodeSave(std::string_view bytes);

/// Writes the records as a save stream, byte for byte what the serializer writes for a
/// list built by adding them one by one.
[[nodiscard]] std::string encodeSave(const std::vector<DataEntry>& records);

/// The size of `encodeSave(records)`, worked out without building it, so that a list too
/// large to save is refused before its bytes are made.
[[nodiscard]] std::size_t encodedSaveSize(const std::vector<DataEntry>& records);

}  // namespace persistence
