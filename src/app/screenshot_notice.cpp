/*
 * Saves a frame under an unused file name and confirms it on the picture. request() picks the name
 * and asks the device; afterFrame() must follow once that frame has gone out, and starts the
 * notice only if the file is there. update() then runs the time down while draw() shows the line.
 */
#include "app/screenshot_notice.h"

#include <ctime>
#include <system_error>

#include "core/log.h"
#include "core/text.h"
#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gui/fonts.h"

namespace nacre {

namespace {
constexpr int kShownMs = 2000;

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
}  // namespace

bool ScreenshotNotice::request(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Tested by its outcome, because create_directories also returns false for a folder that
    // already existed.
    if (!std::filesystem::is_directory(folder, ec)) {
        logWarn("screenshot: the pictures folder %s cannot be made", folder.c_str());
        return false;
    }
    const std::string stem = "nacre-" + timeStamp();
    std::filesystem::path file = folder / (stem + ".png");
    for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder / (stem + "-" + std::to_string(n) + ".png");
    pending_ = file;
    grRequestScreenshot(file.c_str());
    return true;
}

void ScreenshotNotice::afterFrame() {
    if (pending_.empty()) return;
    std::error_code ec;
    if (std::filesystem::is_regular_file(pending_, ec)) {
        shownName_ = pending_.filename().string();
        remainingMs_ = kShownMs;
    }
    // Cleared either way, so a file that was not written is not looked for again.
    pending_.clear();
}

void ScreenshotNotice::update(int stepMs) {
    // May end below zero, which showing() treats as over: steps of 30 ms leave 20 after 66 steps
    // and -10 after 67.
    if (remainingMs_ > 0) remainingMs_ -= stepMs;
}

void ScreenshotNotice::draw() const {
    if (!showing() || !fontMenu) return;
    std::u16string text;
    for (const char16_t* c = iniTranslate("#screenshot_saved"); *c; ++c) text += *c;
    if (text.empty()) text = u"Screenshot saved";
    text += u": ";
    for (const char c : shownName_) text += char16_t(static_cast<unsigned char>(c));
    // A text 200 wide gives 112, so the box runs from 208 to 432 around the centre at 320.
    const int half = grTextWidth(fontMenu, text.c_str(), int(text.size())) / 2 + 12;
    grFillRect(320 - half, 446, 320 + half, 474, 0xB0000000);
    grDrawText(fontMenu, 320, 460, text.c_str(), 1, 0, 0);
}

}  // namespace nacre
