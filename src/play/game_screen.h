// GameScreen: one level on one screen. It owns the level's state, builds the HUD from
// "data\interface.ini", shows the sliding messages, turns input into gun commands and cheats,
// runs the level one 25 ms step at a time and draws the playfield in its fixed order.
#pragma once

#include <memory>

#include "game/game_host.h"
#include "game/game_state.h"
#include "game/profile.h"
#include "gui/screen.h"
#include "play/backdrop.h"

namespace nacre {

constexpr const char* kInterfaceLayout = "data\\interface.ini";

class GameScreen : public Screen, public GameHost {
public:
    // retry: the level is started again after a lost life (no extra-life creature). playing:
    // the profile the level plays for, the current player's unless a side level gives its own.
    explicit GameScreen(bool retry, Profile& playing = gProfile);
    ~GameScreen() override;

    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnChar(int code, uint32_t data) override;
    int OnMouseMove(int buttons, uint32_t pos) override;
    int OnCommand(Window* source) override;
    int Update(int ms) override;
    int Draw() override;

    void hudSetText(const char* element, const char* text) override;
    void hudSetValue(const char* element, float value) override;
    void hudShow(const char* element, bool shown) override;
    bool hudElement(const char* element, const char16_t*& text, int& x, int& y) override;
    bool hudPicture(const char* element, Sprite*& image, int& x, int& y) override;
    const Font* levelFont() const override;
    void ambientFishStep() override;
    void leaveWon(int playTimeMs, int bestShot, bool stage) override;
    void leaveLost(bool retry) override;

    // A menu over the game pauses it: the level stands exactly where it was (the stack
    // neither updates nor draws a screen below the top), the rolling sound stops and the
    // playfield is marked not shown until play resumes.
    void setPaused(bool paused);
    // The player leaves the level: the profile gets back the lives, scores and upgrades
    // (the stars among them) it held when the level began; the settings stay as they are now.
    void giveBackLevelProgress() const;

    GameState state;
    // The playfield is drawn; cleared while a menu is open over the game.
    bool shown = false;

private:
    void addHud();
    void fire();
    void openPauseMenu();
    void cheat(int code);
    // A word that selects the bonus kind of new bonus pearls; true when one matched.
    bool selectKindWord();
    bool inOpening() const;

    Window* pauseButton_ = nullptr;
    const Profile atLevelStart_;
    KeptBackdrop backdrop_;  // the picture of the playfield's lowest layers the device keeps
};

// The live game screen, or null.
extern GameScreen* currentGame;

// Loads the shared game resources if needed and builds the screen of the current profile's
// mode and level; the caller shows it with SwitchToScreen.
std::unique_ptr<Screen> createGameScreen(bool retry);

}  // namespace nacre
