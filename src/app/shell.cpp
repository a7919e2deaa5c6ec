/*
 * Runs the program's life and brings input of several sources onto one path. Window events,
 * joystick polls, scripted mouse and key lines, the bot's clicks and the controller's output pass
 * through handleEvent, which hands them to the GUI client by way of dispatchInput. Game time
 * advances in gameTick alone: TickClock grants fixed steps, and a step takes its scripted and bot
 * input before the client updates. closeWindow merely notes the window's place and raises quit_;
 * the loops watch that flag, and shutDown does the releasing.
 */
#include "app/shell.h"

#include <cstdio>

#include "app/directories.h"
#include "app/probe.h"
#include "app/renderer_choice.h"
#include "app/startup.h"
#include "core/access_settings.h"
#include "core/file.h"
#include "core/file_notice.h"
#include "core/ini.h"
#include "core/key_map.h"
#include "core/keys.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/player_settings.h"
#include "core/text.h"
#include "core/trig.h"
#include "core/typed_words.h"
#include "editor/editor_screen.h"
#include "game/level_source.h"
#include "gfx/cursors.h"
#include "gfx/device.h"
#include "gfx/sprite.h"
#include "gui/screen_stack.h"
#include "platform/clock.h"
#include "platform/gamepad.h"
#include "platform/joystick.h"
#include "platform/main_loop.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "platform/user_storage.h"
#include "platform/video.h"
#include "play/autoplay.h"
#include "play/direct_start.h"
#include "play/game_screen.h"
#include "snd/sound.h"

