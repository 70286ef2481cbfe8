// gostop-tool scenario: one hand of the game scene played headless from a given deal, the
// player's touches taken from a document, and what happened printed as one JSON object.
#pragma once

#include <string>
#include <vector>

namespace tools {

/// Runs `gostop-tool scenario ARGS` (ARGS: one file name, or "-" for standard input);
/// returns the process exit status.
int runScenarioTool(const std::vector<std::string>& args);

}  // namespace tools
