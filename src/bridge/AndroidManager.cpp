#include "bridge/AndroidManager.h"

#include "engine/World.h"
#include "table/GameManager.h"
#include "screens/MainMenu.h"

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
    if (pos == "1") {
        MainMenu::bCallExit = false;
    } else if (pos == "2") {
        GameManager::bInGameCallExit = false;
    }
}
