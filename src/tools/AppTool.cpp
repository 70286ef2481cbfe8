// gostop-tool app: reads the document, prepares the data folder (a fresh one, or the one
// given with the document's preferences and save file written into it), runs the whole
// application from its first scene through the steps, and prints what it saw.
#include "tools/AppTool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/DataDirectory.h"
#include "persistence/SaveFile.h"
#include "tools/AppDocument.h"
#include "tools/AppRun.h"
#include "tools/JsonDocument.h"
#include "tools/TemporaryFolder.h"
#include "tools/ToolInput.h"

namespace tools {
namespace {

constexpr const char* Usage =
    "usage: gostop-tool app [--data-dir DIR] FILE\n"
    "Runs the whole application headless on a virtual clock from its first scene, driven\n"
    "by the steps of the document in FILE (\"-\" reads standard input), and prints the\n"
    "snapshots it asks for, the events of the run and the state at the end as one JSON\n"
    "object. Without --data-dir the run uses a fresh temporary data folder; with it, the\n"
    "document's prefs and records, when given, replace what DIR holds.\n"
    "Exit status: 0 every step was done, 1 a step could not be done (\"stopped\" says\n"
    "which) or the run failed, 2 bad usage or an invalid document.\n";

// These have to stay in step with the exit statuses that the usage text promises.
constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int BadInput = 2;

// Line breaks become spaces so that each error takes one line on standard error. The status comes
// back unchanged, which lets a caller report and return in one statement.
int fail(int status, std::string why) {
    std::replace(why.begin(), why.end(), '\n', ' ');
    std::replace(why.begin(), why.end(), '\r', ' ');
    std::fprintf(stderr, "error: %s\n", why.c_str());
    return status;
}

/// Writes the document's installation into the data folder: its preferences and its save
/// file replace what is there. False with the reason when the folder refuses.
bool install(const AppDocument& doc, const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    // Preferences that are given but empty leave an empty file, whereas a document without them
    // leaves the existing file alone.
    if (doc.prefs) {
        std::string text;
        for (const auto& [key, value] : *doc.prefs)
            text.append(key).append("=").append(std::to_string(value)).append("\n");
        const std::filesystem::path file = dir / "preferences.txt";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
            if (out != nullptr)
                std::fclose(out);
            error = "cannot write " + file.string();
            return false;
        }
        std::fclose(out);
    }
    // Three cases: records not mentioned leave the save file alone, records given as none remove
    // it, and a list of records is written over it.
    if (doc.recordsGiven) {
        const std::filesystem::path file = dir / persistence::SaveFileName;
        if (!doc.records) {
            std::filesystem::remove(file, ec);
        } else if (const engine::FileChange written =
                       persistence::writeSaveFile(file, *doc.records);
                   !written.ok()) {
            error = written.error;
            return false;
        }
    }
    return true;
}

}  // namespace

int runAppTool(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return Ok;
    }
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            if (i + 1 == args.size() || dataDir)
                return fail(BadInput,
                            "app: --data-dir wants one folder (try gostop-tool app --help)");
            dataDir = args[++i];
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 1)
        return fail(BadInput,
                    "app wants one FILE, or - for standard input (try gostop-tool app --help)");

    const InputRead read = readInput(files.front(), "the document");
    if (!read.ok())
        return fail(read.status, read.error);
    const JsonRead json = parseJsonDocument(read.text, "the document");
    if (!json.ok())
        return fail(json.status, json.error);
    AppDocument doc;
    try {
        doc = readAppDocument(json.value);
    } catch (const BadAppDocument& e) {
        return fail(BadInput, e.what());
    }

    std::optional<TemporaryFolder> fresh;
    if (!dataDir)
        fresh.emplace();
    const std::filesystem::path dir = dataDir ? *dataDir : fresh->path();
    std::string error;
    if (dir.empty())
        return fail(Failed, "cannot make a temporary data folder");
    // A run killed or crashed in its fresh folder leaves nothing behind.
    if (fresh)
        fresh->guardRun();
    // The run holds the folder as the game does, so that it never writes beside a copy
    // of the game playing on it.
    const engine::OpenedDataFolder opened = engine::openDataDirectory(dir);
    if (!opened)
        return fail(Failed, opened.error);
    if (!install(doc, dir, error))
        return fail(Failed, error);

    const std::optional<content::GameContent> content =
        content::GameContent::load(content::defaultAssetDir(), error);
    if (!content)
        return fail(Failed, "the game's content cannot be loaded: " + error);
    Json out;
    {
        AppRun run(doc, *content, dir);
        out = run.play();
    }
    std::puts(out.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
    return out.at("stopped").is_null() ? Ok : Failed;
}

}  // namespace tools