namespace nacre {

namespace {

// Only this copy writes the user directory now: what an earlier copy left of its saves when it
// was killed goes (the old or the new file itself is intact).
void removeLeftoversOfInterruptedSaves() {
    int removed = 0;
    // run() calls this only once it holds the single instance; before that, a file half written by
    // a running copy could be taken for a leftover.
    for (const char* name :
         {"game.ini", "profile.dat", "registry.ini", kPlayerSettingsFile, kCustomLevelsFile, kControlsFile}) {
        removed += fileRemoveLeftovers(name);
        removed += fileRemoveLeftovers((std::string(name) + ".bak").c_str());
    }
    // The editor's folders hold only what the game wrote there.
    for (const char* folder : {"data/curves", "data/tracks", "data/editor"}) removed += fileRemoveLeftoversIn(folder);
    if (removed > 0) logWarn("removed %d temporary file(s) left by an interrupted save", removed);
}

// A start-up failure in a message box, in the player's language.
void showError(const char* reference, const char* english) {
    platform::messageBox(iniTranslateUtf8("#msg_error", "Error").c_str(), iniTranslateUtf8(reference, english).c_str());
}

// What went wrong with the player's files since the last pass, each in a message box.
void tellFileTroubles() {
    for (const FileNotice& notice : takeFileNotices()) {
        // Trouble of a kind other than Unreadable is worded as a failed save, so a new FileTrouble
        // value needs a branch here.
        const std::string text = notice.trouble == FileTrouble::Unreadable
                                     ? iniTranslateUtf8("#msg_file_unreadable",
                                                        "This file of yours cannot be read. The game goes on with its "
                                                        "own values this time and leaves the file as it is:")
                                     : iniTranslateUtf8("#msg_file_unsaved",
                                                        "This could not be saved (the disk may be full, or the folder "
                                                        "closed to the game), so it is lost when the game ends:");
        platform::messageBox(iniTranslateUtf8("#msg_files", "Your files").c_str(),
                             (text + " " + relativeGameName(notice.name)).c_str());
    }
}

}  // namespace

// The callbacks capture this, so a Shell that was copied or moved would leave them pointing at the
// old object.
Shell::Shell(Options options, std::vector<ScriptEvent> script)
    : options_(std::move(options)), script_(std::move(script)) {
    routing_.toggleDisplayMode = [this] { toggleDisplayMode(); };
    routing_.takeScreenshot = [this] { screenshotNotice_.request(picturesDir()); };
    frameRate_.setEnabled(options_.showFrameRate);
}

// Defined here, where Autoplay and StartUp are complete types: the header only declares them, and
// unique_ptr needs the full type to delete its object.
Shell::~Shell() = default;

int Shell::run() {
    if (!platform::videoInit()) {
        showError("#msg_no_video", "The game cannot open a window: no video driver works here.");
        return 1;
    }
    // A scripted or fast run may have nobody at the screen to close a message box.
    if (!options_.scriptFile.empty() || options_.fast) platform::setMessageBoxesHeadless(true);

    const platform::Size display = platform::displaySize();
    settings_ = readWindowSettings(display, platform::usableDisplaySize());

    // The result stays in a local until run() ends, so the claim on the user directory spans the
    // main loop. A second start is no failure and exits with 0.
    const auto instance = platform::SingleInstance::acquire(userDir());
    if (!instance) {
        std::fprintf(stderr, "nacre: already running; brought the running copy to the front\n");
        platform::videoQuit();
        return 0;
    }
    platform::userStorageStart();
    removeLeftoversOfInterruptedSaves();
    // Opened after the instance check, so a refused second copy leaves the running copy's
    // recording alone. recorder_ may be null and is tested before use.
    if (!options_.recordFile.empty()) recorder_ = Recorder::open(options_.recordFile);

    const GrRenderer renderer = chooseRenderer(options_.renderer);
    grSetRenderer(renderer);
    // This must be settled before the window is created. Auto counts as OpenGL here, since what it
    // comes down to is known only after StartUp.
    platform::setWindowForOpenGl(renderer != GrRenderer::Software);
    if (!platform::windowCreate(settings_.name.c_str(), settings_.x, settings_.y, settings_.xs, settings_.ys)) {
        showError("#msg_no_window", "The game cannot create its window.");
        platform::videoQuit();
        return 1;
    }
    platform::setSystemCursorVisible(false);
    platform::timerStart();
    // Created before the clock is set up below, which picks its tick length by whether there is a
    // bot: 300 ms with one, 25 ms without.
    if (options_.autoplay) autoplay_ = std::make_unique<Autoplay>();
    if (options_.fast) {
        // The bot needs no frames to play: it runs whole ticks of steps between them.
        platform::useVirtualClock(autoplay_ ? kMaxTickMs : float(kStepMs));
        // Has to come before StartUp, which turns pacing off for its loading frames and then
        // restores the value it found.
        platform::setSwapPacing(false);
    }
    startJoystick();
    platform::setFullScreenFlag(settings_.fullScreen);
    buildTrigTables();

    startUp_ = std::make_unique<StartUp>(settings_.fullScreen);
    // StartUp has called grInit by now, so grRenderer() names the renderer Auto settled on. One
    // chosen outright is not remembered.
    if (renderer == GrRenderer::Auto) rememberRenderer(grRenderer());
    // A borrowed pointer: startUp_ owns the client, and shutDown clears this before destroying it.
    routing_.client = startUp_->client();
    // With --edit, --play only names the level whose numbers the playfield is tried with.
    if (options_.playMode >= 0 && options_.editField.empty()) startLevelDirectly(options_.playMode, options_.playLevel);
    if (!options_.editField.empty()) {
        // The editor gets the level number one lower than startLevelDirectly would: 3 goes in as
        // 2. A null editor leaves the ordinary start in place.
        if (auto editor =
                createEditor(options_.editField, {options_.autoplay, options_.playMode, options_.playLevel - 1}))
            SwitchToScreen(std::move(editor));
        else
            logWarn("--edit: %s has no usable track; the game starts as usual", options_.editField.c_str());
    }

    return platform::runMainLoop([this] { return loopPass(); }, [this] { return shutDown(); });
}

bool Shell::loopPass() {
    tellFileTroubles();
    platform::Event event;
    while (!quit_ && platform::pollEvent(event)) handleEvent(event);
    // The queue is emptied before the tick, so the coming steps see the latest input; a Close
    // found there ends the loop without another step.
    if (quit_) return false;
    // An inactive window runs no steps, so the script and the bot stand still too. However long it
    // was away, the next tick counts at most 300 ms.
    if (active_) {
        pollJoystick();
        if (gameTick()) closeWindow();
    } else if (platform::waitEvent(event)) {
        handleEvent(event);
    }
    return !quit_;
}

int Shell::shutDown() {
    // The step count tells a replay how long to run on after the last recorded event.
    if (recorder_) recorder_->recordQuit(stepsRun_);

    // Cleared first, so that nothing dispatched during the release reaches a client being
    // destroyed.
    routing_.client = nullptr;
    // StartUp's destructor saves the profiles and closes graphics and sound, so it needs the
    // window, and its failed saves are reported further down.
    startUp_.reset();
    joystickId_ = -1;
    platform::joystickCloseAll();
    platform::gamepadCloseAll();
    // Asked again because the display mode may have been toggled since the start; closeWindow
    // stores only position and size.
    settings_.fullScreen = platform::isFullScreen();
    writeWindowSettings(settings_);
    tellFileTroubles();  // the saves at the end, while the window is still there
    // Follows the settings' write and the last message boxes, whose texts are looked up through
    // the ini functions.
    iniFreeCache();
    platform::windowDestroy();
    platform::videoQuit();
    logClose();
    return 0;
}

// The window itself goes after shut-down, which still needs its drawing context.
void Shell::closeWindow() {
    // The first call settles the stored position and size; later ones change nothing.
    if (quit_) return;
    // In full screen the position would not be the one the player gave the window, so the earlier
    // x and y stay.
    if (!platform::isFullScreen()) platform::windowPosition(settings_.x, settings_.y);
    const platform::Size size = platform::windowedSize();
    settings_.xs = size.width;
    settings_.ys = size.height;
    quit_ = true;
}

bool Shell::gameOnTop() const {
    const RootWindow* root = rootWindow();
    // A game can exist underneath another screen, so currentGame alone does not answer this; the
    // root's last child must be that game. The count is tested first because an empty root would
    // give index -1.
    return currentGame && root && root->childCount() > 0 && root->child(root->childCount() - 1) == currentGame;
}

// Can re-enter itself: a controller event goes to handlePad, whose keys and pointer moves come
// back here as events of their own.
void Shell::handleEvent(const platform::Event& given) {
    using platform::EventType;
    if (recorder_) recorder_->record(stepsRun_, given);
    // The player's keys stand for the level's while a level is played; a recording keeps the
    // keys pressed, so it replays through the same map.
    platform::Event event = given;
    const bool key = event.type == EventType::KeyDown || event.type == EventType::KeyUp;
    // Scripted and joystick keys arrive as KeyDown and KeyUp and are mapped like the keyboard's.
    // Mouse buttons have event types of their own and are not.
    if (key && !padSending_ && gameOnTop()) event.first = keyMap().gameKey(event.first);
    // Kept for sendKey, whose mouse buttons have no position of their own.
    if (event.type == EventType::MouseMove) pointer_ = event.second;
    switch (event.type) {
        case EventType::KeyDown: dispatchInput(routing_, InputMessage::KeyDown, event.first, event.second); break;
        case EventType::KeyUp: dispatchInput(routing_, InputMessage::KeyUp, event.first, event.second); break;
        case EventType::Char: handleCharacter(event); break;
        case EventType::MouseMove: dispatchInput(routing_, InputMessage::MouseMove, event.first, event.second); break;
        // To the client a mouse button is a key: the button's code comes first and the packed
        // position takes the place of the key flags.
        case EventType::ButtonDown: dispatchInput(routing_, InputMessage::KeyDown, event.first, event.second); break;
        case EventType::ButtonUp: dispatchInput(routing_, InputMessage::KeyUp, event.first, event.second); break;
        case EventType::Wheel: dispatchInput(routing_, InputMessage::Wheel, event.first, event.second); break;
        case EventType::Activate:
            // A value other than 1 or 2 stops the ticks in loopPass until the window is activated
            // or restored.
            active_ = event.first == 1 || event.first == 2;
            dispatchInput(routing_, InputMessage::Activate, event.first, event.second);
            break;
        case EventType::Minimized: active_ = false; break;
        case EventType::Restored: active_ = true; break;
        case EventType::Close: closeWindow(); break;
        // The game draws its own cursor in gameTick, so the system's has to stay hidden.
        case EventType::DisplayChange: platform::setSystemCursorVisible(false); break;
        case EventType::RaiseRequest: platform::windowRaise(); break;
        case EventType::PadButtonDown:
        case EventType::PadButtonUp:
        case EventType::PadStick: handlePad(event); break;
    }
}

void Shell::handleCharacter(const platform::Event& event) {
    // Pushed before matching, so that this character can complete a word. The letters before it
    // have already gone to the client: of "grdbgout" only the last "t" is held back.
    typedCharPush(event.first);
    // Developer words: the character that completes one goes no further.
    if (typedWordMatch("grdbgout")) {
        grDBGOut();
        return;
    }
    if (typedWordMatch("snddbgout")) {
        sndDBGOut();
        return;
    }
    dispatchInput(routing_, InputMessage::Character, event.first, event.second);
}

// Initialises graphics again at the same size and depth; only the last argument changes, 1 for
// full screen and 0 for a window.
void Shell::toggleDisplayMode() { grInit(640, 480, 16, platform::isFullScreen() ? 0 : 1); }

void Shell::startJoystick() {
    if (platform::joystickCount() < 1) return;
    // Takes the first of ids 0 and 1 that yields both a reading and a range. With neither,
    // joystickId_ stays -1 and pollJoystick does nothing; the search is not repeated later.
    for (int id = 0; id < 2; ++id) {
        platform::JoystickReading reading;
        platform::JoystickRange range;
        if (platform::joystickRead(id, reading) && platform::joystickRange(id, range)) {
            joystick_.start(reading, range);
            joystickId_ = id;
            return;
        }
    }
}

void Shell::pollJoystick() {
    if (joystickId_ < 0) return;
    platform::JoystickReading reading;
    // A failed reading skips this pass only; the id is kept and tried again at the next.
    if (!platform::joystickRead(joystickId_, reading)) return;
    joystick_.poll(reading, [this](bool down, int key, uint32_t param) {
        handleEvent({down ? platform::EventType::KeyDown : platform::EventType::KeyUp, key, param});
    });
}

bool Shell::gameTick() {
    // The speed assist slows a level in real time; on the virtual clock there is none to slow.
    const bool slowed = currentGame && !options_.fast;
    // At a speed of 80 percent, 50 ms of real time count as 40.
    tick_.add(platform::timerSinceLast(), slowed ? gameSpeedPercent() : 100);
    // Zero still buys a step: 50 ms added to 0 give three (at 50, 25 and 0) and leave -25, and the
    // next 50 ms give two.
    while (!quit_ && tick_.takeStep()) {
        // Fed before the update and before the count rises, so an event of step 0 precedes the
        // first update.
        feedScript();
        if (autoplay_) feedAutoplay();
        if (quit_) break;
        if (routing_.client) routing_.client->update(kStepMs);
        if (currentGame && assistOn()) noteAssistedStep();
        screenshotNotice_.update(kStepMs);
        ++stepsRun_;
        // The time not yet used stays in the accumulator, so the remaining steps are put off to
        // the next tick and not lost.
        if (screenshotDue_) break;
    }
    const bool screenshot = screenshotDue_;
    screenshotDue_ = false;
    if (quit_) return false;
    // True makes loopPass call closeWindow, so leaving the last screen ends the program.
    if (!routing_.client || !routing_.client->hasScreens()) return true;
    // The bot on the virtual clock plays without frames: drawing one tick in eight keeps the
    // window alive and watchable, and a scripted screenshot still gets its frame.
    if (autoplay_ && options_.fast && !screenshot && ++ticksUndrawn_ < kBotTicksPerFrame) return false;
    // A screenshot's frame restarts the count as well. At twelve steps a tick, the bot's frames
    // lie 96 steps apart, 2.4 s of play.
    ticksUndrawn_ = 0;
    grBeginFrame();
    routing_.client->draw();
    screenshotNotice_.draw();
    drawCursor(routing_.mouseX, routing_.mouseY);
    frameRate_.draw(platform::timerSinceStart());
    grFlip();
    screenshotNotice_.afterFrame();
    return false;
}

void Shell::feedScript() {
    // Lines go out in file order: after a line for step 10, one for step 5 waits until 10 and
    // follows at once. A quit leaves the rest unsent.
    while (nextScripted_ < script_.size() && script_[nextScripted_].step <= stepsRun_ && !quit_) {
        dispatchScripted(script_[nextScripted_++]);
    }
}

void Shell::sendKey(bool down, int key, uint32_t flags) {
    using platform::EventType;
    if (isMouseButtonKey(key)) {
        handleEvent({down ? EventType::ButtonDown : EventType::ButtonUp, key, pointer_});
        return;
    }
    // Press and release both carry a count of 1; a release also sets the two top bits, as in the
    // Windows key messages.
    handleEvent({down ? EventType::KeyDown : EventType::KeyUp, key, flags | (down ? 1u : 0xC0000001u)});
    // The character follows the press of a control key only, and not with Alt held, so Alt+Enter
    // toggles the display without typing an Enter.
    if (down && typesControlCharacter(key) && !(flags & platform::kKeyFlagAlt)) handleEvent({EventType::Char, key, 1});
}

// The controller's meaning depends on whether a game is being played on top of the stack.
void Shell::handlePad(const platform::Event& event) {
    GamepadInput::Context context;
    // Otherwise the context keeps its default values, and the controller is read as for menus.
    if (gameOnTop()) context = {true, currentGame->state.gunX, currentGame->state.gunY};
    gamepad_.handle(
        event, context,
        [this](bool down, int key) {
            // The controller sends the level's own keys: the key map is the keyboard's.
            padSending_ = true;
            // sendKey dispatches before it returns, so padSending_ covers exactly this key and the
            // keyboard's next one is mapped again.
            sendKey(down, key, 0);
            padSending_ = false;
        },
        [this](int x, int y) {
            // Going through handleEvent also updates pointer_, so a mouse button the controller
            // sends next lands at this spot.
            handleEvent({platform::EventType::MouseMove, 0, platform::packPosition(x, y)});
        });
}

void Shell::setVirtualPad(const ScriptEvent& scripted) {
    // Called for each scripted controller event, not just the first; if no virtual controller can
    // be attached, the event is dropped.
    if (!platform::gamepadAttachVirtual()) return;
    if (scripted.kind == ScriptEvent::Kind::PadStick) {
        platform::gamepadSetVirtualStick(scripted.x, scripted.y);
    } else {
        platform::gamepadSetVirtualButton(platform::PadButton(scripted.key),
                                          scripted.kind == ScriptEvent::Kind::PadDown);
    }
}

void Shell::feedAutoplay() {
    for (const BotInput& input : autoplay_->step()) {
        const uint32_t at = platform::packPosition(input.x, input.y);
        const int button = input.kind == BotInput::Kind::Swap ? kKeyRightButton : kKeyLeftButton;
        if (input.kind == BotInput::Kind::Move) {
            handleEvent({platform::EventType::MouseMove, 0, at});
            continue;
        }
        // Press and release both come before the same update step, and the position travels with
        // them, without a move first.
        handleEvent({platform::EventType::ButtonDown, button, at});
        handleEvent({platform::EventType::ButtonUp, button, at});
    }
    if (!autoplay_->done()) return;
    std::printf("%s\n", autoplay_->reportLine().c_str());
    // Flushed at once, so a program reading the output has the report before shut-down begins.
    std::fflush(stdout);
    closeWindow();
}

void Shell::dispatchScripted(const ScriptEvent& scripted) {
    using platform::EventType;
    switch (scripted.kind) {
        case ScriptEvent::Kind::Mouse:
            handleEvent({EventType::MouseMove, 0, platform::packPosition(scripted.x, scripted.y)});
            break;
        case ScriptEvent::Kind::Down: sendKey(true, scripted.key, 0); break;
        case ScriptEvent::Kind::Up: sendKey(false, scripted.key, 0); break;
        case ScriptEvent::Kind::Click: {
            const uint32_t position = platform::packPosition(scripted.x, scripted.y);
            // The move goes first, so the client has the pointer in place when the press arrives.
            handleEvent({EventType::MouseMove, 0, position});
            handleEvent({EventType::ButtonDown, kKeyLeftButton, position});
            handleEvent({EventType::ButtonUp, kKeyLeftButton, position});
            break;
        }
        case ScriptEvent::Kind::Type:
            // Without the cast a byte above 127 would turn negative where char is signed: 0xE9
            // must arrive as 233, not -23.
            for (const char c : scripted.text) handleEvent({EventType::Char, static_cast<unsigned char>(c), 1});
            break;
        case ScriptEvent::Kind::AltEnter:
            sendKey(true, kKeyEnter, platform::kKeyFlagAlt);
            sendKey(false, kKeyEnter, platform::kKeyFlagAlt);
            break;
        case ScriptEvent::Kind::Screenshot:
            grRequestScreenshot(scripted.text.c_str());
            // Ends the tick's steps after the coming update, so the picture shows the state after
            // that step.
            screenshotDue_ = true;
            break;
        // Written at once, before the coming update, so it shows the state one step earlier than a
        // screenshot asked for at the same step.
        case ScriptEvent::Kind::Probe: writeProbe(scripted.text.c_str()); break;
        // Sent as a Close event, so a scripted end takes the same path as the player closing the
        // window.
        case ScriptEvent::Kind::Quit: handleEvent({EventType::Close, 0, 0}); break;
        case ScriptEvent::Kind::PadDown:
        case ScriptEvent::Kind::PadUp:
        case ScriptEvent::Kind::PadStick: setVirtualPad(scripted); break;
    }
}

}  // namespace nacre
