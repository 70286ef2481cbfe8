#include "persistence/SaveFile.h"

#include "engine/Log.h"
#include "persistence/SaveCodec.h"

namespace persistence {

SaveRead readSaveFile(const std::filesystem::path& path) {
    SaveRead result;
    engine::FileRead file = engine::readWholeFile(path, MaxSaveFileBytes);
    switch (file.status) {
        case engine::ReadStatus::Ok:
            break;
        case engine::ReadStatus::Missing:
            result.status = SaveStatus::Missing;
            return result;
        case engine::ReadStatus::TooBig:
            // Its size was read: far more than any save, so it is none.
            result.status = SaveStatus::Damaged;
            result.error = std::move(file.error);
            return result;
        case engine::ReadStatus::Unreadable:
            result.status = SaveStatus::Unreadable;
            result.error = std::move(file.error);
            return result;
    }
    SaveDecode decoded = decodeSave(file.bytes);
    if (!decoded.ok()) {
        result.status = SaveStatus::Damaged;
        result.error.assign(1, '\'');
        result.error.append(path.string()).append("': ").append(decoded.error);
        return result;
    }
    // A list that could not be saved again would make every later save fail.
    if (encodedSaveSize(decoded.records) > MaxSaveFileBytes) {
        result.status = SaveStatus::Damaged;
        result.error.assign(1, '\'');
        result.error.append(path.string())
            .append("': its ")
            .append(std::to_string(decoded.records.size()))
            .append(" records are more than a save file may hold");
        return result;
    }
    result.status = SaveStatus::Loaded;
    result.records = std::move(decoded.records);
    if (!decoded.note.empty()) {
        result.note.assign(1, '\'');
        result.note.append(path.string()).append("': ").append(decoded.note);
    }
    return result;
}

SaveRead loadSaveFile(const std::filesystem::path& path) {
    SaveRead result = readSaveFile(path);
    if (!result.note.empty())
        engine::logLine(result.note);
    if (result.status != SaveStatus::Damaged)
        return result;
    engine::logLine("the save file cannot be read: " + result.error);
    const engine::FileChange moved = moveDamagedAside(path);
    if (moved.ok()) {
        result.keptAs = moved.path;
        engine::logLine("the damaged save file is kept as '" + moved.path.string() +
                        "'; starting a new record");
    } else {
        engine::logLine(moved.error);
    }
    return result;
}

engine::FileChange moveDamagedAside(const std::filesystem::path& path) {
    // Moving a link aside would leave the damaged file in place under the link's old
    // target, and a relative link moved aside could point at the next save.
    const engine::LinkTarget target = engine::followLinks(path);
    if (!target.ok()) {
        engine::FileChange refused;
        refused.path = path;
        refused.error = target.error;
        return refused;
    }
    return engine::moveFileAside(target.path);
}

engine::FileChange writeSaveFile(const std::filesystem::path& path,
                                 const std::vector<DataEntry>& records) {
    engine::FileChange refused;
    refused.path = path;
    // Never write a file that the game would refuse to read back; and find that out
    // before its bytes are made.
    if (encodedSaveSize(records) > MaxSaveFileBytes) {
        refused.error = "cannot save " + std::to_string(records.size()) + " records to '" +
                        path.string() + "': more than a save file may hold (the previous " +
                        "file is unchanged)";
        return refused;
    }
    // A link to the save stays a link: the file it points at is replaced, beside itself.
    const engine::LinkTarget target = engine::followLinks(path);
    if (!target.ok()) {
        refused.error = "cannot save: " + target.error + " (the previous file is unchanged)";
        return refused;
    }
    return engine::writeFileAtomically(target.path, encodeSave(records));
}

}  // namespace persistence
