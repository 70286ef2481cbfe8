#pragma once

#include <string>
#include <vector>

namespace tools {

/// Runs `gostop-tool stats ARGS`; returns the process exit status.
int runStatsTool(const std::vector<std::string>& args);

}  // namespace tools
