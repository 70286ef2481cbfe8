// Builds save streams by hand, record by record, the way different serializers lay
// them out, so the reader's tests can say exactly which bytes they feed it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/DataEntry.h"

namespace savetest {

constexpr std::string_view GameLibrary =
    "SaveGen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The record's member names in stored order.
inline const std::vector<std::string> RecordMembers = {
    "level",    "npcMoney", "playerMoney", "pandon",    "countRollback", "countSeePile",
    "playTime", "countWin", "countLose",   "countDraw", "DateValue"};

class Stream {
  public:
    // --- raw values ---
    Stream& byte(std::uint8_t v) {
        bytes_.push_back(static_cast<char>(v));
        return *this;
    }
    Stream& int32(std::int32_t v) { return little(static_cast<std::uint32_t>(v), 4); }
    Stream& int64(std::int64_t v) { return little(static_cast<std::uint64_t>(v), 8); }
    Stream& text(std::string_view v) {
        auto length = static_cast<std::uint32_t>(v.size());
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        bytes_.append(v);
        return *this;
    }
    Stream& raw(std::string_view v) {
        bytes_.append(v);
        return *this;
    }

    // --- records ---
    Stream& header(std::int32_t root = 1) {
        return byte(0).int32(root).int32(-1).int32(1).int32(0);
    }
    Stream& library(std::int32_t id, std::string_view name = GameLibrary) {
        return byte(12).int32(id).text(name);
    }
    Stream& end() { return byte(11); }
    Stream& ref(std::int32_t id) { return byte(9).int32(id); }
    Stream& null() { return byte(10); }
    Stream& nulls256(std::uint8_t n) { return byte(13).byte(n); }
    Stream& nullsMany(std::int32_t n) { return byte(14).int32(n); }
    Stream& string(std::int32_t id, std::string_view v) { return byte(6).int32(id).text(v); }

    /// The list's class with member types, as a system class (no library) or in
    /// `library`; its member values follow.
    Stream& listClass(std::int32_t id, std::int32_t arrayLibrary = 2, std::int32_t library = 0,
                      std::string_view name = "System.Collections.Generic.List`1[[DataEntry]]") {
        byte(library == 0 ? 4 : 5).int32(id).text(name).int32(3);
        text("_items").text("_size").text("_version");
        byte(4).byte(0).byte(0).text("DataEntry[]").int32(arrayLibrary).byte(8).byte(8);
        return library == 0 ? *this : int32(library);
    }
    /// The whole list with its array by reference.
    Stream& list(std::int32_t id, std::int32_t arrayId, std::int32_t size,
                 std::int32_t arrayLibrary = 2) {
        return listClass(id, arrayLibrary).ref(arrayId).int32(size).int32(size);
    }
    /// The array's record up to its elements.
    Stream& array(std::int32_t id, std::int32_t length, std::int32_t library = 2,
                  std::string_view name = "DataEntry") {
        return byte(7).int32(id).byte(0).int32(1).int32(length).byte(4).text(name).int32(library);
    }
    /// The list's class as a system class whose array member is declared a plain object,
    /// so that the array comes as a whole record; its member values follow.
    Stream& listClassItemsAsObject(std::int32_t id) {
        byte(4).int32(id).text("System.Collections.Generic.List`1[[DataEntry]]").int32(3);
        text("_items").text("_size").text("_version");
        return byte(2).byte(0).byte(0).byte(8).byte(8);
    }
    /// How a record's class declares its date: as a string, or as a plain object.
    enum class Date : std::uint8_t { AsString = 1, AsObject = 2 };
    /// A record's class with member types; its values follow.
    Stream& recordClass(std::int32_t id, std::int32_t library = 2,
                        std::string_view name = "DataEntry", Date date = Date::AsString) {
        byte(5).int32(id).text(name).int32(11);
        for (const std::string& member : RecordMembers)
            text(member);
        for (int i = 0; i < 10; ++i)
            byte(0);
        byte(static_cast<std::uint8_t>(date));
        for (std::uint8_t type : {8, 9, 9, 8, 8, 8, 8, 8, 8, 8})
            byte(type);
        return int32(library);
    }
    /// A later record reusing the class of `metadataId`; its values follow.
    Stream& recordWithId(std::int32_t id, std::int32_t metadataId) {
        return byte(1).int32(id).int32(metadataId);
    }
    /// The ten numbers of a record as bare values (date not included).
    Stream& numbers(const DataEntry& r) {
        int32(r.level).int64(r.npcMoney).int64(r.playerMoney).int32(r.pandon);
        int32(r.countRollback).int32(r.countSeePile).int32(r.playTime).int32(r.countWin);
        return int32(r.countLose).int32(r.countDraw);
    }
    /// A whole typed record with its date as a new string (or null when it has none).
    Stream& record(std::int32_t id, const DataEntry& r, std::int32_t stringId,
                   std::int32_t library = 2) {
        recordClass(id, library).numbers(r);
        return r.DateValue ? string(stringId, *r.DateValue) : null();
    }

    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    operator const std::string&() const { return bytes_; }

  private:
    Stream& little(std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i)
            byte(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::string bytes_;
};

/// A record with every field set apart from the defaults.
inline DataEntry sampleRecord(std::int32_t seed = 1) {
    DataEntry r;
    r.level = seed;
    r.npcMoney = 1000000 + seed;
    r.playerMoney = 123456789012 + seed;
    r.pandon = 500;
    r.countRollback = 3;
    r.countSeePile = 7;
    r.playTime = 2;
    r.countWin = 345;
    r.countLose = 120;
    r.countDraw = 0;
    r.DateValue = "20261101";
    return r;
}

}  // namespace savetest
