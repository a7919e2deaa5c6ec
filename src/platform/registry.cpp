/*
 * Reads settings whose type is a prefix of the stored string; a value with another prefix counts
 * as absent.
 */
#include "platform/registry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/ini.h"

namespace nacre::platform {

namespace {
constexpr const char* kRegistryFile = "registry.ini";

const char* typedValue(const char* key, const char* name, const char* type) {
    const char* value = iniGetString(kRegistryFile, key, name);
    const size_t length = std::strlen(type);
    return std::strncmp(value, type, length) == 0 ? value + length : nullptr;
}
}  // namespace

std::optional<int32_t> registryNumber(const char* key, const char* name) {
    const char* digits = typedValue(key, name, "dword:");
    if (!digits || !*digits) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // Base 0 also takes hexadecimal and octal: "0x10" is 16, "010" is 8.
    const long long number = std::strtoll(digits, &end, 0);
    while (*end == ' ' || *end == '\t') ++end;
    // Signed and unsigned spellings share the 32 bits: 4294967295 and -1 both give -1.
    if (*end || errno || number < INT32_MIN || number > UINT32_MAX) return std::nullopt;
    return int32_t(uint32_t(number));
}

std::optional<std::string> registryText(const char* key, const char* name, int maxLength) {
    const char* text = typedValue(key, name, "sz:");
    // maxLength leaves room for a terminator: 4 admits "abc" but not "abcd".
    if (!text || int(std::strlen(text)) >= maxLength) return std::nullopt;
    return std::string(text);
}

}  // namespace nacre::platform
