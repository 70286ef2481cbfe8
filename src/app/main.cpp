// The game's entry point.
#include <cstdio>

int main() {
    std::puts("gostop: the window is not built yet");
    return 0;
}
