// The save stream reader and writer: the sample saves, streams laid out the ways other
// serializers lay them out, and damaged input of every kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "persistence/SaveCodec.h"
#include "persistence/StreamBuilder.h"

namespace {

using persistence::decodeSave;
using persistence::encodeSave;
using savetest::Stream;

// Decodes and encodes save streams from three sources: sample files, streams put together piece by
// piece with savetest::Stream, and damaged bytes. The table in samples() drives the exact-bytes,
// truncation and flipped-byte tests, and acceptedStreams() holds layouts that must read although
// our writer need not produce them. Refused input must give an error and no records. Samples are
// opened at run time under GOSTOP_FIXTURE_DIR, and one that cannot be opened comes back as an
// empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(GOSTOP_FIXTURE_DIR) + "/save/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Works on its own copy, so the caller's record keeps its date. A nullopt date stands for a null
// in the stream.
DataEntry withDate(DataEntry r, std::optional<std::string> date) {
    r.DateValue = std::move(date);
    return r;
}

// A sample must be in our own writer's layout, because encoding its records has to give back the
// file byte for byte. A stream laid out another way belongs in acceptedStreams().
struct Sample {
    const char* file;
    std::vector<DataEntry> records;
};

// Built on the first call and shared afterwards. The new-record.bin entry has to stay first, since
// the test for trailing bytes takes its expected records from front().
const std::vector<Sample>& samples() {
    // The braces fill DataEntry in member order: a 32-bit number, two 64-bit ones, seven more
    // 32-bit ones, then the date. A member added or moved in DataEntry shifts these values.
    static const std::vector<Sample> all = {
        {"new-record.bin", {makeNewRecord("20261223")}},
        {"stage3-level5.bin", {{5, 1000000, 123456789012, 500, 3, 7, 2, 345, 120, 0, "20261101"}}},
        {"empty-list.bin", {}},
        {"null-date.bin", {withDate(DataEntry{}, std::nullopt)}},
        {"extremes.bin",
         {{11, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(),
           std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
           std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
           std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 0,
           "20261223"}}},
    };
    return all;
}

TEST(SaveCodec, SamplesReadAsTheirRecordsAndOurWriterGivesTheSameBytes) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.file);
        const std::string bytes = fixture(sample.file);
        // Stops on a sample that could not be opened, which would otherwise show up as a puzzling
        // decode error.
        ASSERT_FALSE(bytes.empty());
        const persistence::SaveDecode decoded = decodeSave(bytes);
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        EXPECT_EQ(decoded.records, sample.records);
        // Comparing bytes pins the layout itself. A writer change that our own reader still
        // accepts would pass a round trip but fail here.
        EXPECT_EQ(encodeSave(sample.records), bytes);
    }
}

TEST(SaveCodec, WrittenListsOfEveryLengthAndValueReadBack) {
    // The seed is fixed, so a failing list comes out the same on the next run.
    std::mt19937_64 random(7);
    // The cast keeps the low 32 bits of each draw, so negative numbers turn up as well as positive
    // ones.
    const auto any32 = [&] { return static_cast<std::int32_t>(random()); };
    const auto any64 = [&] { return static_cast<std::int64_t>(random()); };
    // Lengths that leave one null, a short run, a long run and a full array behind.
    for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 300u, 513u}) {
        // Two fixed records are added after the random ones, so the lists hold 2, 3, 5, 6, 7, 302
        // and 515 records.
        std::vector<DataEntry> records;
        for (std::size_t i = 0; i < count; ++i) {
            DataEntry r{any32(), any64(), any64(), any32(), any32(),     any32(),
                        any32(), any32(), any32(), any32(), std::nullopt};
            // Records 2, 5, 8 and so on keep a null date, which mixes nulls and strings in one
            // list. The others get one to eight digits without padding, so the text need not be a
            // real date: the codec has to carry it as it stands.
            if (i % 3 != 2)
                r.DateValue = std::to_string(random() % 100000000);
            records.push_back(r);
        }
        // The limits of both number sizes, some negatives, and a date whose length in bytes
        // differs from its length in characters: 300 letters and two Korean syllables of three
        // bytes each make 306 bytes. That is over 127, so the length takes two bytes.
        records.push_back(
            {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::min(),
             std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int32_t>::max(), -1,
             0, -5, 1, 2, 3, std::string(300, 'x') + "한글"});
        // A length of 20000 is over 16383, the most that two length bytes of seven bits each can
        // hold, so this one takes three.
        records.push_back(withDate(DataEntry{}, std::string(20000, 'y')));
        // The size known before a save is the size of what it writes.
        EXPECT_EQ(persistence::encodedSaveSize(records), encodeSave(records).size()) << count;
        // Encodes the list a second time, apart from the size check above, and reads that result.
        const persistence::SaveDecode decoded = decodeSave(encodeSave(records));
        ASSERT_TRUE(decoded.ok()) << count << ": " << decoded.error;
        EXPECT_EQ(decoded.records, records) << count;
    }
}

