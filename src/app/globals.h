// The program's global state, in one place. Each global is declared by its own module (the
// headers below) and is global for the reason given; nothing else is. The rules of a level change
// none of them: a level is given its profile, reaches its screen through its host, and only
// reads the shared resources and texts, which stay as they are while it plays.
#pragma once

#include "core/paths.h"            // dataDir(), userDir(): one content folder and one user folder per run
#include "core/trig.h"             // sinTable, cosTable: the fixed-point tables every system turns by
#include "game/fish.h"             // gameFish(): the ambient fish swim on from one level to the next
#include "game/game_resources.h"   // gameResources(): a level's shared pictures and sounds, loaded once a run
#include "game/messages.h"         // gGameTexts: the combo and bonus texts, read once with the resources
#include "game/profile.h"          // gProfile, gProfiles: the one current player and the table of players
#include "game/progress_guard.h"   // the saved progress a level opened from a link must leave alone
#include "gfx/atlas.h"             // atlasPages(): the atlas pages every sprite is placed on
#include "gfx/cursors.h"           // cursorSprites, cursorSpriteIndex: the pointer the frame draws
#include "gfx/sprite_store.h"      // spriteRegistry(): sprites are shared by name across screens
#include "gui/fonts.h"             // fontMenu, fontGame, fontLevel: the three fonts every screen writes in
#include "gui/hero.h"              // hero(): the host talks over every screen, across screen changes
#include "gui/menu_fish_school.h"  // menuFishSchool(): the menu fish swim on across menu screens
#include "gui/screen_stack.h"      // rootWindow(): the one window tree, holding the screen stack
#include "platform/touch.h"        // where the playfield's gun is, for turning a touch into an aim
#include "play/game_screen.h"      // currentGame: the live level, for the pause menu, probes and the bot
#include "play/play_routes.h"      // playRoutes(): where the game screen hands over, set by the menus
#include "snd/sound_system.h"      // soundState(), soundLock(): the mixer's voices, shared with the audio thread
