#include "screens/MainMenu.h"

#include <string>

#include "bridge/AndroidManager.h"

void MainMenu::awake() {
    // The person stays: the back key may ask again.
    registerHandler(AndroidManager::ExitDeclined, [](const std::string&) { bCallExit = false; });
}
