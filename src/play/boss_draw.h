// Drawing a level's boss: its shadow, the picture of its mode turned as it faces, and the box
// outline as a layout aid.
#pragma once

namespace nacre {

struct Boss;

void drawBoss(const Boss& boss);

}  // namespace nacre