// --- streams as other writers lay them out ---

struct Accepted {
    const char* what;
    std::string bytes;
    std::vector<DataEntry> records;
};

// In these streams library(2) declares library 2, list(1, 3, 2) is object 1 with its items in
// object 3 and a _size of 2, array(3, 4) is object 3 with four slots, and ref(4) points at object
// 4. record(4, a, 6) writes object 4 with its class, the values of a, and its date as string
// object 6. recordWithId(5, 4) is object 5 using the class that object 4 declared.
std::vector<Accepted> acceptedStreams() {
    const DataEntry a = savetest::sampleRecord(1);
    const DataEntry b = savetest::sampleRecord(2);
    std::vector<Accepted> cases;

    // The four slots are two references and a run of two nulls. Both references point forward, to
    // records that come after the array, so they can be resolved only later. Record 5 gives its
    // date as a reference to string 6, which is why b is expected with the date of a.
    cases.push_back({"a later record reuses the first one's class and its date string",
                     Stream()
                         .header()
                         .library(2)
                         .list(1, 3, 2)
                         .array(3, 4)
                         .ref(4)
                         .ref(5)
                         .nulls256(2)
                         .record(4, a, 6)
                         .recordWithId(5, 4)
                         .numbers(b)
                         .ref(6)
                         .end(),
                     {a, withDate(b, a.DateValue)}});

    // Both slots name object 4. A repeated reference is not a repeated id: it gives two equal
    // records in the list.
    cases.push_back(
        {"the same record object twice in the list",
         Stream().header().library(2).list(1, 3, 2).array(3, 2).ref(4).ref(4).record(4, a, 5).end(),
         {a, a}});

    // One reference, a null, a run of 997 and another null fill the 1000 slots exactly. The _size
    // of 1 decides how many slots are records.
    cases.push_back({"unused slots as single nulls and as a long run",
                     Stream()
                         .header()
                         .library(2)
                         .list(1, 3, 1)
                         .array(3, 1000)
                         .ref(4)
                         .null()
                         .nullsMany(997)
                         .null()
                         .record(4, a, 5)
                         .end(),
                     {a}});

    // No library or class name here matches the usual ones, so the reader has to know the classes
    // by their members. The list's class is in library 9 and the record's in library 7. The 41 is
    // the list's _version, which has no effect on the records.
    cases.push_back({"other library, class and list names, the list in a library of its own",
                     Stream()
                         .header()
                         .library(7,
                                  "Assembly-CSharp, Version=1.2.3.4, Culture=neutral, "
                                  "PublicKeyToken=null")
                         .library(9, "System.Private.CoreLib")
                         .listClass(1, 7, 9, "System.Collections.Generic.List`1[[Game.Save.Entry]]")
                         .ref(3)
                         .int32(1)
                         .int32(41)
                         .array(3, 1, 7, "Game.Save.Entry")
                         .ref(4)
                         .recordClass(4, 7, "Game.Save.Entry")
                         .numbers(a)
                         .string(5, *a.DateValue)
                         .end(),
                     {a}});

    // Without types in the class, each number has to state its own: a byte 8, then 8 for a 32-bit
    // or 9 for a 64-bit number, then the value.
    cases.push_back({"member types left out: numbers in typed records",
                     [&] {
                         Stream s;
                         s.header().library(2);
                         // the list as a system class without member types
                         s.byte(2).int32(1).text("List").int32(3);
                         s.text("_items").text("_size").text("_version");
                         // The values follow the order of the names: a reference for _items, then
                         // 1 for _size and 1 for _version.
                         s.ref(3).byte(8).byte(8).int32(1).byte(8).byte(8).int32(1);
                         s.array(3, 1).ref(4);
                         // the record as a class of the library without member types
                         s.byte(3).int32(4).text("DataEntry").int32(11);
                         // Values are matched to names by position, so the numbers written below
                         // must keep the order of RecordMembers.
                         for (const std::string& m : savetest::RecordMembers)
                             s.text(m);
                         // The id of the library declared above. The list has no such id, being
                         // written as a system class.
                         s.int32(2);
                         s.byte(8).byte(8).int32(a.level);
                         s.byte(8).byte(9).int64(a.npcMoney);
                         s.byte(8).byte(9).int64(a.playerMoney);
                         for (std::int32_t v : {a.pandon, a.countRollback, a.countSeePile,
                                                a.playTime, a.countWin, a.countLose, a.countDraw})
                             s.byte(8).byte(8).int32(v);
                         // A string is an object with an id of its own, here 5, so it takes no
                         // type bytes in front.
                         s.string(5, *a.DateValue).end();
                         return s.bytes();
                     }(),
                     {a}});

    // Here _items comes last in the list and the date first in the record, so a reader that took
    // values by fixed position would mix them up. It has to go by the declared names.
    cases.push_back({"members in another order",
                     [&] {
                         Stream s;
                         s.header().library(2);
                         s.byte(4).int32(1).text("List").int32(3);
                         s.text("_size").text("_version").text("_items");
                         // One kind byte for each member, 0 for a number and 4 for a class, then
                         // the details in the same order: an 8 for each 32-bit number, and the
                         // class name and library for the array.
                         s.byte(0).byte(0).byte(4).byte(8).byte(8).text("DataEntry[]").int32(2);
                         // A _size of 1, a _version of 5 and the reference to the array, in the
                         // order named above.
                         s.int32(1).int32(5).ref(3);
                         s.array(3, 1).ref(4);
                         s.byte(5).int32(4).text("DataEntry").int32(11);
                         s.text("DateValue").text("playerMoney").text("level");
                         for (const char* m :
                              {"npcMoney", "pandon", "countRollback", "countSeePile", "playTime",
                               "countWin", "countLose", "countDraw"})
                             s.text(m);
                         // A 1 for the date, a string, then ten zeros for the numbers: eleven
                         // kinds for the eleven members.
                         s.byte(1);
                         for (int i = 0; i < 10; ++i)
                             s.byte(0);
                         // The number types in the order of the names, so playerMoney and npcMoney
                         // get the two 9s and the rest are 32-bit. The string needs no entry.
                         for (std::uint8_t t : {9, 8, 9, 8, 8, 8, 8, 8, 8, 8})
                             s.byte(t);
                         s.int32(2);
                         // The null is the date. Both kinds of money are 64-bit, so mixing them up
                         // would not break the stream but would show in the comparison.
                         s.null().int64(a.playerMoney).int32(a.level).int64(a.npcMoney);
                         for (std::int32_t v : {a.pandon, a.countRollback, a.countSeePile,
                                                a.playTime, a.countWin, a.countLose, a.countDraw})
                             s.int32(v);
                         return s.end().bytes();
                     }(),
                     {withDate(a, std::nullopt)}});

    // The array stands where the value of _items belongs, and the records stand in its slots, so
    // reading nests three deep. Two records and a null fill the three slots. Only then come the
    // list's remaining members, the two 2s for _size and _version.
    cases.push_back({"the array inside the list and the records inside the array",
                     Stream()
                         .header()
                         .library(2)
                         .listClass(1)
                         .byte(7)
                         .int32(3)
                         .byte(0)
                         .int32(1)
                         .int32(3)
                         .byte(4)
                         .text("DataEntry")
                         .int32(2)
                         .record(4, a, 5)
                         .recordWithId(6, 4)
                         .numbers(b)
                         .string(7, "")
                         .null()
                         .int32(2)
                         .int32(2)
                         .end(),
                     {a, withDate(b, "")}});

    // The list is object 1 but arrives last, so the reader cannot take the first object for the
    // root. Library 8 belongs to no class and may still stand between two objects.
    cases.push_back({"the array and records before the list, libraries between them",
                     Stream()
                         .header(1)
                         .library(2)
                         .array(3, 1)
                         .ref(4)
                         .library(8, "Unused")
                         .record(4, a, 5)
                         .list(1, 3, 1)
                         .end(),
                     {a}});

    // Each length byte holds seven bits, and its high bit says that another follows. 0x88 0x80
    // 0x00 is 8 + 0 + 0, the same length as a single 0x08.
    cases.push_back({"a string length in more bytes than it needs",
                     Stream()
                         .header()
                         .library(2)
                         .list(1, 3, 1)
                         .array(3, 1)
                         .ref(4)
                         .recordClass(4)
                         .numbers(a)
                         .byte(6)
                         .int32(5)
                         .byte(0x88)
                         .byte(0x80)
                         .byte(0x00)
                         .raw("20261101")
                         .end(),
                     {a}});

    // A serializer reads these too: a member declared a plain object is followed by its
    // value as a whole record, and the stream ends at its end record.
    cases.push_back({"the date declared a plain object, given as a string, a reference, a null",
                     Stream()
                         .header()
                         .library(2)
                         .list(1, 3, 3)
                         .array(3, 3)
                         .ref(4)
                         .ref(6)
                         .ref(7)
                         .recordClass(4, 2, "DataEntry", Stream::Date::AsObject)
                         .numbers(a)
                         .string(5, *a.DateValue)
                         .recordWithId(6, 4)
                         .numbers(b)
                         .ref(5)
                         .recordWithId(7, 4)
                         .numbers(b)
                         .null()
                         .end(),
                     {a, withDate(b, a.DateValue), withDate(b, std::nullopt)}});

    // A member declared a plain object promises nothing about its value, so whether it is an array
    // of records shows only once the reference is resolved.
    cases.push_back({"the list's array declared a plain object, given by reference",
                     Stream()
                         .header()
                         .library(2)
                         .listClassItemsAsObject(1)
                         .ref(3)
                         .int32(1)
                         .int32(1)
                         .array(3, 1)
                         .ref(4)
                         .record(4, a, 5)
                         .end(),
                     {a}});

    // The two slots are filled by the record and a null. The two 1s after them are the list's
    // _size and _version.
    cases.push_back({"the list's array declared a plain object, given in place",
                     Stream()
                         .header()
                         .library(2)
                         .listClassItemsAsObject(1)
                         .array(3, 2)
                         .record(4, a, 5)
                         .null()
                         .int32(1)
                         .int32(1)
                         .end(),
                     {a}});

    // The junk starts with a zero byte, so its length of 7 is given. Built from the literal alone,
    // the string would end before that byte and add nothing.
    cases.push_back(
        {"bytes after the end record",
         Stream().header().library(2).list(1, 3, 1).array(3, 1).ref(4).record(4, a, 5).end().raw(
             std::string("\x00\x0b\xffjunk", 7)),
         {a}});
    return cases;
}

