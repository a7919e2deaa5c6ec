// The level editor's input: the mouse on handles, tracks, the gun and the shells, and the
// keys of the help line.
#include "editor/editor_screen.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

#include "core/content_names.h"
#include "core/curve_file.h"
#include "core/keys.h"
#include "core/log.h"
#include "core/paths.h"
#include "editor/editor_texts.h"
#include "editor/level_exchange.h"
#include "editor/share_code.h"
#include "game/custom_levels.h"
#include "gui/screen_stack.h"
#include "platform/clipboard.h"
#include "platform/touch.h"
#include "play/direct_start.h"
#include "play/side_level_screen.h"

namespace nacre {
namespace {

// Relies on the key codes of A to Z following one another: letter('C') is kKeyA + 2. Being
// constexpr, it can serve as a case label in command().
constexpr int letter(char c) { return kKeyA + (c - 'A'); }

// Two presses this close in time and place are a double click.
constexpr int kDoubleClickMs = 400;
constexpr double kDoubleClickReach = 6;

// The modes a playfield can be tried in: the strategy mode's targets belong to the shipped
// playfields.
constexpr int kEditorModes[] = {kModeAdventure, kModePuzzle, kModeEndless};

// How much of a share code the message line shows.
constexpr size_t kCodeShown = 24;

// Unpacks the position that mouse events carry in one 32-bit value.
CurvePoint at(uint32_t pos) { return {double(packedX(pos)), double(packedY(pos))}; }

}  // namespace

// savedRevision_ is read from edit_, so edit_ has to be declared before it in the class: members
// are initialised in order of declaration. Taking the revision here makes a freshly opened
// playfield count as unchanged.
EditorScreen::EditorScreen(Playfield field, const EditorStart& start)
    : Screen(kEditorLayout),
      edit_(std::move(field)),
      mode_(kModeEndless),
      savedRevision_(edit_.revision()),
      autoplay_(start.autoplay) {
    for (int m : kEditorModes)
        if (m == start.mode) mode_ = m;
    // A negative mode means none was asked for and stays silently in endless. When the mode is
    // refused, the level index that came with it is dropped too, since it counted levels of
    // another mode.
    if (start.mode >= 0 && mode_ != start.mode)
        logWarn("--edit: the strategy mode's targets belong to the shipped playfields; tried in endless instead");
    else if (levelExists(mode_, start.levelIndex))
        level_ = start.levelIndex;
    // Steps nowhere, but loads numbers_ for the mode and level settled above, which the drawing
    // needs.
    chooseLevel(0, 0);
    // Touches drag the handles, but adding, removing, saving and test-play are keys.
    if (platform::touchScreen()) message_ = editorText("TouchWantsKeys");
}

// Steps through the modes and levels and reloads the level's numbers in any case.
void EditorScreen::chooseLevel(int modeStep, int levelStep) {
    int m = 0;  // the mode's place in the list; the last place stops the search
    while (m + 1 < int(std::size(kEditorModes)) && kEditorModes[m] != mode_) ++m;
    if (modeStep) {
        // The modes wrap round: from the last place, 2, a step of 1 gives (2 + 1 + 3) % 3 = 0. The
        // added 3 keeps a step of -1 from going negative. The 3 is the length of kEditorModes and
        // has to change with it.
        mode_ = kEditorModes[(m + modeStep + 3) % 3];
        level_ = 0;
    }
    // A step to a level that doesn't exist is ignored, so level_ stops at both ends instead of
    // wrapping.
    if (levelStep && levelExists(mode_, level_ + levelStep)) level_ += levelStep;
    readLevelNumbers(numbers_, kModeFiles[mode_], std::to_string(level_).c_str(), 1);
}

// The box includes its left and top edges and excludes the right and bottom ones. Where shells
// overlap the first track wins; track is written only when a shell is hit.
bool EditorScreen::finishAt(CurvePoint p, int& track) const {
    for (int t = 0; t < int(edit_.field().tracks.size()); ++t) {
        const CurveTrack& c = edit_.field().tracks[size_t(t)];
        if (c.hasFinish && p.x >= c.finish.x && p.x < c.finish.x + 64 && p.y >= c.finish.y && p.y < c.finish.y + 64) {
            track = t;
            return true;
        }
    }
    return false;
}

// What lies under the pointer is tried in a fixed order: handle, gun, shell, then the track
// itself. A small handle therefore stays reachable on top of the larger gun and shell.
void EditorScreen::press(CurvePoint p) {
    const bool doubled = clock_ - lastClick_ <= kDoubleClickMs &&
                         std::hypot(p.x - lastClickAt_.x, p.y - lastClickAt_.y) <= kDoubleClickReach;
    lastClick_ = clock_;
    lastClickAt_ = p;
    int track = 0, index = 0;
    // A double click on a handle is no insertion; it falls through and grabs the handle like a
    // single press.
    if (doubled && !edit_.handleAt(p, track, index)) {
        if (const int t = edit_.trackAt(p); t >= 0 && edit_.insertPoint(t, p)) {
            track_ = t;
            message_ = editorText("PointAdded");
        }
        // Puts the last click far enough back that a quick third press counts as a first one and
        // doesn't insert another point.
        lastClick_ = -1000;
        return;
    }
    if (edit_.handleAt(p, track, index)) {
        track_ = track, point_ = index;
        drag_ = Drag::Handle, dragTrack_ = track, dragIndex_ = index;
    } else if (std::hypot(p.x - edit_.field().gun.x, p.y - edit_.field().gun.y) <= 20) {
        drag_ = Drag::Gun;
    } else if (finishAt(p, track)) {
        track_ = track;
        drag_ = Drag::Finish, dragTrack_ = track;
        // The shell follows the pointer by the spot it was taken at.
        grab_ = {p.x - edit_.field().tracks[size_t(track)].finish.x,
                 p.y - edit_.field().tracks[size_t(track)].finish.y};
    } else {
        if (const int t = edit_.trackAt(p); t >= 0) track_ = t;
        // A press beside all handles drops the chosen point, and the return skips beginDrag
        // because nothing was picked up.
        point_ = -1;
        return;
    }
    edit_.beginDrag();
}

void EditorScreen::rightPress(CurvePoint p) {
    int track = 0, index = 0;
    if (edit_.handleAt(p, track, index) && edit_.deletePoint(track, index)) {
        // Removing a point shifts the indices after it, so a kept point_ could name another point.
        track_ = track, point_ = -1;
        message_ = editorText("PointRemoved");
    }
}

// Mouse buttons arrive here as keys, with the pointer's position packed in data. An open question
// is handled before anything else, so no press or command can edit the playfield behind it.
int EditorScreen::OnKeyDown(int key, uint32_t data) {
    // Presses that arrive before the screen's first update are swallowed.
    if (age == 0) return 1;
    if (asking_ != Leaving::None) {
        // The question takes Enter for yes and Escape for no, and nothing else.
        if (key == kKeyEscape) return Screen::OnKeyDown(key, data);
        // asking_ is reset before leave() runs, while the exchanged value still says which way to
        // go.
        if (key == kKeyEnter) leave(std::exchange(asking_, Leaving::None));
        return 1;
    }
    if (key == kKeyLeftButton) {
        pointer_ = at(data);
        press(pointer_);
        return 1;
    }
    if (key == kKeyRightButton) {
        rightPress(at(data));
        return 1;
    }
    // Escape is left to the base class; the leaving itself is decided in OnCommand.
    if (key == kKeyEscape) return Screen::OnKeyDown(key, data);
    command(key);
    return 1;
}

int EditorScreen::OnKeyUp(int key, uint32_t data) {
    if (key == kKeyLeftButton) {
        if (drag_ != Drag::None) edit_.endDrag();
        drag_ = Drag::None;
        return 1;
    }
    return Screen::OnKeyUp(key, data);
}

int EditorScreen::OnMouseMove(int, uint32_t pos) {
    // Kept current without a drag as well, because the key commands act at the pointer.
    pointer_ = at(pos);
    switch (drag_) {
        case Drag::None: break;
        case Drag::Handle: edit_.moveHandle(dragTrack_, dragIndex_, pointer_); break;
        case Drag::Gun: edit_.moveGun(pointer_); break;
        // grab_ is the offset inside the shell: taken at (110, 120) with the shell at (100, 100)
        // it is (10, 20), and a pointer at (150, 150) then puts the shell at (140, 130).
        case Drag::Finish: edit_.moveFinish(dragTrack_, {pointer_.x - grab_.x, pointer_.y - grab_.y}); break;
    }
    return 1;
}

// Runs one key command, on the chosen track or at the pointer's last position. Edits that the
// model refuses return false and leave the message as it was, except for undo and redo, which say
// so.
void EditorScreen::command(int key) {
    const int tracks = int(edit_.field().tracks.size());
    int along = 0;
    switch (key) {
        case kKeyInsert:
        case letter('I'):
            if (edit_.insertPoint(track_, pointer_)) message_ = editorText("PointAdded");
            break;
        case kKeyDelete:
        case letter('X'): {
            int track = 0, index = 0;
            // The point under the pointer, else the chosen one.
            if ((edit_.handleAt(pointer_, track, index) && edit_.deletePoint(track, index)) ||
                (point_ >= 0 && edit_.deletePoint(track_, point_)))
                message_ = editorText("PointRemoved");
            // Cleared even when nothing was removed, so a second press away from any handle
            // deletes nothing.
            point_ = -1;
            break;
        }
        case letter('T'):
            if (const int t = edit_.trackAt(pointer_, &along); t >= 0) {
                // Only the first press of a pair chooses the track. While a start is waiting, a
                // press over another track marks nothing, and the message goes on saying that a
                // tunnel has been started.
                if (edit_.pendingTunnel < 0) track_ = t;
                if (t == track_) edit_.markTunnel(track_, along);
                message_ = editorText(edit_.pendingTunnel >= 0 ? "TunnelStarts" : "TunnelsChanged");
            } else {
                message_ = editorText("TunnelAim");
            }
            break;
        case letter('G'): edit_.moveGun(pointer_); break;
        // Half of the shell's 64 pixels, so that its middle lands on the pointer.
        case letter('F'): edit_.moveFinish(track_, {pointer_.x - 32, pointer_.y - 32}); break;
        case letter('H'): edit_.mirror('x'); break;
        case letter('V'): edit_.mirror('y'); break;
        case letter('S'):
            edit_.snap = !edit_.snap;
            message_ = editorText(edit_.snap ? "Snap" : "Free");
            break;
        case letter('Z'): message_ = editorText(edit_.undo() ? "Undone" : "NothingToUndo"); break;
        case letter('Y'): message_ = editorText(edit_.redo() ? "Redone" : "NothingToRedo"); break;
        case kKeyTab:
            // The test for zero tracks guards the remainder against a division by zero.
            track_ = tracks > 0 ? (track_ + 1) % tracks : 0;
            point_ = -1;
            break;
        case letter('N'):
            // The new track is the last in the list and becomes the chosen one.
            if (edit_.addTrack()) track_ = int(edit_.field().tracks.size()) - 1;
            break;
        case letter('C'):
            if (edit_.convertToSpline(track_)) message_ = editorText("Spline");
            break;
        case letter('M'): chooseLevel(1, 0); break;
        case kKeyPageUp:
        case kKeyLeftBracket: chooseLevel(0, -1); break;
        case kKeyPageDown:
        case kKeyRightBracket: chooseLevel(0, 1); break;
        case letter('P'): testPlay(); break;
        case letter('W'): save(); break;
        case letter('E'): exportCode(); break;
        case letter('O'): importCode(); break;
        case kKeyF1: helpShown_ = !helpShown_; break;
        case kKeyF1 + 1: askToLeave(Leaving::ForNewPlayfield); break;
        default: break;
    }
    // Undo, redo and other commands can change the number of tracks; an index past the end would
    // break the lookups in press() and the drawing.
    if (track_ >= int(edit_.field().tracks.size())) track_ = 0;
}

// Plays a separately written test copy. savedRevision_ stays as it is, so trying a level does not
// count as saving it.
void EditorScreen::testPlay() {
    LevelSource source;
    if (!writeTestPlayfield(edit_.field(), edit_.tracks(), mode_, level_, source)) {
        message_ = editorText("PlayUnwritten");
        return;
    }
    drag_ = Drag::None;
    // Set before the push, so that Activate can tell a return from test-play.
    testPlaying_ = true;
    PushScreen(createSideLevel(source, mode_));
}

void EditorScreen::Activate() {
    Screen::Activate();
    // Any other activation must not report a result, since lastWon would then speak of some
    // earlier game. The flag is cleared so that each test-play is reported once.
    if (!testPlaying_) return;
    testPlaying_ = false;
    message_ = editorText(SideLevelScreen::lastWon ? "PlayWon" : "PlayLost");
}

void EditorScreen::save() {
    std::string error;
    if (saveCustomLevel(edit_.field(), edit_.tracks(), mode_, level_, error)) {
        // Moved on only after success: after a failed save askToLeave still finds unsaved changes
        // and asks.
        savedRevision_ = edit_.revision();
        message_ = editorText("Saved", {asText(edit_.field().name)});
        logPrintf("editor: saved %s into %s\n", edit_.field().name.c_str(), userDir().c_str());
    } else {
        message_ = editorText("NotSaved", {asText(error)});
        logWarn("editor: %s", error.c_str());
    }
}

void EditorScreen::exportCode() {
    // The code carries the mode and level along with the curve, so an import can open with the
    // same choice.
    const std::string code = encodeShareCode({writeCurveFile(edit_.field()), mode_, level_});
    const std::u16string start = asText(code.substr(0, kCodeShown)) + u"...";
    const bool copied = platform::setClipboardText(code);
    message_ = editorText(copied ? "CodeCopied" : "CodeNotCopied", {start});
    // The log gets the whole code, of which the message shows only the first 24 characters; it can
    // be taken from there when the clipboard refuses.
    logPrintf("editor: the code of %s%s: %s\n", edit_.field().name.c_str(), copied ? ", copied" : "", code.c_str());
}

void EditorScreen::importCode() {
    const std::string code = platform::clipboardText();
    std::string name, error;
    SharedLevel shared;
    if (code.empty()) {
        // All three ways to fail leave their reason in error and meet at the message below.
        error = "the clipboard holds no code";
    } else if (importPlayfield(code, name, error) && decodeShareCode(code, shared, error)) {
        logPrintf("editor: imported %s\n", name.c_str());
        // Filled before askToLeave, which leaves at once when nothing is unsaved and reads
        // imported_ on the way; otherwise it waits for the player's answer.
        imported_ = {name, shared.mode, shared.levelIndex};
        askToLeave(Leaving::ForImported);
        return;
    }
    message_ = editorText("NotImported", {asText(error)});
    logWarn("editor: code not imported: %s", error.c_str());
}

void EditorScreen::askToLeave(Leaving how) {
    // Nothing changed since the last save or since opening, so no question is needed.
    if (edit_.revision() == savedRevision_) {
        leave(how);
        return;
    }
    asking_ = how;
    drag_ = Drag::None;
}

// Closes this editor, either for good or with another editor in its place. A new playfield keeps
// the current mode and level, an imported one takes those of its code; Leaving::None does nothing.
void EditorScreen::leave(Leaving how) {
    if (how == Leaving::ForNewPlayfield) {
        CloseScreen(this, createEditor("new", {false, mode_, level_}));
    } else if (how == Leaving::ForImported) {
        CloseScreen(this, createEditor(imported_.name, {false, imported_.mode, imported_.levelIndex}));
    } else if (how == Leaving::Editor) {
        CloseScreen(this);
    }
}

int EditorScreen::OnCommand(Window* source) {
    if (!isElement(source, kEscapeElement)) return 0;
    // With the question open, Escape is the "no": the editor stays and the edits with it. Without
    // it, Escape is the wish to leave.
    if (asking_ != Leaving::None) {
        asking_ = Leaving::None;
        message_ = editorText("Kept");
    } else {
        askToLeave(Leaving::Editor);
    }
    return 1;
}

int EditorScreen::Update(int ms) {
    // This clock advances only here, so double clicks are measured in the screen's own update
    // time.
    clock_ += ms;
    // Waits until the screen has aged, and clears the flag first so that test-play doesn't start
    // again when updates resume after it.
    if (autoplay_ && age > 0) {
        autoplay_ = false;
        testPlay();
    }
    return Screen::Update(ms);
}

// Opens a stored playfield by name, or a fresh one for the name "new", which is therefore
// reserved. The result is null when the named playfield cannot be loaded.
std::unique_ptr<Screen> createEditor(const std::string& name, const EditorStart& start) {
    // Test-play plays with a player's settings (difficulty, pearl style), and gives them back.
    ensurePlayer();
    Playfield field;
    if (name == "new") {
        // The first free name of the player's own playfields: nothing stands at its curve or
        // its track (a new playfield's one track takes its name), so a save replaces nothing.
        std::string fresh;
        for (int n = 1; n < 1000; ++n) {
            fresh = "mylevel" + std::to_string(n);
            const std::string curve = "data/curves/" + fresh + ".curve", track = "data/tracks/" + fresh + ".trk";
            if (resolveForRead(curve).empty() && existingInUserDir(curve).empty() && existingInUserDir(track).empty())
                break;
        }
        field = nacre::newPlayfield(fresh);
    } else if (!loadPlayfield(name, field)) {
        return nullptr;
    }
    return std::make_unique<EditorScreen>(std::move(field), start);
}

}  // namespace nacre
