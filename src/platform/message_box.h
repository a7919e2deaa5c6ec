// Message boxes. In headless runs (no display, or automation) the message goes to standard
// error and the log instead, so nothing ever blocks a test.
#pragma once

namespace nacre::platform {

void setMessageBoxesHeadless(bool headless);
void messageBox(const char* caption, const char* text);

}  // namespace nacre::platform