TEST(SaveCodec, ReadsStreamsAsOtherWritersLayThemOut) {
    for (const Accepted& c : acceptedStreams()) {
        SCOPED_TRACE(c.what);
        const persistence::SaveDecode decoded = decodeSave(c.bytes);
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        EXPECT_EQ(decoded.records, c.records);
    }
}

// --- what the reader must refuse ---

/// The new-record sample with the bytes at `offset` replaced.
std::string patched(std::size_t offset, std::string_view with) {
    // Exactly as many bytes go in as come out, so the file keeps its length and later offsets stay
    // true. A patch with a zero byte in it has to be passed as a std::string with its length,
    // because a plain literal would be cut at the zero.
    std::string bytes = fixture("new-record.bin");
    bytes.replace(offset, with.size(), with);
    return bytes;
}

// Goes through Stream, so a patch has the same byte order as a built stream: le32(5) is 05 00 00
// 00.
std::string le32(std::int32_t v) {
    return Stream().int32(v).bytes();
}

// Most cases change one field of a good file, so that the field named is the one at fault. Streams
// are built by hand where the layout itself has to differ.
TEST(SaveCodec, RefusesStreamsThatAreNotTheListOfRecords) {
    const DataEntry a = savetest::sampleRecord(1);
    const std::string good = fixture("new-record.bin");
    // Offsets in new-record.bin: 0x0fd the list's _size, 0x10a the array's layout,
    // 0x10b its rank, 0x10f its length, 0x113 its element type, 0x123 its reference to
    // the record, 0x127 its null run, 0x12a the record's id, 0x138 its member count,
    // 0x13d its first member name, 0x1b3 its date's type, 0x1b5 npcMoney's type,
    // 0x1be its library, 0x1f3 the date string's id, 0x1f7 its length.
    const struct {
        const char* what;
        // Some patches use offsets not listed above: 1 is the root's id and 9 the version in the
        // stream header, 0x105 is the type byte in front of the array's id, and 0x1f8 is the first
        // byte of the date's text. A _size of 2 fails because it takes in a slot that holds a
        // null.
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"no stream header", good.substr(1)},
        {"another stream version", patched(9, le32(2))},
        {"the root is the array", patched(1, le32(3))},
        {"the root does not exist", patched(1, le32(99))},
        {"more records than the array holds", patched(0x0fd, le32(5))},
        {"a negative record count", patched(0x0fd, le32(-1))},
        {"a record slot left empty", patched(0x0fd, le32(2))},
        {"a negative array length", patched(0x10f, le32(-4))},
        {"an array too long for its nulls", patched(0x10f, le32(0x7fffffff))},
        {"a run of nulls past the array's end", patched(0x127, "\x0d\x04")},
        {"an empty run of nulls", patched(0x127, std::string("\x0d\x00", 2))},
        {"a huge run of nulls", patched(0x127, "\x0e\xff\xff\xff\x7f")},
        {"a record with a huge member count", patched(0x138, le32(0x7fffffff))},
        {"a record with twelve members", patched(0x138, le32(12))},
        {"an object id used twice", patched(0x1f3, le32(4))},
        {"a string length past the end", patched(0x1f7, "\x7f")},
        {"a string length over five bytes", patched(0x1f7, "\xff\xff\xff\xff\xff")},
        {"a date that is not UTF-8", patched(0x1f8, "\xc0\x80")},
        {"a date that is a number", patched(0x1b3, std::string(1, '\0'))},
        {"money declared as a 32-bit number", patched(0x1b5, "\x08")},
        {"a member renamed", patched(0x13d, "Level")},
        {"an object id of zero", patched(0x12a, le32(0))},
        {"a reference to nothing", patched(0x123, le32(42))},
        {"a record's class in a library never declared", patched(0x1be, le32(6))},
        {"an array of primitives", patched(0x113, std::string(1, '\0'))},
        {"a two-dimensional array", patched(0x10b, le32(2))},
        {"an array of objects", patched(0x105, "\x10")},
        {"a single-dimension array with a lower bound", patched(0x10a, "\x03")},
        {"a method call in the array", patched(0x127, "\x15")},
        {"the record where the list's array should be",
         Stream().header().library(2).list(1, 4, 1).record(4, a, 5).end()},
        {"the date is a record", Stream()
                                     .header()
                                     .library(2)
                                     .list(1, 3, 1)
                                     .array(3, 1)
                                     .ref(4)
                                     .recordClass(4)
                                     .numbers(a)
                                     .ref(4)
                                     .end()},
        {"the array holds the list",
         Stream().header().library(2).list(1, 3, 1).array(3, 1).listClass(5).ref(3).int32(1).int32(
             1)},
        {"a class reused before it is declared", Stream()
                                                     .header()
                                                     .library(2)
                                                     .list(1, 3, 1)
                                                     .array(3, 1)
                                                     .recordWithId(4, 9)
                                                     .numbers(a)
                                                     .null()
                                                     .end()},
        {"a library declared twice",
         Stream().header().library(2).library(2).list(1, 3, 0).array(3, 0).end()},
        {"a class with the list's member count but other members",
         Stream().header().byte(4).int32(1).text("L").int32(3).text("_items").text("_size").text(
             "_count")},
        {"a member named twice",
         Stream().header().byte(4).int32(1).text("L").int32(3).text("_items").text("_size").text(
             "_size")},
        {"an untyped number given as a 64-bit one", Stream()
                                                        .header()
                                                        .byte(2)
                                                        .int32(1)
                                                        .text("L")
                                                        .int32(3)
                                                        .text("_items")
                                                        .text("_size")
                                                        .text("_version")
                                                        .null()
                                                        .byte(8)
                                                        .byte(9)
                                                        .int64(0)},
        {"an end record alone", Stream().end()},
        {"a number declared a plain object",
         [&] {
             // A finished stream is changed in place, at a position found by name, so no offset
             // has to be counted by hand.
             std::string bytes = Stream()
                                     .header()
                                     .library(2)
                                     .list(1, 3, 1)
                                     .array(3, 1)
                                     .ref(4)
                                     .record(4, a, 5)
                                     .end()
                                     .bytes();
             // the first member type of the record's class: level's
             const std::size_t types = bytes.find("DateValue") + 9;
             // DateValue is the last member name and nine letters long, and the member kinds
             // follow it directly. The first kind is level's, and it turns from a number into a
             // plain object.
             bytes[types] = 2;
             return bytes;
         }()},
        {"the date declared a plain object, given as a number",
         Stream()
             .header()
             .library(2)
             .list(1, 3, 1)
             .array(3, 1)
             .ref(4)
             .recordClass(4, 2, "DataEntry", Stream::Date::AsObject)
             .numbers(a)
             .byte(8)
             .byte(8)
             .int32(20261101)
             .end()},
        {"the list's array declared a plain object, given as a record",
         Stream()
             .header()
             .library(2)
             .listClassItemsAsObject(1)
             .record(4, a, 5)
             .int32(1)
             .int32(1)
             .end()},
        {"the list's array declared a plain object, given as a string",
         Stream()
             .header()
             .library(2)
             .listClassItemsAsObject(1)
             .string(3, "x")
             .int32(0)
             .int32(0)
             .end()},
        {"bytes after an end record that ends nothing",
         Stream().header().library(2).list(1, 3, 1).end().raw(std::string(1, '\0'))},
    };
    // The checks are EXPECTs, so one case that is wrongly accepted does not hide the ones after
    // it.
    for (const auto& c : cases) {
        const persistence::SaveDecode decoded = decodeSave(c.bytes);
        EXPECT_FALSE(decoded.ok()) << c.what;
        // Records read before the damage was found must not come out, or a caller could take part
        // of a list for the whole.
        EXPECT_TRUE(decoded.records.empty()) << c.what;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the error begins with that text.
        EXPECT_EQ(decoded.error.rfind("damaged save data", 0), 0u)
            << c.what << ": " << decoded.error;
    }
}

