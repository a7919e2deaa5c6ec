// Drawing the strategy targets of a level.
#pragma once

namespace nacre {

class StrategyTargets;

void drawTargets(const StrategyTargets& targets);

}  // namespace nacre
