// Start-up and shut-down of the game's global resources, in their fixed order: the
// publisher's settings, the display mode, then each subsystem. Shut-down releases them in
// roughly the reverse order.
#pragma once

#include <memory>
#include <string>

#include "app/publisher_settings.h"
#include "app/shell_client.h"

namespace nacre {

class Sprite;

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
    const PublisherSettings& publisher() const { return publisher_; }

private:
    PublisherSettings publisher_;
    std::unique_ptr<ShellClient> client_;
    Sprite* smallFish_ = nullptr;  // the ambient fish of the playfield
};

}  // namespace nacre
