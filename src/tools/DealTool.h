#pragma once

#include <string>
#include <vector>

namespace tools {

/// Runs `gostop-tool deal ARGS`; returns the process exit status.
int runDealTool(const std::vector<std::string>& args);

}  // namespace tools
