// SpriteResize ("spriteResize"): a frame of edge and corner pictures drawn around the window's
// rectangle over a translucent blue fill; the corners stand dx, dy pixels outside it.
#pragma once

#include <array>

#include "gui/panel.h"

namespace nacre {

class SpriteResize : public Panel {
public:
    ~SpriteResize() override;
    void Load(const char* file, const char* section) override;
    int Draw() override;

    // Left, right, top, bottom edge, then top-left, top-right, bottom-left, bottom-right corner.
    std::array<Sprite*, 8> frameImages{};
    int32_t dx = 0, dy = 0;
};

}  // namespace nacre
