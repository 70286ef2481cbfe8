// gostop-tool app: the whole application headless, driven by a document of steps.
#pragma once

#include <string>
#include <vector>

namespace tools {

/// Runs `gostop-tool app ARGS`; returns the process exit status.
int runAppTool(const std::vector<std::string>& args);

}  // namespace tools
