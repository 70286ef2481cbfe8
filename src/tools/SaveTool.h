#pragma once

#include <string>
#include <vector>

namespace tools {

/// Runs `gostop-tool save ARGS`; returns the process exit status.
int runSaveTool(const std::vector<std::string>& args);

}  // namespace tools
