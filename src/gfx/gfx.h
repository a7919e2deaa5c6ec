// The graphics layer in one include: device, sprites, fonts and drawing operations.
#pragma once

#include "gfx/device.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
