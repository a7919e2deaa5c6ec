// The game's virtual-key codes: what the platform layer turns SDL keys, mouse buttons and the
// joystick into, and what every screen, the scripts and the game read. Numbers stay those of
// the desktop convention the content was made for (13 Enter, 65 A, ...), so data and replays
// keep their meaning; code says them by name.
#pragma once

namespace nacre {

// Mouse buttons arrive as keys carrying the pointer position.
constexpr int kKeyLeftButton = 1;
constexpr int kKeyRightButton = 2;
constexpr int kKeyMiddleButton = 4;

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyControl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyPause = 19;
constexpr int kKeyCapsLock = 20;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
// Digits and letters are their upper-case characters: '0'..'9', 'A'..'Z'.
constexpr int kKey0 = '0';
constexpr int kKeyA = 'A';
constexpr int kKeyZ = 'Z';
constexpr int kKeyNumpad0 = 96;
constexpr int kKeyNumpad1 = 97;
constexpr int kKeyNumpadMultiply = 106;
constexpr int kKeyNumpadPlus = 107;
constexpr int kKeyNumpadMinus = 109;
constexpr int kKeyNumpadPeriod = 110;
constexpr int kKeyNumpadDivide = 111;
constexpr int kKeyF1 = 112;
constexpr int kKeyF12 = kKeyF1 + 11;
constexpr int kKeyScreenshot = kKeyF12;
constexpr int kKeySemicolon = 186;
constexpr int kKeyEquals = 187;
constexpr int kKeyComma = 188;
constexpr int kKeyMinus = 189;
constexpr int kKeyPeriod = 190;
constexpr int kKeySlash = 191;
constexpr int kKeyBackquote = 192;
constexpr int kKeyLeftBracket = 219;
constexpr int kKeyBackslash = 220;
constexpr int kKeyRightBracket = 221;
constexpr int kKeyQuote = 222;

// The joystick's buttons and stick directions, sent by the joystick poll.
constexpr int kJoyKeyButton1 = 10;
constexpr int kJoyKeyButton2 = 11;
constexpr int kJoyKeyButton3 = 14;
constexpr int kJoyKeyButton4 = 15;
constexpr int kJoyKeyRight = 58;
constexpr int kJoyKeyLeft = 59;
constexpr int kJoyKeyUp = 60;
constexpr int kJoyKeyDown = 61;

// The buttons held during a pointer move, as the move's flags.
constexpr int kMouseFlagLeft = 1;
constexpr int kMouseFlagRight = 2;
constexpr int kMouseFlagMiddle = 16;

constexpr bool isMouseButtonKey(int key) {
    return key == kKeyLeftButton || key == kKeyRightButton || key == kKeyMiddleButton;
}

// The keys whose press also types a control character (unless Alt is held).
constexpr bool typesControlCharacter(int key) {
    return key == kKeyBackspace || key == kKeyTab || key == kKeyEnter || key == kKeyEscape;
}

}  // namespace nacre
