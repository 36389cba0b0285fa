// The smallest native plug-in, for the developer scene's `TarnTest` to load.
#include <cstdio>

extern "C" int add(int x, int y) {
    return x + y;
}

extern "C" void SetPosition(float x, float y, float z) {
    std::fprintf(stderr, "plug-in position: %g %g %g\n", x, y, z);
}
