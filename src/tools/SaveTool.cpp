// gostop-tool save: prints a save file as JSON, writes one from JSON, or checks one.
#include "tools/SaveTool.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "persistence/DataEntry.h"
#include "persistence/SaveFile.h"
#include "tools/JsonDocument.h"
#include "tools/RecordJson.h"
#include "tools/ToolInput.h"

namespace tools {
namespace {

// Goes to standard output on request only; wrong usage gets a one-line error that points to
// --help.
constexpr const char* Usage =
    "usage: gostop-tool save dump FILE    print the records of a save file as JSON\n"
    "       gostop-tool save write FILE   write a save file from a JSON array on standard input\n"
    "       gostop-tool save check FILE   exit 0 when FILE is a readable save file\n"
    "\n"
    "A record is an object with the integer fields level, npcMoney, playerMoney, pandon,\n"
    "countRollback, countSeePile, playTime, countWin, countLose, countDraw and DateValue\n"
    "(a string or null). Exit status: 0 success, 1 the file cannot be read or written,\n"
    "2 bad usage or an invalid input document.\n";

// These values are the process exit status that the usage text promises, so changing one changes
// what calling scripts see.
constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int BadInput = 2;

// Hands the status back, so a caller can print the reason and leave in one return statement.
int error(const std::string& what, int status) {
    std::fprintf(stderr, "error: %s\n", what.c_str());
    return status;
}

/// Reads FILE as a save file; on failure prints why and gives the exit status.
std::optional<std::vector<DataEntry>> readRecords(const std::string& file, int& status) {
    persistence::SaveRead read = persistence::readSaveFile(file);
    // A missing file gets its message here; for the other failures the reader's own text is
    // printed.
    if (read.status == persistence::SaveStatus::Missing) {
        status = error("cannot open '" + file + "': No such file or directory", Failed);
        return std::nullopt;
    }
    if (read.status != persistence::SaveStatus::Loaded) {
        status = error(read.error, Failed);
        return std::nullopt;
    }
    // The list is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(read.records);
}

int dump(const std::string& file) {
    int status = Ok;
    // readRecords sets `status` only when it fails, so it is meaningful only when no records came
    // back.
    const auto records = readRecords(file, status);
    if (!records)
        return status;
    Json array = Json::array();
    for (const DataEntry& record : *records)
        array.push_back(recordJson(record));
    // dump() throws when a string is not valid UTF-8, which the text of DateValue may cause. The
    // whole text is made before the first byte is written, so such a failure prints no partial
    // array.
    try {
        const std::string text = array.dump();
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    } catch (const Json::exception& e) {
        return error(std::string("cannot print the records: ") + e.what(), Failed);
    }
    // Flushing now lets a failed write of the buffered output still change the exit status.
    return std::fflush(stdout) == 0 ? Ok : error("cannot write to standard output", Failed);
}

// Reads the whole file and drops the records. A file that loads with no records passes too, since
// an empty list is still a result.
int check(const std::string& file) {
    int status = Ok;
    return readRecords(file, status) ? Ok : status;
}

// The input is read, parsed and converted in full before the save file is touched, so a bad
// document leaves an existing file as it was.
int write(const std::string& file) {
    const InputRead input = readInput("-", "the records");
    if (!input.ok())
        return error(input.error, input.status);
    const JsonRead read = parseJsonDocument(input.text, "standard input");
    if (!read.ok())
        return error(read.error, read.status);
    const Json& document = read.value;
    // recordsFromJson makes the same test, but its message does not say where the document came
    // from.
    if (!document.is_array())
        return error("standard input is not a JSON array of records", BadInput);
    std::string why;
    const std::optional<std::vector<DataEntry>> records = recordsFromJson(document, why);
    if (!records)
        return error(why, BadInput);
    const engine::FileChange written = persistence::writeSaveFile(file, *records);
    return written.ok() ? Ok : error(written.error, Failed);
}

}  // namespace

int runSaveTool(const std::vector<std::string>& args) {
    // Help is recognised only as the sole argument; `save dump --help` looks for a file named
    // --help.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return Ok;
    }
    // Must come before the arguments are indexed. A lone unknown command therefore gets this
    // message and not the one at the end.
    if (args.size() != 2) {
        return error("save needs a command and a FILE (see gostop-tool save --help)", BadInput);
    }
    const std::string& command = args[0];
    const std::string& file = args[1];
    if (command == "dump")
        return dump(file);
    if (command == "write")
        return write(file);
    if (command == "check")
        return check(file);
    return error("unknown save command '" + command + "' (try gostop-tool save --help)", BadInput);
}

}  // namespace tools
