/*
 * Reads the publisher's overrides from the settings store, leaving a field at its default when its
 * value is absent.
 */
#include "app/publisher_settings.h"

#include "platform/registry.h"

namespace nacre {

namespace {
constexpr int kLinkTextLimit = 256;
}

PublisherSettings readPublisherSettings() {
    PublisherSettings settings;
    if (const auto fullScreen = platform::registryNumber(kPublisherKey, "FullScreen")) {
        // Taken as stored, even outside 0 and 1; displayMode() keeps to game.ini for such values.
        settings.fullScreen = *fullScreen;
    }
    const auto showLink = platform::registryNumber(kPublisherKey, "ShowLink");
    if (showLink && *showLink == 1) {
        if (auto text = platform::registryText(kPublisherKey, "Ilink", kLinkTextLimit)) settings.linkText = *text;
        if (auto url = platform::registryText(kPublisherKey, "VisitURL", kLinkTextLimit)) settings.linkUrl = *url;
    }
    return settings;
}

}  // namespace nacre
