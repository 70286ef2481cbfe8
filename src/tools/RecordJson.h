// The save record as the tools write it in JSON, and the exact reading of JSON integers
// that the tools' input documents share.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "persistence/DataEntry.h"

namespace tools {

using Json = nlohmann::ordered_json;

/// The eleven fields of a record under their own names, in their stored order.
[[nodiscard]] Json recordJson(const DataEntry& record);

/// Reads one record object as `gostop-tool save dump` prints it: every field must be
/// there, and no other. None, with `why` naming record `index`, otherwise.
[[nodiscard]] std::optional<DataEntry> recordFromJson(const Json& object, std::size_t index,
                                                      std::string& why);

/// Reads the array of records that `gostop-tool save write` takes, as `recordFromJson`
/// reads each. None, with `why` naming the first bad record, otherwise.
[[nodiscard]] std::optional<std::vector<DataEntry>> recordsFromJson(const Json& array,
                                                                    std::string& why);

/// A JSON integer in the range of `T`, or none (fractions, text and booleans included).
template <class T>
[[nodiscard]] std::optional<T> integerOf(const Json& value) {
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        number = static_cast<std::int64_t>(raw);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(number);
}

}  // namespace tools
