// The level editor's screen (nacre --edit FIELD): the playfield's tracks over a grid, coloured
// by their distance from the gun, with their handles, tunnels, finish shells and the places a
// chain's head would reach after 10, 20 and 30 seconds; the lengths, the warnings and a help
// line of the keys. The mouse drags handles, the gun and the shells; a double click on a track
// adds a point there, a right click on a point removes it. Test-play pushes the real game
// screen over the editor, which is on top again, untouched, when the level ends. Escape and
// F2 (a new playfield) ask first while there are unsaved changes; E copies the playfield's share
// code, O opens the one on the clipboard. The texts are the translation table's, drawn in the
// game's font.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "editor/level_editor.h"
#include "game/level_config.h"
#include "gui/screen.h"

namespace nacre {

constexpr const char* kEditorLayout = "data/editor.ini";

// How the editor starts: autoplay test-plays at once (the bot then plays and the game reports
// how it went); the mode (-1: endless) and its level index give the numbers it is tried with.
struct EditorStart {
    bool autoplay = false;
    int mode = -1;
    int levelIndex = 0;
};

class EditorScreen : public Screen {
public:
    EditorScreen(Playfield field, const EditorStart& start);

    int OnKeyDown(int key, uint32_t data) override;
    int OnKeyUp(int key, uint32_t data) override;
    int OnMouseMove(int buttons, uint32_t pos) override;
    int OnCommand(Window* source) override;
    int Update(int ms) override;
    int Draw() override;
    void Activate() override;

    const LevelEditor& editor() const { return edit_; }

private:
    enum class Drag { None, Handle, Gun, Finish };

    void press(CurvePoint at);
    void rightPress(CurvePoint at);
    void command(int key);
    void testPlay();
    // What Escape and F2 leave the playfield for.
    enum class Leaving { None, Editor, ForNewPlayfield, ForImported };

    void save();
    // E: the playfield's code, tried with the chosen mode and level, onto the clipboard.
    void exportCode();
    // O: the clipboard's code saved as a playfield of the player's, then opened (asking first
    // while this one has unsaved changes); else the reason it was refused.
    void importCode();
    // Leaves at once when everything is saved; else asks first (Enter leaves, Escape stays).
    void askToLeave(Leaving how);
    void leave(Leaving how);
    void chooseLevel(int modeStep, int levelStep);
    bool finishAt(CurvePoint p, int& track) const;

    void drawTrack(int track) const;
    void drawTexts() const;
    // A framed panel across the middle with the texts of the keys, one a line; the first line
    // drawn in the state given (0: plainly).
    void drawPanel(std::initializer_list<const char*> keys, int state) const;

    LevelEditor edit_;
    int track_ = 0;   // the selected track
    int point_ = -1;  // its selected handle
    Drag drag_ = Drag::None;
    int dragTrack_ = 0, dragIndex_ = 0;
    CurvePoint pointer_;
    int clock_ = 0;  // ms since the screen opened, for double clicks
    int lastClick_ = -1000;
    CurvePoint lastClickAt_;
    CurvePoint grab_;  // where a dragged shell was taken, from its corner
    int mode_;
    int level_ = 0;  // the mode's level whose numbers the test-play uses
    LevelConfig numbers_;
    std::u16string message_;
    int savedRevision_;  // the model's revision when last saved (or opened)
    Leaving asking_ = Leaving::None;
    struct Imported {
        std::string name;
        int mode = 0, levelIndex = 0;
    } imported_;              // the playfield O saved, for leaving to it
    bool helpShown_ = false;  // F1: every key, over the playfield
    bool testPlaying_ = false;
    bool autoplay_;
};

// The editor for a playfield by name ("new": an empty one with a fresh name); null when no
// curve file of that name exists.
std::unique_ptr<Screen> createEditor(const std::string& field, const EditorStart& start);

}  // namespace nacre
