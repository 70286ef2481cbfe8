#include "bridge/DesktopNativeSide.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

void ExitQuestion::awake() {
    registerHandler("Recv_ExitYes", [this](const std::string&) {
        world().sendMessage("AndroidManager", "RecvEndPg");
    });
    registerHandler("Recv_ExitNo", [this](const std::string&) {
        world().sendMessage("AndroidManager", "RecvEndPgNo", position);
        world().destroy(gameObject());
    });
}

void DesktopNativeSide::call(const std::string& method, const std::vector<std::string>& args) {
    engine::World* world = engine::World::current();
    if (world == nullptr)
        return;
    if (method == "showDilog") {
        engine::GameObject* popup = world->instantiate(ExitQuestion::Resource);
        if (popup == nullptr) {
            // Without the question the game cannot be left by the back key: say so.
            engine::logLine("the exit question cannot be shown; close the window to quit");
            world->sendMessage("AndroidManager", "RecvEndPgNo", args.size() > 2 ? args[2] : "");
            return;
        }
        popup->setName(ExitQuestion::ObjectName);
        auto* question = popup->getComponent<ExitQuestion>();
        if (question == nullptr)
            question = &popup->addComponent<ExitQuestion>();
        question->position = args.size() > 2 ? args[2] : "";
        return;
    }
    engine::logLine("the desktop has no native '" + method + "' yet");
}
