#include "app/startup.h"

#include "app/gui_client.h"
#include "platform/registry.h"
#include "platform/video.h"
#include "screens/loading_screen.h"
#include "screens/screen_stack.h"

namespace nacre {

namespace {
constexpr int kLinkTextLimit = 256;
}

StartUp::StartUp(int fullScreenFromIni) {
    readPublisherSettings();
    platform::setSystemCursorVisible(false);
    const int mode = registryFullScreen_ == 0 || registryFullScreen_ == 1 ? registryFullScreen_ : fullScreenFromIni;
    platform::setFullScreenFlag(mode);

    // The root window and the loading screen; the progress steps follow the loading steps.
    createRootWindow();
    client_ = std::make_unique<GuiClient>();
    PushScreen(CreateLoadingScreen());
    AdvanceLoading(0.1f);  // fonts and cursors
    AdvanceLoading(0.1f);  // menu sprites
    AdvanceLoading(0.2f);  // first sound library
    AdvanceLoading(0.1f);  // player profiles, three steps
    AdvanceLoading(0.1f);
    AdvanceLoading(0.1f);
    AdvanceLoading(0.1f);  // the hero's own steps
    AdvanceLoading(0.1f);  // the hero
    CompleteLoading();     // end of start-up
}

StartUp::~StartUp() {
    client_.reset();
    destroyRootWindow();
    platform::setSystemCursorVisible(true);
}

void StartUp::readPublisherSettings() {
    if (const auto fullScreen = platform::registryNumber(kPublisherKey, "FullScreen")) {
        registryFullScreen_ = *fullScreen;
    }
    const auto showLink = platform::registryNumber(kPublisherKey, "ShowLink");
    if (showLink && *showLink == 1) {
        if (auto text = platform::registryText(kPublisherKey, "Ilink", kLinkTextLimit)) linkText_ = *text;
        if (auto url = platform::registryText(kPublisherKey, "VisitURL", kLinkTextLimit)) linkUrl_ = *url;
    }
}

}  // namespace nacre
