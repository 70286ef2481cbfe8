// The one game-side object that talks to the app's native side: it calls it by method
// name and receives its answers as messages ("RecvEndPg", "RecvEndPgNo"). Lives for the
// whole run.
#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"

class AndroidManager : public engine::Singleton<AndroidManager> {
  public:
    static constexpr const char* ObjectName = "AndroidManager";

    /// The live bridge, found or created; none outside a running world.
    static AndroidManager* get_Instance() { return Singleton::Instance(); }

    /// Calls the native side; the answer, if any, comes back as a message.
    void call(const std::string& method, const std::vector<std::string>& args);

    /// The exit was confirmed: the application quits.
    void RecvEndPg();
    /// The exit was declined: "1" clears the main menu's latch, "2" the game's.
    void RecvEndPgNo(const std::string& pos);

  protected:
    void awakeInstance() override;
};
