// Reads the save stream in two passes. The first walks the records in order and keeps
// the few kinds of object the list is made of (the list, its array, the records, their
// date strings) by object id; references may point forward, so the second pass starts
// at the root and checks that every reference lands on an object of the right kind.
//
// What each position may hold is fixed (the list's array holds records, a record's date
// holds a string), so nesting is at most four deep, and every loop consumes input or is
// bounded by a count already checked against what is left.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "persistence/NrbfFormat.h"
#include "persistence/SaveCodec.h"

namespace persistence {
namespace {

using namespace nrbf;

/// How many bytes of dates the records read may carry for each byte of input, copies
/// included.
constexpr std::size_t DecodedTextPerInputByte = 4;

/// A member's or an element's object: its id, or none for a null.
using ObjectRef = std::optional<std::int32_t>;

// The array is kept as a reference, since it may come later in the stream. `size` counts the
// records in use and may be smaller than the array's length.
struct ListObject {
    ObjectRef items;
    std::int32_t size = 0;
};
// The numbers go straight into `entry` in the first pass. The date waits as an id until resolve,
// because its string may not have been read yet.
struct RecordObject {
    DataEntry entry;
    ObjectRef date;
};
// Nulls leave no element, only a gap in the slot numbers: a length of 4 with two records and a run
// of two nulls gives slots 0 and 1 and nothing more.
struct ArrayObject {
    std::int32_t length = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> elements;  ///< (slot, id), slots rising
};
struct StringObject {
    std::string text;
};
using Object = std::variant<ListObject, RecordObject, ArrayObject, StringObject>;

// Told apart by the member count alone, 3 for the list and 11 for the record; the member names are
// checked afterwards.
enum class Shape { List, Record };

/// What a class record's metadata says, kept for later records that reuse it.
struct ClassLayout {
    Shape shape = Shape::List;
    bool typed = false;  ///< member types given, so primitives come bare
    int memberCount = 0;
    // Only the first `memberCount` entries mean anything. A list stored as _size, _items, _version
    // gives 1, 0, 2.
    std::array<int, 11> fieldAt{};  ///< member position -> list member or record field
};

/// Where an object record stands, which decides what it may be.
enum class Place { TopLevel, ArraySlot };

/// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t min = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Lead bytes 0xC0 and 0xC1 fall through to the refusal, as they could only spell
            // values below 0x80. `min` is the smallest value that needs this many bytes.
            extra = 1;
            min = 0x80;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            min = 0x800;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            min = 0x10000;
            code = lead & 0x07u;
        } else {
            return false;
        }
        // The count left includes the lead byte, so it must be greater than `extra`: a three-byte
        // form with two bytes left fails here, before the loop reads past the end.
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits. EA B0 80 starts at 0xA, becomes 0x2B0 and then
            // 0xAC00.
            code = (code << 6) | (next & 0x3Fu);
        }
        // The lead byte alone does not settle these cases: E0 80 80 yields 0, below its minimum of
        // 0x800, and F4 90 80 80 yields 0x110000, past the last code point.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

class StreamReader {
  public:
    explicit StreamReader(std::string_view bytes) : bytes_(bytes) {}

    SaveDecode run() {
        SaveDecode result;
        // The order matters: the header supplies the root id, and references can be followed only
        // when all the records are in. resolve may have added some records before it fails, so the
        // list is cleared to return no partial result.
        if (!header() || !records() || !resolve(result.records)) {
            result.records.clear();
            result.error = std::move(error_);
            return result;
        }
        if (trailingBytes_ > 0)
            result.note = std::to_string(trailingBytes_)
                              .append(trailingBytes_ == 1 ? " byte" : " bytes")
                              .append(" after the end of the save data ignored");
        return result;
    }

  private:
    // --- failures ---
    bool fail(const std::string& what) {
        // The first message stays. A caller may therefore call fail again after an inner failure,
        // and the more exact inner reason is still the one reported.
        if (error_.empty())
            error_ = "damaged save data at byte " + std::to_string(at_) + ": " + what;
        return false;
    }
    // For the second pass, which works on objects and has no byte position to name.
    bool failWhole(const std::string& what) {
        if (error_.empty())
            error_ = "damaged save data: " + what;
        return false;
    }

