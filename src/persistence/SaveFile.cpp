#include "persistence/SaveFile.h"

#include "engine/Log.h"
#include "persistence/SaveCodec.h"

namespace persistence {

SaveRead readSaveFile(const std::filesystem::path& path) {
    SaveRead result;
    engine::FileRead file = engine::readWholeFile(path, MaxSaveFileBytes);
    if (file.status == engine::ReadStatus::Missing) {
        result.status = SaveStatus::Missing;
        return result;
    }
    if (!file.ok()) {
        result.status = SaveStatus::Damaged;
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
    result.status = SaveStatus::Loaded;
    result.records = std::move(decoded.records);
    return result;
}

SaveRead loadSaveFile(const std::filesystem::path& path) {
    SaveRead result = readSaveFile(path);
    if (result.status != SaveStatus::Damaged)
        return result;
    engine::logLine("the save file cannot be read: " + result.error);
    const engine::FileChange moved = engine::moveFileAside(path);
    if (moved.ok()) {
        result.keptAs = moved.path;
        engine::logLine("the damaged save file is kept as '" + moved.path.string() +
                        "'; starting a new record");
    } else {
        engine::logLine(moved.error);
    }
    return result;
}

engine::FileChange writeSaveFile(const std::filesystem::path& path,
                                 const std::vector<DataEntry>& records) {
    const std::string bytes = encodeSave(records);
    // Never write a file that the game would refuse to read back.
    if (bytes.size() > MaxSaveFileBytes) {
        engine::FileChange refused;
        refused.path = path;
        refused.error = "cannot save " + std::to_string(records.size()) + " records to '" +
                        path.string() + "': more than a save file may hold (the previous " +
                        "file is unchanged)";
        return refused;
    }
    return engine::writeFileAtomically(path, bytes);
}

}  // namespace persistence
