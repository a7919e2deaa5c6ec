// The routes out of the game screen, as the menus installed them.
#include "play/play_routes.h"

namespace nacre {

namespace {

PlayRoutes gRoutes;

}  // namespace

void setPlayRoutes(const PlayRoutes& routes) { gRoutes = routes; }

const PlayRoutes& playRoutes() { return gRoutes; }

}  // namespace nacre
