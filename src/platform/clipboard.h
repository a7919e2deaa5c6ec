// The desktop's clipboard as text (UTF-8), for the codes players pass around. Without a video
// driver that has one, SDL keeps the text within the program.
#pragma once

#include <string>

namespace nacre::platform {

// False when the clipboard could not take it.
bool setClipboardText(const std::string& text);
// Empty when the clipboard holds no text.
std::string clipboardText();

}  // namespace nacre::platform
