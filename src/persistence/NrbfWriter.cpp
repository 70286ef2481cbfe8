// Writes the save stream the way the .NET binary serializer writes a List of records:
// the list as a system class, its array deferred behind a reference, each record
// deferred behind a reference from the array, the first record with its class
// metadata and later ones reusing it, the array's unused slots as runs of nulls.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/NrbfFormat.h"
#include "persistence/SaveCodec.h"

namespace persistence {
namespace {

using namespace nrbf;

// The assembly and class our records have always been saved under; a .NET reader that
// knows them reads our files back.
constexpr std::string_view RecordLibrary =
    "SaveGen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view RecordClass = "DataEntry";

// Object ids in the order the serializer hands them out.
constexpr std::int32_t ListId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t ArrayId = 3;
constexpr std::int32_t FirstRecordId = 4;

class Out {
  public:
    void byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void int32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    void int64(std::int64_t value) { little(static_cast<std::uint64_t>(value), 8); }
    /// A string with its UTF-8 length in front, seven bits per byte.
    void text(std::string_view value) {
        std::uint32_t length = static_cast<std::uint32_t>(value.size());
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        bytes_.append(value);
    }
    [[nodiscard]] std::string take() { return std::move(bytes_); }

  private:
    void little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i)
            byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    std::string bytes_;
};

/// Takes the same calls as `Out` and only counts the bytes they would write.
class Count {
  public:
    void byte(std::uint8_t) { ++size_; }
    void int32(std::int32_t) { size_ += 4; }
    void int64(std::int64_t) { size_ += 8; }
    void text(std::string_view value) {
        std::size_t length = value.size();
        do {
            ++size_;
            length >>= 7;
        } while (length > 0);
        size_ += value.size();
    }
    [[nodiscard]] std::size_t size() const { return size_; }

  private:
    std::size_t size_ = 0;
};

/// The array's length for `count` records: a list grows from 4 slots by doubling.
std::int32_t capacityFor(std::size_t count) {
    if (count == 0)
        return 0;
    std::size_t capacity = 4;
    while (capacity < count)
        capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

template <class Sink>
void writeNulls(Sink& out, std::int32_t count) {
    if (count == 1) {
        out.byte(ObjectNull);
    } else if (count > 1 && count < 256) {
        out.byte(ObjectNullMultiple256);
        out.byte(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        out.byte(ObjectNullMultiple);
        out.int32(count);
    }
}

template <class Sink>
void writeRecordMetadata(Sink& out, std::int32_t id) {
    out.byte(ClassWithMembersAndTypes);
    out.int32(id);
    out.text(RecordClass);
    out.int32(static_cast<std::int32_t>(RecordFields.size()));
    for (const RecordField& field : RecordFields)
        out.text(field.name);
    for (const RecordField& field : RecordFields)
        out.byte(field.kind == FieldKind::Text ? StringType : PrimitiveType);
    for (const RecordField& field : RecordFields) {
        if (field.kind != FieldKind::Text)
            out.byte(field.kind == FieldKind::Int64 ? Int64 : Int32);
    }
    out.int32(LibraryId);
}

template <class Sink>
void writeSave(Sink& out, const std::vector<DataEntry>& records) {
    const auto count = static_cast<std::int32_t>(records.size());
    const std::int32_t capacity = capacityFor(records.size());

    // stream header: the list is the root
    out.byte(StreamHeader);
    out.int32(ListId);
    out.int32(-1);
    out.int32(1);
    out.int32(0);

    out.byte(Library);
    out.int32(LibraryId);
    out.text(RecordLibrary);

    // the list: a system class, its array by reference, its size, its change count
    const std::string recordType = std::string(RecordClass) + ", " + std::string(RecordLibrary);
    out.byte(SystemClassWithMembersAndTypes);
    out.int32(ListId);
    out.text("System.Collections.Generic.List`1[[" + recordType + "]]");
    out.int32(static_cast<std::int32_t>(ListMembers.size()));
    for (std::string_view name : ListMembers)
        out.text(name);
    out.byte(ClassType);
    out.byte(PrimitiveType);
    out.byte(PrimitiveType);
    out.text(std::string(RecordClass) + "[]");
    out.int32(LibraryId);
    out.byte(Int32);
    out.byte(Int32);
    out.byte(MemberReference);
    out.int32(ArrayId);
    out.int32(count);
    out.int32(count);  // one change per record added

    // the array: a reference per record, then the unused slots
    out.byte(Array);
    out.int32(ArrayId);
    out.byte(SingleArray);
    out.int32(1);
    out.int32(capacity);
    out.byte(ClassType);
    out.text(RecordClass);
    out.int32(LibraryId);
    for (std::int32_t i = 0; i < count; ++i) {
        out.byte(MemberReference);
        out.int32(FirstRecordId + i);
    }
    writeNulls(out, capacity - count);

    // the records; their date strings take the ids after the last record
    std::int32_t nextStringId = FirstRecordId + count;
    for (std::int32_t i = 0; i < count; ++i) {
        const DataEntry& record = records[static_cast<std::size_t>(i)];
        if (i == 0) {
            writeRecordMetadata(out, FirstRecordId);
        } else {
            out.byte(ClassWithId);
            out.int32(FirstRecordId + i);
            out.int32(FirstRecordId);
        }
        for (const RecordField& field : RecordFields) {
            if (field.kind == FieldKind::Int32) {
                out.int32(record.*field.int32Member);
            } else if (field.kind == FieldKind::Int64) {
                out.int64(record.*field.int64Member);
            } else if (record.DateValue) {
                out.byte(ObjectString);
                out.int32(nextStringId++);
                out.text(*record.DateValue);
            } else {
                out.byte(ObjectNull);
            }
        }
    }

    out.byte(MessageEnd);
}

}  // namespace

std::string encodeSave(const std::vector<DataEntry>& records) {
    Out out;
    writeSave(out, records);
    return out.take();
}

std::size_t encodedSaveSize(const std::vector<DataEntry>& records) {
    Count count;
    writeSave(count, records);
    return count.size();
}

}  // namespace persistence
