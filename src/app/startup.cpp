#include "app/startup.h"

#include "gfx/cursors.h"
#include "gfx/device.h"
#include "gfx/sprite.h"
#include "platform/video.h"
#include "snd/sound.h"

namespace nacre {

namespace {
constexpr const char* kMenuSprites = "data/sprmenu.ini";
constexpr const char* kBubbleSprites = "data/bubbles/bubbles.ini";
constexpr const char* kCommonSounds = "data/snd/snd1.ini";
}  // namespace

StartUp::StartUp(int fullScreenFromIni) : publisher_(readPublisherSettings()) {
    platform::setSystemCursorVisible(false);
    grInit(640, 480, 16, publisher_.displayMode(fullScreenFromIni));
    loadCursorSprites();
    sndInit();
    grLoadSpriteLibrary(kMenuSprites);
    sndLoadLibrary(kCommonSounds);
    grLoadSpriteLibrary(kBubbleSprites);
}

StartUp::~StartUp() {
    client_.reset();
    sndUnloadLibrary(kCommonSounds);
    releaseCursorSprites();
    grFreeSpriteLibrary(kMenuSprites);
    sndDone();
    grDone();
    platform::setSystemCursorVisible(true);
}

}  // namespace nacre
