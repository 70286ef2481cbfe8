#include "tools/DealTool.h"

#include <cstdio>

namespace tools {

int runDealTool(const std::vector<std::string>&) {
    std::fputs("error: not built yet\n", stderr);
    return 1;
}

}  // namespace tools