TEST(SaveCodec, BytesAfterTheEndAreIgnoredAndSaySo) {
    const std::string good = fixture("new-record.bin");
    // A stream without trailing bytes must leave the note empty, so that a note means something.
    EXPECT_TRUE(decodeSave(good).note.empty());
    // The length is given because the second of the three bytes is zero.
    const persistence::SaveDecode decoded = decodeSave(good + std::string("\x0b\x00\x01", 3));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    // Ignoring the tail must not change what was read, so the records are those of the untouched
    // sample.
    EXPECT_EQ(decoded.records, samples().front().records);
    EXPECT_NE(decoded.note.find("3 bytes"), std::string::npos) << decoded.note;
}

/// A list of `count` references to one record whose date is `date`.
std::string referencesToOneRecord(std::int32_t count, const std::string& date) {
    // The stream holds the record and its date once, however large `count` is. Each further copy
    // costs the file one more reference, while the decoded list grows by a whole date.
    Stream s;
    s.header().library(2).list(1, 3, count).array(3, count);
    for (std::int32_t i = 0; i < count; ++i)
        s.ref(4);
    // Object 4 comes after the references to it, so how long its date is comes to light only once
    // the array has been read.
    return s.record(4, withDate(savetest::sampleRecord(1), date), 5).end().bytes();
}

