// The pieces of the binary serialization stream that the save file uses: record
// kinds, type codes and the members of the list and of the record. Shared by the save
// reader and writer only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "persistence/DataEntry.h"

namespace persistence::nrbf {

/// The first byte of every record.
enum RecordKind : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    Array = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

/// How a member's or an array element's type is given.
enum BinaryType : std::uint8_t {
    PrimitiveType = 0,
    StringType = 1,
    ObjectType = 2,
    SystemClassType = 3,
    ClassType = 4,
};

/// The primitive types our members use.
enum Primitive : std::uint8_t {
    Int32 = 8,
    Int64 = 9,
};

/// The one array layout the list uses: one dimension, counted from 0.
constexpr std::uint8_t SingleArray = 0;

/// The generic list's members: its array, the number of records in use, its change count.
constexpr std::array<std::string_view, 3> ListMembers = {"_items", "_size", "_version"};
enum ListMember { ListItems = 0, ListSize = 1, ListVersion = 2 };

enum class FieldKind { Int32, Int64, Text };

/// One member of the record, with where it lives in `DataEntry`.
struct RecordField {
    std::string_view name;
    FieldKind kind;
    std::int32_t DataEntry::*int32Member = nullptr;
    std::int64_t DataEntry::*int64Member = nullptr;
};

/// The record's members in the order they are stored.
constexpr std::array<RecordField, 11> RecordFields = {{
    {"level", FieldKind::Int32, &DataEntry::level, nullptr},
    {"npcMoney", FieldKind::Int64, nullptr, &DataEntry::npcMoney},
    {"playerMoney", FieldKind::Int64, nullptr, &DataEntry::playerMoney},
    {"pandon", FieldKind::Int32, &DataEntry::pandon, nullptr},
    {"countRollback", FieldKind::Int32, &DataEntry::countRollback, nullptr},
    {"countSeePile", FieldKind::Int32, &DataEntry::countSeePile, nullptr},
    {"playTime", FieldKind::Int32, &DataEntry::playTime, nullptr},
    {"countWin", FieldKind::Int32, &DataEntry::countWin, nullptr},
    {"countLose", FieldKind::Int32, &DataEntry::countLose, nullptr},
    {"countDraw", FieldKind::Int32, &DataEntry::countDraw, nullptr},
    {"DateValue", FieldKind::Text, nullptr, nullptr},
}};

}  // namespace persistence::nrbf
