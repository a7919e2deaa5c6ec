// The root window with its deferred destruction of closed screens, and the stack operations.
#include "gui/screen_stack.h"

#include "gui/screen.h"
#include "platform/heap_policy.h"

namespace nacre {

namespace {
std::unique_ptr<RootWindow> gRoot;
}

RootWindow::RootWindow() {
    setId("root");
    closed_.reserve(kMaxChildren);
}

int RootWindow::OnKeyDown(int key, uint32_t data) {
    // A screen swallows what arrives before its first update, the release included.
    if (auto* screen = dynamic_cast<Screen*>(focusedChild()); screen && screen->age != 0) screen->notePress(key);
    return Window::OnKeyDown(key, data);
}

int RootWindow::OnKeyUp(int key, uint32_t data) {
    auto* screen = dynamic_cast<Screen*>(focusedChild());
    if (screen && !screen->takePress(key)) return 1;
    return Window::OnKeyUp(key, data);
}

void RootWindow::RemoveChild(Window* child) {
    if (std::unique_ptr<Window> taken = detachChild(child)) {
        taken->parent = nullptr;
        closed_.push_back(std::move(taken));
    }
}

void RootWindow::collectClosed() {
    if (closed_.empty()) return;
    // A closing screen's destructor may close more; take the list first.
    while (!closed_.empty()) {
        std::vector<std::unique_ptr<Window>> dying;
        dying.swap(closed_);
        closed_.reserve(kMaxChildren);
    }
    platform::returnFreeHeapPages();
}

RootWindow* rootWindow() { return gRoot.get(); }

void createRootWindow() { gRoot = std::make_unique<RootWindow>(); }

void destroyRootWindow() {
    if (!gRoot) return;
    while (Window* bottom = gRoot->child(0)) gRoot->RemoveChild(bottom);
    gRoot->collectClosed();
    gRoot.reset();
}

void collectClosedScreens() {
    if (gRoot) gRoot->collectClosed();
}

int PushScreen(std::unique_ptr<Screen> screen) {
    if (gRoot && screen) gRoot->AddChild(std::move(screen));
    return 1;
}

int SwitchToScreen(std::unique_ptr<Screen> screen) {
    if (!gRoot) return 1;
    Window* kept = screen.get();
    // A full stack makes room first, so the new screen always gets on.
    if (kept && gRoot->childCount() >= kMaxChildren) gRoot->RemoveChild(gRoot->child(0));
    PushScreen(std::move(screen));
    while (Window* bottom = gRoot->child(0)) {
        if (bottom == kept) break;
        gRoot->RemoveChild(bottom);
    }
    return 1;
}

int CloseScreen(Screen* screen, std::unique_ptr<Screen> next) {
    if (!gRoot) return 1;
    const bool replaced = next != nullptr;
    PushScreen(std::move(next));
    gRoot->RemoveChild(screen);
    if (!replaced) {
        if (Window* top = gRoot->focusedChild()) top->Activate();
    }
    return 1;
}

}  // namespace nacre
