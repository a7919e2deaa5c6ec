// The generators, one per file, each writing one family of content.
#pragma once

#include <filesystem>
#include <string>

#include "output.h"

namespace nacre::assetgen {

void generatePearls(Output& out);      // the pearl image table, three styles
void generateGun(Output& out);         // the gun and its four animations
void generateCreatures(Output& out);   // marker fish, small fish
void generateEffects(Output& out);     // glows, caustics, rain, particles, bubbles, shell
void generateUi(Output& out);          // cursors, message panel
void generateScreens(Output& out);     // loading and exit screen pictures
void generateFonts(Output& out);       // the four bitmap fonts and their metrics
void generateSoundsGame(Output& out);  // effects of the game screen
void generateSoundsMenu(Output& out);  // menu and common sounds
void generateMusic(Output& out);       // the three music loops
void generatePlayfields(Output& out);  // tracks, strategy targets, seabeds, HUD pictures
void generateStages(Output& out);      // the adventure's stage pictures
void generateSeaMap(Output& out);      // the adventure map, its path, marks and creatures
void generateBoards(Output& out);      // boards, buttons and pictures of the in-between screens
void generateMenus(Output& out);       // menu backgrounds, panels, buttons, creatures
void generateHelp(Output& out);        // the help pages' pictures
void generateBosses(Output& out);      // the four bosses, swimming and attacking
void generateHero(Output& out);        // the hero's clips and speech cloud
void generateSoundsHero(Output& out);  // the hero's voice and clip sounds

// The desktop icons (PNG, 32 to 256 pixels); written below their own root, not the data folder.
void generateIcons(Output& out);

struct GeneratorEntry {
    const char* name;
    void (*run)(Output&);
};

inline constexpr GeneratorEntry kGenerators[] = {
    {"pearls", generatePearls},
    {"gun", generateGun},
    {"creatures", generateCreatures},
    {"effects", generateEffects},
    {"ui", generateUi},
    {"screens", generateScreens},
    {"fonts", generateFonts},
    {"sounds_game", generateSoundsGame},
    {"sounds_menu", generateSoundsMenu},
    {"music", generateMusic},
    {"playfields", generatePlayfields},
    {"stages", generateStages},
    {"sea_map", generateSeaMap},
    {"boards", generateBoards},
    {"menus", generateMenus},
    {"help", generateHelp},
    {"bosses", generateBosses},
    {"hero", generateHero},
    {"sounds_hero", generateSoundsHero},
};

// Writes the contact sheet of every picture below the data directory whose name contains only
// (all of them when it is empty).
void writeContactSheet(const std::filesystem::path& dataDir, const std::filesystem::path& png, const std::string& only);
// Prints how far a frame of play (PNG) strays from its seabed picture and writes the two side by
// side into png; 1 when they are not 640x480 pictures.
int writeFrameFigures(const std::string& seabed, const std::string& frame, const std::string& png);

// Writes the browser's compact content (phone.cpp) of the data directory into outDir.
void writePhoneContent(const std::filesystem::path& dataDir, const std::filesystem::path& outDir);

}  // namespace nacre::assetgen
