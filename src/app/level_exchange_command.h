// --export and --import: a playfield's share code printed, or a code's playfield saved, with no
// window; one clear line and exit code 2 when the request cannot be met.
#pragma once

#include "app/options.h"

namespace nacre {

// True when the options ask for either; then exitCode is what the program ends with.
bool runLevelExchange(const Options& options, int& exitCode);

}  // namespace nacre
