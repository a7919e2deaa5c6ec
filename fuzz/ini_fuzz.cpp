// Fuzzes the INI reader and editor. The input is three lines (section, key, value) and then
// the bytes of a file. Reads, lists and the translation lookup must stay inside the image, and
// a write of a plain key must read back as written.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini.h"
#include "core/ini_scan.h"
#include "core/paths.h"
#include "core/text.h"

namespace {

std::string_view takeLine(std::string_view& input) {
    const size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return line;
}

bool isPlainName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && name[0] != '[' && name.find_first_of(forbidden) == std::string_view::npos;
}

// The one layout where a written key cannot be read back: another "[" on the header's own line
// ends the section before the new entry, which goes on the next line.
bool bracketAfterHeader(std::string_view image, size_t header) {
    while (header < image.size() && (image[header] == ' ' || image[header] == '\t')) ++header;
    return header < image.size() && image[header] == '[';
}

void checkWriteReadsBack(std::string_view image, std::string_view section, std::string_view key,
                         std::string_view value) {
    using namespace std::literals;
    if (!isPlainName(section, "\r\n]\0"sv) || !isPlainName(key, "\r\n= \t\0"sv)) return;
    if (!value.empty() && (value[0] == '=' || value[0] == ' ' || value[0] == '\t' || value[0] == 0)) return;
    const size_t header = nacre::iniFindSection(image, section);
    if (header != nacre::kIniNotFound && nacre::iniFindEntry(image, header, key) == nacre::kIniNotFound &&
        bracketAfterHeader(image, header)) {
        return;
    }
    nacre::IniImage edited(image);
    nacre::iniEditImage(edited, section, key, value);
    bool found = false;
    const std::string_view back = nacre::iniFindValue(edited, section, key, &found);
    if (!found || back != value.substr(0, value.find_first_of("\r\n"))) std::abort();
}

void readThroughTheStore(std::string_view image, const std::string& section, const std::string& key) {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/nacre-ini-fuzz-XXXXXX";
        const std::filesystem::path made = mkdtemp(pattern);
        nacre::setDataDir(made);
        nacre::setUserDir(made / "user");
        return made;
    }();
    if (std::FILE* file = std::fopen((dir / "translation.ini").c_str(), "wb")) {
        std::fwrite(image.data(), 1, image.size(), file);
        std::fclose(file);
    }
    nacre::iniFreeCache();
    nacre::iniGetText(nacre::kTranslationFile, section.c_str(), key.c_str());
    nacre::iniTranslate(key.c_str());
    nacre::iniGetFloat(nacre::kTranslationFile, section.c_str(), key.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view section = takeLine(input);
    const std::string_view key = takeLine(input);
    const std::string_view value = takeLine(input);
    const std::string_view image = input;

    bool found = false;
    const std::string_view read = nacre::iniFindValue(image, section, key, &found);
    nacre::iniParseInt(read);
    nacre::iniParseFloat(read);

    // An exact-size heap buffer, so any write past the capacity is caught.
    const int capacity = section.empty() ? 0 : static_cast<unsigned char>(section[0]) % 64;
    std::vector<char> names(static_cast<size_t>(capacity));
    nacre::iniListNames(image, names.data(), capacity);

    checkWriteReadsBack(image, section, key, value);
    readThroughTheStore(image, std::string(section), std::string(key));
    return 0;
}
