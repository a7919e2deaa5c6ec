// The decoder choice and loading (or probing) a picture file.
#include "gfx/image.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/file.h"
#include "core/log.h"
#include "platform/message_box.h"

namespace nacre {

int Image::loadFile(const char* name) {
    std::vector<uint8_t> buffer;
    if (fileReadAll(name, buffer) == 0) return 1;
    return loadMemory(std::move(buffer));
}

int Image::probeFile(const char* name) {
    std::vector<uint8_t> buffer;
    if (fileReadAll(name, buffer) == 0) return kNoFile;
    return loadMemory(std::move(buffer));
}

int Image::save(const char*, const uint8_t*, int, int, int) { return -1; }
int Image::writeAlphaFromColourKey(const PixelRect&, const PixelDest&) { return -1; }

std::string pictureSizeProblem(int64_t width, int64_t height, size_t fileBytes, int64_t pixelsPerByte) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width < 1 || height < 1 || width > kPictureSideLimit || height > kPictureSideLimit)
        return "the header claims " + size + " pixels, beyond the " + std::to_string(kPictureSideLimit) +
               " pixels a side the game can show";
    if (width * height > kPicturePixelLimit)
        return "the header claims " + size + " pixels, beyond the " + std::to_string(kPicturePixelLimit) +
               " pixels the game can show";
    if (width * height > int64_t(fileBytes) * pixelsPerByte)
        return "the header claims " + size + " pixels, more than " + std::to_string(fileBytes) + " bytes can hold";
    return {};
}

std::unique_ptr<Image> imageCreateForName(const char* name) {
    if (!name) return nullptr;
    std::string lower(name, std::min<size_t>(std::char_traits<char>::length(name), 1023));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find(".tga") != std::string::npos) return std::make_unique<TgaImage>();
    if (lower.find(".jpg") != std::string::npos) return std::make_unique<JpegImage>();
    return nullptr;
}

namespace {

// The decoder for the name; null, with the message box, for an unknown kind.
std::unique_ptr<Image> decoderFor(const char* name) {
    auto image = imageCreateForName(name);
    if (!image) platform::messageBox("unknown file format", name);
    return image;
}

// One log line for a picture that failed (left empty) or loaded with a remark.
std::unique_ptr<Image> reported(const char* name, std::unique_ptr<Image> image, int result) {
    if (result != 0) {
        logWarn("picture \"%s\" left empty: %s", name, image->loadError.c_str());
    } else if (!image->loadError.empty()) {
        logWarn("picture \"%s\": %s", name, image->loadError.c_str());
    }
    return image;
}

}  // namespace

std::unique_ptr<Image> imageLoad(const char* asked, int firstRow, int endRow) {
    if (!asked || !*asked) return nullptr;
    const std::string file = fileContentName(asked);
    const char* name = file.c_str();
    std::vector<uint8_t> buffer;
    if (fileReadAll(name, buffer) == 0) return nullptr;
    auto image = decoderFor(name);
    if (!image) return nullptr;
    image->firstRow = firstRow;
    image->endRow = endRow;
    const int result = image->loadMemory(std::move(buffer));
    return reported(name, std::move(image), result);
}

std::unique_ptr<Image> imageProbe(const char* asked) {
    if (!asked || !*asked) return nullptr;
    const std::string file = fileContentName(asked);
    const char* name = file.c_str();
    auto image = imageCreateForName(name);
    if (!image) {
        // As from a load: the message for a file of an unknown kind that holds something.
        File* file = fileOpen(name, kFileRead);
        const int bytes = fileSize(file);
        fileClose(file);
        if (bytes > 0) platform::messageBox("unknown file format", name);
        return nullptr;
    }
    // The probe opens the file once: a missing or empty one gives no image and no message.
    const int result = image->probeFile(name);
    if (result == Image::kNoFile) return nullptr;
    return reported(name, std::move(image), result);
}

}  // namespace nacre
