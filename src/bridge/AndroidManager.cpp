#include "bridge/AndroidManager.h"

#include "engine/World.h"

void AndroidManager::awakeInstance() {
    registerHandler("RecvEndPg", [this](const std::string&) { RecvEndPg(); });
    registerHandler("RecvEndPgNo", [this](const std::string& pos) { RecvEndPgNo(pos); });
}

void AndroidManager::call(const std::string& method, const std::vector<std::string>& args) {
    world().recordEvent("native", nlohmann::json{{"method", method}, {"args", args}});
    if (engine::NativeSide* native = world().services().native)
        native->call(method, args);
}

void AndroidManager::RecvEndPg() {
    world().requestQuit();
}

void AndroidManager::RecvEndPgNo(const std::string& pos) {
    // The question's last argument named who asked; each asker keeps its own latch on
    // its handler object: the main menu's "Background", the game's "GameObject".
    if (pos == "1") {
        world().sendMessage("Background", ExitDeclined);
    } else if (pos == "2") {
        world().sendMessage("GameObject", ExitDeclined);
    }
}
