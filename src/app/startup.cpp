#include "app/startup.h"

#include "app/globals.h"
#include "app/gui_client.h"
#include "app/window_icon.h"
#include "core/access_settings.h"
#include "core/key_map.h"
#include "game/fish.h"
#include "game/game_resources.h"
#include "game/pearl_images.h"
#include "game/profile.h"
#include "gfx/cursors.h"
#include "gfx/device.h"
#include "gfx/sprite.h"
#include "gui/fonts.h"
#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/screen_stack.h"
#include "platform/video.h"
#include "screens/hero_load.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/routes.h"
#include "snd/sound.h"

namespace nacre {

namespace {
constexpr const char* kMenuSprites = "data/sprmenu.ini";
constexpr const char* kBubbleSprites = "data/bubbles/bubbles.ini";
constexpr const char* kCommonSounds = "data/snd/snd1.ini";
}  // namespace

StartUp::StartUp(int fullScreenFromIni) : publisher_(readPublisherSettings()) {
    // The loading frames are drawn as the steps finish: start-up has its work to do instead of
    // waiting out a frame's time.
    const bool paced = platform::swapPacing();
    platform::setSwapPacing(false);
    setWindowIconFromPicture("data/bubbles/blue/pearl1.tga", "data/bubbles/blue/_pearl1.tga");
    platform::setSystemCursorVisible(false);
    grInit(640, 480, 16, publisher_.displayMode(fullScreenFromIni));
    // The root window and the loading screen, which the progress steps redraw from here on.
    createRootWindow();
    InstallPlayRoutes();
    SetPublisherLink(publisher_.linkText, publisher_.linkUrl);
    client_ = std::make_unique<GuiClient>();
    loadFonts();
    PushScreen(CreateLoadingScreen());
    loadCursorSprites();
    AdvanceLoading(0.1f);
    createMenuFishSchool(640, 480);
    smallFish_ = grLoadSprite("data\\beerka\\smallfish.tga");
    grSetSpriteAnimation(smallFish_, 1000, 11);
    gameFish().StartFish(smallFish_);
    sndInit();
    grLoadSpriteLibrary(kMenuSprites);
    AdvanceLoading(0.1f);
    sndLoadLibrary(kCommonSounds);
    AdvanceLoading(0.2f);
    LoadProfiles();
    loadAccessSettings();
    keyMap() = loadKeyMap();
    AdvanceLoading(0.1f);  // the player profiles: three steps
    AdvanceLoading(0.1f);
    AdvanceLoading(0.1f);
    grLoadSpriteLibrary(kBubbleSprites);
    HeroLoad();            // moves the bar by steps of its own as well
    AdvanceLoading(0.1f);  // the hero's start
    AdvanceLoading(0.1f);  // after the hero
    CompleteLoading();     // the end of start-up fills the bar whatever the steps added up to
    platform::setSwapPacing(paced);
}

StartUp::~StartUp() {
    destroyMenuFishSchool();
    gameFish().StopFish();
    grReleaseSprite(smallFish_);
    client_.reset();
    destroyRootWindow();
    releaseGameResources();
    HeroRelease();
    // The options screen loads the pearl pictures for its samples without a game.
    releasePearlImages();
    sndUnloadLibrary(kCommonSounds);
    releaseCursorSprites();
    releaseFonts();
    SaveProfiles();
    grFreeSpriteLibrary(kMenuSprites);
    sndDone();
    grDone();
    platform::setSystemCursorVisible(true);
}

}  // namespace nacre