    // --- plain values; each checks what is left first ---
    [[nodiscard]] std::size_t left() const { return bytes_.size() - pos_; }
    bool need(std::size_t count, const char* what) {
        // Set before the check, so that a message points at the start of the value that did not
        // fit.
        at_ = pos_;
        if (left() < count)
            return fail(std::string("the data ends inside ") + what);
        return true;
    }
    bool byte(std::uint8_t& out, const char* what) {
        if (!need(1, what))
            return false;
        out = static_cast<std::uint8_t>(bytes_[pos_++]);
        return true;
    }
    // Lowest byte first: D0 07 00 00 gives 0xD0 + 0x700 = 2000. The cast to an unsigned byte keeps
    // a char of 0x80 or more from spreading its sign over the higher bits. `count` may be 8 at
    // most.
    bool little(std::uint64_t& out, int count, const char* what) {
        if (!need(static_cast<std::size_t>(count), what))
            return false;
        out = 0;
        for (int i = 0; i < count; ++i)
            out |= std::uint64_t{static_cast<std::uint8_t>(bytes_[pos_++])} << (8 * i);
        return true;
    }
    bool int32(std::int32_t& out, const char* what) {
        std::uint64_t raw = 0;
        if (!little(raw, 4, what))
            return false;
        // Narrowing to 32 unsigned bits first keeps the bit pattern, so FF FF FF FF reads as -1.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
        return true;
    }
    bool int64(std::int64_t& out, const char* what) {
        std::uint64_t raw = 0;
        if (!little(raw, 8, what))
            return false;
        out = static_cast<std::int64_t>(raw);
        return true;
    }
    /// A string with its byte length in front, seven bits per byte, at most five bytes.
    bool text(std::string_view& out, const char* what) {
        const std::size_t start = pos_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t part = 0;
            if (!byte(part, what))
                return false;
            // byte() has moved `at_` to the byte just read; messages about the length should name
            // where the length begins.
            at_ = start;
            // Four bytes give 28 bits, so the fifth may add only three more, for a largest length
            // of 0x7FFFFFFF. A fifth byte with its continuation bit set is above 0x07 too, which
            // ends the loop here.
            if (i == 4 && part > 0x07)
                return fail(std::string("the length of ") + what + " is out of range");
            // The low group comes first: 96 01 gives 22 + (1 << 7) = 150.
            length |= std::uint32_t{part & 0x7Fu} << (7 * i);
            if ((part & 0x80) == 0)
                break;
        }
        at_ = start;
        if (length > left())
            return fail(std::string("the length of ") + what + " (" + std::to_string(length) +
                        ") runs past the end of the data");
        // A view into the input, not a copy; whoever keeps the text must copy it, as stringRecord
        // does.
        out = bytes_.substr(pos_, length);
        pos_ += length;
        return true;
    }

    // --- ids ---
    bool newObject(std::int32_t id, Object object) {
        // Only 0 is refused; negative ids are accepted like any other.
        if (id == 0)
            return fail("an object has the id 0");
        // emplace leaves an existing entry alone, so a repeated id is reported and does not
        // replace the first object.
        if (!objects_.emplace(id, std::move(object)).second)
            return fail("the object id " + std::to_string(id) + " is used twice");
        return true;
    }
    // Libraries, unlike objects, cannot be named ahead of their declaration. That is why library
    // records are also accepted between members and array elements.
    bool knownLibrary(std::int32_t id) {
        if (libraries_.count(id) == 0)
            return fail("a class names the library " + std::to_string(id) +
                        ", which is not declared before it");
        return true;
    }

    // --- the stream ---
    bool header() {
        std::uint8_t kind = 0;
        std::int32_t headerId = 0;
        std::int32_t major = 0;
        std::int32_t minor = 0;
        if (!byte(kind, "the stream header"))
            return false;
        if (kind != StreamHeader)
            return fail("the data does not start with a stream header");
        // The root id is kept for resolve. The header id is read only to get past it.
        if (!int32(rootId_, "the stream header") || !int32(headerId, "the stream header") ||
            !int32(major, "the stream header") || !int32(minor, "the stream header"))
            return false;
        if (major != 1 || minor != 0)
            return fail("unknown stream version " + std::to_string(major) + "." +
                        std::to_string(minor));
        return true;
    }

    // Each turn starts at a record's kind byte. Only the end record finishes the loop with
    // success; input that stops before it fails in byte().
    bool records() {
        for (;;) {
            std::uint8_t kind = 0;
            if (!byte(kind, "the record list (no end record)"))
                return false;
            switch (kind) {
                case MessageEnd:
                    // The stream is complete; a serializer stops reading here, and so
                    // do we.
                    trailingBytes_ = left();
                    return true;
                case Library:
                    if (!library())
                        return false;
                    break;
                case ClassWithId:
                case SystemClassWithMembers:
                case ClassWithMembers:
                case SystemClassWithMembersAndTypes:
                case ClassWithMembersAndTypes: {
                    // The id is not needed here: the object is already stored under it, and
                    // resolve finds it if something refers to it. Objects that nothing refers to
                    // have no effect.
                    std::int32_t id = 0;
                    if (!classRecord(kind, Place::TopLevel, id))
                        return false;
                    break;
                }
                case Array: {
                    std::int32_t id = 0;
                    if (!arrayRecord(id))
                        return false;
                    break;
                }
                case ObjectString: {
                    std::int32_t id = 0;
                    if (!stringRecord(id))
                        return false;
                    break;
                }
                // References, nulls and bare primitives belong inside an object or the array, so
                // they are errors at the top level.
                default:
                    return fail("unexpected record kind " + std::to_string(kind));
            }
        }
    }

    bool library() {
        std::int32_t id = 0;
        std::string_view name;
        // The name is read only to move past it; classes refer to a library by its id.
        if (!int32(id, "a library record") || !text(name, "a library name"))
            return false;
        if (!libraries_.insert(id).second)
            return fail("the library id " + std::to_string(id) + " is declared twice");
        return true;
    }

    /// Reads class metadata (for every kind but ClassWithId) and matches the members to
    /// the list's or the record's.
    bool classMetadata(std::uint8_t kind, std::int32_t& id, ClassLayout& layout) {
        std::string_view className;
        std::int32_t count = 0;
        if (!int32(id, "a class record") || !text(className, "a class name") ||
            !int32(count, "a class record"))
            return false;
        // The class name is not compared. The member count picks the shape, and the names below
        // must then match it.
        if (count == static_cast<std::int32_t>(ListMembers.size())) {
            layout.shape = Shape::List;
        } else if (count == static_cast<std::int32_t>(RecordFields.size())) {
            layout.shape = Shape::Record;
        } else {
            return fail("a class with " + std::to_string(count) +
                        " members is neither the list nor the record");
        }
        layout.memberCount = count;
        layout.typed = (kind == SystemClassWithMembersAndTypes || kind == ClassWithMembersAndTypes);

        // member names: each of the shape's members exactly once, in any order
        std::array<bool, 11> seen{};
        // There are exactly `count` names, each must be known and none may repeat, so passing this
        // loop proves that no member is missing.
        for (int i = 0; i < count; ++i) {
            std::string_view name;
            if (!text(name, "a member name"))
                return false;
            int field = -1;
            for (int f = 0; f < count; ++f) {
                const std::string_view expected =
                    layout.shape == Shape::List ? ListMembers[static_cast<std::size_t>(f)]
                                                : RecordFields[static_cast<std::size_t>(f)].name;
                if (name == expected)
                    field = f;
            }
            if (field < 0)
                return fail("unknown member '" + std::string(name) + "'");
            if (seen[static_cast<std::size_t>(field)])
                return fail("the member '" + std::string(name) + "' appears twice");
            seen[static_cast<std::size_t>(field)] = true;
            layout.fieldAt[static_cast<std::size_t>(i)] = field;
        }

        // In the stream the member types stand between the names and the library id, so they must
        // be read in that order.
        if (layout.typed && !memberTypes(layout))
            return false;
        if (kind == ClassWithMembers || kind == ClassWithMembersAndTypes) {
            std::int32_t libraryId = 0;
            if (!int32(libraryId, "a class record") || !knownLibrary(libraryId))
                return false;
        }
        return true;
    }

    /// Member types: the list's array is a class, its counts and the record's numbers
    /// the primitives they are, the date a string.
    bool memberTypes(const ClassLayout& layout) {
        // The type codes come first as one block, and the details that some of them need follow in
        // the same member order; hence two loops.
        std::array<std::uint8_t, 11> types{};
        for (int i = 0; i < layout.memberCount; ++i) {
            if (!byte(types[static_cast<std::size_t>(i)], "the member types"))
                return false;
        }
        for (int i = 0; i < layout.memberCount; ++i) {
            const std::uint8_t type = types[static_cast<std::size_t>(i)];
            const int field = layout.fieldAt[static_cast<std::size_t>(i)];
            // The array and the date may also be declared as plain objects: their value
            // is a whole record either way, and it must still be the array or a string.
            if (layout.shape == Shape::List && field == ListItems) {
                if (type == ObjectType)
                    continue;
                if (type != ClassType && type != SystemClassType)
                    return fail("the list's array member has the wrong type");
                if (!classTypeName(type))
                    return false;
                continue;
            }
            // Holds for the list's size and version as well; only the record's two money members
            // need Int64.
            std::uint8_t expected = Int32;
            if (layout.shape == Shape::Record) {
                const FieldKind fieldKind = RecordFields[static_cast<std::size_t>(field)].kind;
                if (fieldKind == FieldKind::Text) {
                    if (type != StringType && type != ObjectType)
                        return fail("the member 'DateValue' is not a string");
                    continue;
                }
                expected = fieldKind == FieldKind::Int64 ? Int64 : Int32;
            }
            std::uint8_t primitive = 0;
            // The primitive code is read only when the member is declared primitive. If the data
            // ends there, the earlier message about the end is the one kept.
            if (type != PrimitiveType || !byte(primitive, "the member types") ||
                primitive != expected)
                return fail("a number member has the wrong type");
        }
        return true;
    }

    /// The class name after a class type code, with its library for a non-system class.
    bool classTypeName(std::uint8_t type) {
        std::string_view name;
        // Read to move past it; the name itself is not checked.
        if (!text(name, "a type name"))
            return false;
        if (type == ClassType) {
            std::int32_t libraryId = 0;
            if (!int32(libraryId, "a type's library") || !knownLibrary(libraryId))
                return false;
        }
        return true;
    }

    /// A class record: the list, or (in an array slot or at the top) a record.
    bool classRecord(std::uint8_t kind, Place place, std::int32_t& id) {
        ClassLayout layout;
        if (kind == ClassWithId) {
            std::int32_t metadataId = 0;
            // This form carries its own id and then the id of an earlier object whose metadata it
            // shares.
            if (!int32(id, "a class record") || !int32(metadataId, "a class record"))
                return false;
            const auto found = layouts_.find(metadataId);
            // Only objects that spelled out their metadata are in `layouts_`, so pointing at an
            // object that itself reused a class fails here.
            if (found == layouts_.end())
                return fail("a record reuses the class of object " + std::to_string(metadataId) +
                            ", which has none before it");
            layout = found->second;
        } else {
            if (!classMetadata(kind, id, layout))
                return false;
        }
        // Refusing a list inside the array keeps the nesting from going any deeper.
        if (place == Place::ArraySlot && layout.shape != Shape::Record)
            return fail("the list's array holds something other than a record");
        // The object is stored before its members are read, so a repeated id is caught first, and
        // an object nested inside cannot take the same id.
        if (layout.shape == Shape::List ? !newObject(id, ListObject{})
                                        : !newObject(id, RecordObject{}))
            return false;
        if (kind != ClassWithId)
            layouts_.emplace(id, layout);
        // Map entries keep their place while others are added, so this stays valid.
        Object& object = objects_.at(id);
        return layout.shape == Shape::List ? listMembers(layout, std::get<ListObject>(object))
                                           : recordMembers(layout, std::get<RecordObject>(object));
    }

    bool listMembers(const ClassLayout& layout, ListObject& list) {
        for (int i = 0; i < layout.memberCount; ++i) {
            // The version must be present and of the right type, but its value is dropped.
            std::int32_t version = 0;
            switch (layout.fieldAt[static_cast<std::size_t>(i)]) {
                case ListItems:
                    if (!objectValue(Array, list.items))
                        return false;
                    break;
                case ListSize:
                    if (!number32(layout, list.size))
                        return false;
                    break;
                default:
                    if (!number32(layout, version))
                        return false;
                    break;
            }
        }
        return true;
    }

    bool recordMembers(const ClassLayout& layout, RecordObject& record) {
        for (int i = 0; i < layout.memberCount; ++i) {
            const RecordField& field =
                RecordFields[static_cast<std::size_t>(layout.fieldAt[static_cast<std::size_t>(i)])];
            bool ok = true;
            // The member pointers write straight into the entry. The kind decides which pointer is
            // used; the one for the other width is null in the table.
            if (field.kind == FieldKind::Int32)
                ok = number32(layout, record.entry.*field.int32Member);
            else if (field.kind == FieldKind::Int64)
                ok = number64(layout, record.entry.*field.int64Member);
            else
                ok = objectValue(ObjectString, record.date);
            if (!ok)
                return false;
        }
        return true;
    }

    /// A primitive member: bare when the class gave member types, else in a typed record.
    bool primitiveTag(const ClassLayout& layout, std::uint8_t expected) {
        // A `level` of 3 is 03 00 00 00 in a typed class and 08 08 03 00 00 00 in an untyped one:
        // the record kind, the Int32 code, then the value.
        if (layout.typed)
            return true;
        std::uint8_t kind = 0;
        std::uint8_t type = 0;
        if (!byte(kind, "a member") || kind != MemberPrimitiveTyped)
            return fail("a number member is missing");
        if (!byte(type, "a member") || type != expected)
            return fail("a number member has the wrong type");
        return true;
    }
    bool number32(const ClassLayout& layout, std::int32_t& out) {
        return primitiveTag(layout, Int32) && int32(out, "a number member");
    }
    bool number64(const ClassLayout& layout, std::int64_t& out) {
        return primitiveTag(layout, Int64) && int64(out, "a number member");
    }

    /// An object member: a reference, a null, or the object itself (`allowed`: the
    /// array for the list's items, a string for a record's date).
    bool objectValue(std::uint8_t allowed, ObjectRef& out) {
        // Library records may stand before the value, so the loop goes on until it has a
        // reference, a null or the object itself.
        for (;;) {
            std::uint8_t kind = 0;
            if (!byte(kind, "a member"))
                return false;
            if (kind == Library) {
                if (!library())
                    return false;
                continue;
            }
            std::int32_t id = 0;
            if (kind == MemberReference) {
                if (!int32(id, "a reference"))
                    return false;
                // The target is not looked up here, because it may come later; resolve checks that
                // it exists and is of the right kind.
                out = id;
                return true;
            }
            if (kind == ObjectNull) {
                out.reset();
                return true;
            }
            // An object given in place leaves its id in `out`, just as a reference does, so
            // resolve treats both alike.
            if (kind == allowed && kind == ObjectString) {
                if (!stringRecord(id))
                    return false;
                out = id;
                return true;
            }
            if (kind == allowed && kind == Array) {
                if (!arrayRecord(id))
                    return false;
                out = id;
                return true;
            }
            return fail("unexpected record kind " + std::to_string(kind) + " in a member");
        }
    }

    bool stringRecord(std::int32_t& id) {
        std::string_view value;
        if (!int32(id, "a string record") || !text(value, "a string"))
            return false;
        // Messages about the text should point at its first byte, not at the id or length before
        // it.
        at_ = static_cast<std::size_t>(value.data() - bytes_.data());
        if (!validUtf8(value))
            return fail("a string is not UTF-8 text");
        return newObject(id, StringObject{std::string(value)});
    }

    /// The list's array: one dimension of records, by reference or in place, with runs
    /// of nulls.
    bool arrayRecord(std::int32_t& id) {
        std::uint8_t layoutKind = 0;
        std::int32_t rank = 0;
        std::int32_t length = 0;
        std::uint8_t elementType = 0;
        // The layout and rank are checked before the length is read, since only a one-dimensional
        // array is known to have a single length next.
        if (!int32(id, "an array record") || !byte(layoutKind, "an array record") ||
            !int32(rank, "an array record"))
            return false;
        if (layoutKind != SingleArray || rank != 1)
            return fail("the array is not a plain one-dimensional array");
        if (!int32(length, "an array record") || !byte(elementType, "an array record"))
            return false;
        // A large length costs no memory: `elements` grows only with elements actually read, so a
        // length the data cannot fill fails when the input ends.
        if (length < 0)
            return fail("the array has a negative length");
        if (elementType != ClassType && elementType != SystemClassType)
            return fail("the array does not hold records");
        if (!classTypeName(elementType) || !newObject(id, ArrayObject{length, {}}))
            return false;
        // Records read in place add to `objects_` while this reference is in use; a std::map
        // leaves its entries where they are.
        auto& array = std::get<ArrayObject>(objects_.at(id));

        std::int32_t slot = 0;
        // A slot is used up by a record, a reference or a null. A library record between elements
        // uses none.
        while (slot < length) {
            std::uint8_t kind = 0;
            if (!byte(kind, "the array's elements"))
                return false;
            switch (kind) {
                case Library:
                    if (!library())
                        return false;
                    break;
                case MemberReference: {
                    std::int32_t element = 0;
                    if (!int32(element, "a reference"))
                        return false;
                    array.elements.emplace_back(slot++, element);
                    break;
                }
                case ObjectNull:
                    ++slot;
                    break;
                case ObjectNullMultiple256:
                case ObjectNullMultiple: {
                    std::int32_t run = 0;
                    if (kind == ObjectNullMultiple256) {
                        std::uint8_t small = 0;
                        if (!byte(small, "a run of nulls"))
                            return false;
                        run = small;
                    } else if (!int32(run, "a run of nulls")) {
                        return false;
                    }
                    // Compared with the room left, not added to `slot` first, so a huge run cannot
                    // overflow. With length 4 and slot 1, runs of 1 to 3 fit; a run of 0 or less
                    // would not move forward.
                    if (run < 1 || run > length - slot)
                        return fail("a run of " + std::to_string(run) +
                                    " nulls does not fit the array");
                    slot += run;
                    break;
                }
                case ClassWithId:
                case SystemClassWithMembers:
                case ClassWithMembers:
                case SystemClassWithMembersAndTypes:
                case ClassWithMembersAndTypes: {
                    std::int32_t element = 0;
                    // `slot` moves on only after the record is read whole; classRecord fills in
                    // the id to store.
                    if (!classRecord(kind, Place::ArraySlot, element))
                        return false;
                    array.elements.emplace_back(slot++, element);
                    break;
                }
                default:
                    return fail("unexpected record kind " + std::to_string(kind) +
                                " in the list's array");
            }
        }
        return true;
    }

    // --- the second pass: from the root down ---
    template <class T>
    const T* lookup(std::int32_t id) const {
        // Null covers both an unknown id and an object of another kind, so callers need just one
        // check.
        const auto found = objects_.find(id);
        return found == objects_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    bool resolve(std::vector<DataEntry>& out) {
        const auto* list = lookup<ListObject>(rootId_);
        if (list == nullptr)
            return failWhole("the root object is not a list of records");
        const auto* array = list->items ? lookup<ArrayObject>(*list->items) : nullptr;
        if (array == nullptr)
            return failWhole("the list's array is missing");
        if (list->size < 0 || list->size > array->length)
            return failWhole("the list says it holds " + std::to_string(list->size) +
                             " records in an array of " + std::to_string(array->length));
        const auto size = static_cast<std::size_t>(list->size);
        if (array->elements.size() < size)
            return failWhole("the list holds empty records");
        out.reserve(size);
        // Each record reached through the list gets its own copy of its date, also when
        // many references share one record or one string: a small file could otherwise
        // make gigabytes of copies. A real list stores each date about once.
        const std::size_t textBudget = DecodedTextPerInputByte * bytes_.size();
        std::size_t textBytes = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const auto [slot, id] = array->elements[i];
            if (slot != static_cast<std::int32_t>(i))
                return failWhole("record " + std::to_string(i) + " of the list is empty");
            const auto* record = lookup<RecordObject>(id);
            if (record == nullptr)
                return failWhole("record " + std::to_string(i) + " of the list is not a record");
            DataEntry entry = record->entry;
            if (record->date) {
                const auto* date = lookup<StringObject>(*record->date);
                if (date == nullptr)
                    return failWhole("the date of record " + std::to_string(i) +
                                     " is not a string");
                textBytes += date->text.size();
                if (textBytes > textBudget)
                    return failWhole("the records' dates add up to more than " +
                                     std::to_string(textBudget) + " bytes, " +
                                     std::to_string(DecodedTextPerInputByte) +
                                     " times the size of the data");
                entry.DateValue = date->text;
            }
            out.push_back(std::move(entry));
        }
        return true;
    }

    std::string_view bytes_;
    // The next unread byte. It moves only after the size check, so it stays within the input and
    // left() cannot wrap.
    std::size_t pos_ = 0;
    std::size_t at_ = 0;  ///< where the value read last begins, for error messages
    // The first failure's message; empty while nothing has failed.
    std::string error_;
    std::int32_t rootId_ = 0;
    std::size_t trailingBytes_ = 0;  ///< what follows the end record, left unread
    std::set<std::int32_t> libraries_;
    // By the id of the object that brought the metadata, which is how later records name it.
    std::map<std::int32_t, ClassLayout> layouts_;
    // Every object read so far, of whichever kind, shares this one id space.
    std::map<std::int32_t, Object> objects_;
};

}  // namespace

// Each call gets a fresh reader, so nothing carries over between decodes. The records own their
// text, and `bytes` need only last for the call. On failure the record list is empty and `error`
// says why.
SaveDecode decodeSave(std::string_view bytes) {
    return StreamReader(bytes).run();
}

}  // namespace persistence
