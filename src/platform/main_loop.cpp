#include "platform/main_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace nacre::platform {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
    std::function<bool()> pass;
    std::function<int()> finish;
};

void runPass(void* context) {
    auto* loop = static_cast<Loop*>(context);
    if (loop->pass()) return;
    emscripten_cancel_main_loop();
    const int code = loop->finish();
    delete loop;
    // Tells the page (Module.onExit) that the game has ended.
    emscripten_force_exit(code);
}

}  // namespace

int runMainLoop(const std::function<bool()>& pass, const std::function<int()>& finish) {
    // 0 frames a second: the browser's animation frames pace the loop. The call does not
    // return; it unwinds to the page, leaving the stack as it is.
    emscripten_set_main_loop_arg(runPass, new Loop{pass, finish}, 0, 1);
    return 0;
}

#else

int runMainLoop(const std::function<bool()>& pass, const std::function<int()>& finish) {
    while (pass()) {
    }
    return finish();
}

#endif

}  // namespace nacre::platform