/// A list of `count` records, each in place, that all name one string as their date.
std::string recordsSharingOneString(std::int32_t count, const std::string& date) {
    const DataEntry a = savetest::sampleRecord(1);
    Stream s;
    s.header().library(2).list(1, 3, count).array(3, count);
    // The first record brings the class and string 5, which the later ones refer back to. It is
    // written before the loop, so `count` has to be at least 1.
    s.recordClass(4).numbers(a).string(5, date);
    // Starts at 1 because the first slot is already filled. The ids run from 6 upwards, clear of
    // record 4 and string 5.
    for (std::int32_t i = 1; i < count; ++i)
        s.recordWithId(5 + i, 4).numbers(a).ref(5);
    return s.end().bytes();
}

// The two builders share the date in different ways, one through a repeated record and the other
// through a repeated string, so a limit that watched just one of them would miss the other. For
// each, 2000 records times 100000 bytes makes the 200 MB.
TEST(SaveCodec, ASmallFileCannotMakeTheReaderCopyOneDateWithoutEnd) {
    // Each record gets its own copy of its date, so these would each take 200 MB.
    const std::string longDate(100000, '7');
    // The sample (a seed of the fuzz target too): 110 KB for 600 MB of copies.
    for (const std::string& bytes :
         {referencesToOneRecord(2000, longDate), recordsSharingOneString(2000, longDate),
          fixture("many-references.bin")}) {
        const persistence::SaveDecode decoded = decodeSave(bytes);
        EXPECT_FALSE(decoded.ok()) << bytes.size();
        EXPECT_TRUE(decoded.records.empty());
        // Checks the reason as well, so that a stream refused for some other fault does not pass
        // for the limit at work.
        EXPECT_NE(decoded.error.find("dates add up"), std::string::npos) << decoded.error;
    }
    // Copies of a real date are no burden: a list of one record many times still reads.
    for (const std::string& bytes :
         {referencesToOneRecord(5000, "20261223"), recordsSharingOneString(5000, "20261223")}) {
        const persistence::SaveDecode decoded = decodeSave(bytes);
        // Here 5000 dates of eight bytes add up to 40000 bytes, so the limit has to go by the
        // bytes copied and not by the number of references.
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        ASSERT_EQ(decoded.records.size(), 5000u);
        // The last record gets its date through a reference in both streams.
        EXPECT_EQ(decoded.records.back().DateValue, "20261223");
    }
}

