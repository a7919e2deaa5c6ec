#include "app/startup.h"

#include "platform/registry.h"
#include "platform/video.h"

namespace nacre {

namespace {
constexpr int kLinkTextLimit = 256;
}

StartUp::StartUp(int fullScreenFromIni) {
    readPublisherSettings();
    platform::setSystemCursorVisible(false);
    const int mode = registryFullScreen_ == 0 || registryFullScreen_ == 1 ? registryFullScreen_ : fullScreenFromIni;
    platform::setFullScreenFlag(mode);
}

StartUp::~StartUp() {
    client_.reset();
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
