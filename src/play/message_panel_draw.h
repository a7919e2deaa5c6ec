// Drawing the game screen's sliding message panel.
#pragma once

namespace nacre {

class Font;
class MessagePanel;

// Fonts for entries without images (level) and with them (game).
void drawMessages(const MessagePanel& panel, Font* fontLevel, Font* fontGame);

}  // namespace nacre
