// The test programs' main: every test runs headless (SDL's offscreen video and dummy audio
// drivers, Mesa's software rasteriser on one thread, as the suite runs many programs side by
// side) unless the caller chose otherwise.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// The leak checker reports what Mesa's drivers keep until exit; once a driver is unloaded
// those reports name no library and cannot be suppressed. Pinning the drivers keeps their
// names on the reports, and the leak checker then counts their memory as still in use.
void pinGraphicsDrivers() {
    for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "0", 0);  // no rasteriser workers: see support/run_game.cpp
    pinGraphicsDrivers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
