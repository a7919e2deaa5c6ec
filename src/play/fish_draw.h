// Drawing the ambient fish school of a level.
#pragma once

namespace nacre {

class FishSchool;

void DrawFish(const FishSchool& school);

}  // namespace nacre
