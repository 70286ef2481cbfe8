// The one game-side object that talks to the app's native side: it calls it by method
// name and receives its answers as messages ("RecvEndPg", "RecvEndPgNo"). Lives for the
// whole run. It keeps no screen's state: an answer meant for a screen is passed on to
// that screen's handler object as a message, and the screen changes its own fields.
#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"

class AndroidManager : public engine::Singleton<AndroidManager> {
  public:
    static constexpr const char* ObjectName = "AndroidManager";
    /// The handler by which a screen hears that its exit question was declined.
    static constexpr const char* ExitDeclined = "Recv_ExitDeclined";

    /// The live bridge, found or created; none outside a running world.
    static AndroidManager* get_Instance() { return Singleton::Instance(); }

    /// Calls the native side; the answer, if any, comes back as a message.
    void call(const std::string& method, const std::vector<std::string>& args);

    /// The exit was confirmed: the application quits.
    void RecvEndPg();
    /// The exit was declined: "1" tells the main menu, "2" the game, anything else no one.
    void RecvEndPgNo(const std::string& pos);

  protected:
    void awakeInstance() override;
};