// Covers the cuts that leave a complete list but lose the end of the stream: even one missing byte
// must be an error, or a half-written file could pass for a whole one.
TEST(SaveCodec, EveryTruncationOfEverySampleIsAnError) {
    for (const Sample& sample : samples()) {
        const std::string bytes = fixture(sample.file);
        // Runs from the empty string to one byte short of the file. The full length is left out
        // because it has to read.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(decodeSave(bytes.substr(0, length)).ok()) << sample.file << " " << length;
    }
}

// Not every flip can be noticed, since a changed amount of money is still a valid number. The test
// therefore asks for one of two results: an error, or records that survive being saved.
TEST(SaveCodec, FlippedBytesGiveAnErrorOrRecordsThatWriteBackTheSame) {
    for (const Sample& sample : samples()) {
        const std::string bytes = fixture(sample.file);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The masks flip the lowest bit, a middle one, the highest one and all eight. A byte
            // 0x08 becomes 0x09, 0x18, 0x88 and 0xf7.
            for (unsigned mask : {0x01u, 0x10u, 0x80u, 0xffu}) {
                std::string damaged = bytes;
                // The byte is made unsigned first because a plain char may be negative from 0x80
                // up.
                damaged[i] = static_cast<char>(static_cast<unsigned char>(damaged[i]) ^ mask);
                const persistence::SaveDecode decoded = decodeSave(damaged);
                if (!decoded.ok())
                    continue;
                // A flip in a value (or a name) still reads; what it reads must survive a
                // save unchanged.
                const persistence::SaveDecode again = decodeSave(encodeSave(decoded.records));
                // Whatever the reader accepts, the writer must be able to write in a form the
                // reader takes again.
                ASSERT_TRUE(again.ok()) << sample.file << " " << i;
                // Records are compared and not bytes: encodeSave is given the records alone, so a
                // flipped class name that still reads is not carried over.
                EXPECT_EQ(again.records, decoded.records) << sample.file << " " << i;
            }
        }
    }
}

}  // namespace
