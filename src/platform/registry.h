// The per-user settings that a registry key held on the game's first platform, kept in a
// small typed INI file "registry.ini" in the user directory: one section per key path, each
// value written as "dword:<number>" or "sz:<text>", so the number/text distinction survives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nacre::platform {

// The number stored under key and value name, or nothing when missing or not a number.
std::optional<int32_t> registryNumber(const char* key, const char* name);
// The text stored under key and value name, or nothing when missing, not a text, or not
// shorter than maxLength bytes.
std::optional<std::string> registryText(const char* key, const char* name, int maxLength);

}  // namespace nacre::platform
