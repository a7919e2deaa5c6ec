// Start-up and shut-down of the game's global resources, in their fixed order: the
// publisher's settings, the display mode, then each subsystem. Shut-down releases them in
// roughly the reverse order.
#pragma once

#include <memory>
#include <string>

#include "app/shell_client.h"

namespace nacre {

class StartUp {
public:
    // Runs every start-up step. fullScreenFromIni is the mode game.ini asked for.
    explicit StartUp(int fullScreenFromIni);
    ~StartUp();  // the shut-down steps
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // The root of the GUI and its decorations; null when there is none.
    ShellClient* client() const { return client_.get(); }

    // The publisher's link of the main menu; empty unless the settings store provides it.
    const std::string& linkText() const { return linkText_; }
    const std::string& linkUrl() const { return linkUrl_; }

private:
    void readPublisherSettings();

    std::unique_ptr<ShellClient> client_;
    int registryFullScreen_ = -1;  // -1: the settings store has no valid value
    std::string linkText_;
    std::string linkUrl_;
};

// The settings store's key of the publisher.
constexpr const char* kPublisherKey = "Software\\Quillmont\\Vostrell";

}  // namespace nacre
