// F12: the frame being drawn is saved as a PNG into the player's pictures folder, and a short
// line at the foot of the picture confirms it for two seconds. The confirmation's clock runs
// in update steps like every other timer, so drawing it changes nothing.
#pragma once

#include <filesystem>
#include <string>

namespace nacre {

class ScreenshotNotice {
public:
    // Asks the device for the next frame as "nacre-YYYYMMDD-HHMMSS.png" (a number added when
    // that name is taken) in folder. False, with a log line, when the folder cannot be made.
    bool request(const std::filesystem::path& folder);
    // After the frame went out: shows the confirmation when the file was written.
    void afterFrame();
    void update(int stepMs);
    void draw() const;
    bool showing() const { return remainingMs_ > 0; }

private:
    std::filesystem::path pending_;
    std::string shownName_;
    int remainingMs_ = 0;
};

}  // namespace nacre
