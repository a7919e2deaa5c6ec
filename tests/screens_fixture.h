// What the screen tests share: a fresh root window driven the way the shell's client drives
// it (each call, then the closed screens collected), and a screen built from a layout written
// by the test that records its commands and focus announcements.
#pragma once

#include <string>
#include <vector>

#include "gui/screen.h"
#include "gui/screen_stack.h"
#include "gui_fixture.h"

namespace nacre::test {

class RecordingScreen : public Screen {
public:
    RecordingScreen(const char* layout, std::initializer_list<std::pair<const char*, int>> elements,
                    const char* focusName, int* destroyed = nullptr)
        : Screen(layout), destroyed_(destroyed) {
        for (const auto& [section, state] : elements) addElement(section, state);
        focusElement(focusName);
    }
    ~RecordingScreen() override {
        if (destroyed_) ++*destroyed_;
    }
    int OnCommand(Window* source) override {
        commands.push_back(source ? source->id : "(none)");
        if (onCommand) onCommand(*this, source);
        return 1;
    }
    void OnFocusChanged() override {
        ++focusAnnouncements;
        Screen::OnFocusChanged();
    }
    void Activate() override {
        ++activations;
        Screen::Activate();
    }

    std::vector<std::string> commands;
    int focusAnnouncements = 0;
    int activations = 0;
    std::function<void(RecordingScreen&, Window*)> onCommand;

private:
    int* destroyed_;
};

class ScreenTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        createRootWindow();
    }
    void TearDown() override {
        destroyRootWindow();
        GuiTest::TearDown();
    }

    RootWindow& root() { return *rootWindow(); }
    // The shell's client path: one call into the root window, then the closed screens go.
    template <typename Call>
    void send(Call&& call) {
        call(root());
        collectClosedScreens();
    }
    void keyDown(int key, uint32_t data = 0) {
        send([&](RootWindow& r) { r.OnKeyDown(key, data); });
    }
    void keyUp(int key, uint32_t data = 0) {
        send([&](RootWindow& r) { r.OnKeyUp(key, data); });
    }
    void tap(int key, uint32_t data = 0) {
        keyDown(key, data);
        keyUp(key, data);
    }
    void mouseMove(int x, int y) {
        send([&](RootWindow& r) { r.OnMouseMove(0, packPosition(x, y)); });
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) send([](RootWindow& r) { r.Update(25); });
    }
    Window* top() { return root().focusedChild(); }
};

}  // namespace nacre::test
