/*
 * Writes each native call to the log as one line, such as native call f("a", "b"), and gives no
 * answer back.
 */
#include "platform/sdl/DesktopNative.h"

#include "engine/Log.h"

namespace platform {

void DesktopNative::call(const std::string& method, const std::vector<std::string>& args) {
    std::string line = "native call " + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += "\"" + args[i] + "\"";
    }
    engine::logLine(line + ")");
}

}  // namespace platform
