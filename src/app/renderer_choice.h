// Which graphics device the game starts: "--renderer gl|software|auto", else the "renderer"
// key of game.ini (section "main", the same names; auto when missing). Auto lets the device
// find out (see GrRenderer::Auto) and game.ini remembers the answer ("rendererFound"), so
// later starts that find "software" there never load the GL driver. An auto from the command
// line asks again.
#pragma once

#include <optional>
#include <string>

#include "gfx/device.h"

namespace nacre {

// The renderer a name means ("gl", "software", "auto"); nothing for any other name.
std::optional<GrRenderer> rendererNamed(const std::string& name);

// The device to start: the command line's choice, or game.ini's (an unknown name there is
// auto, with a log line).
GrRenderer chooseRenderer(std::optional<GrRenderer> commandLine);

// After the device started on an auto choice: what it settled on goes into game.ini.
void rememberRenderer(GrRenderer started);

}  // namespace nacre
