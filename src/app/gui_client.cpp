// GuiClient: each call goes to the root window, then the screens it closed are destroyed.
#include "app/gui_client.h"

#include "screens/screen_stack.h"

namespace nacre {

namespace {
template <typename Call>
void toRoot(Call&& call) {
    if (RootWindow* root = rootWindow()) {
        call(*root);
        root->collectClosed();
    }
}
}  // namespace

void GuiClient::keyDown(int key, uint32_t param) {
    toRoot([&](RootWindow& root) { root.OnKeyDown(key, param); });
}

void GuiClient::keyUp(int key, uint32_t param) {
    toRoot([&](RootWindow& root) { root.OnKeyUp(key, param); });
}

void GuiClient::character(int character, uint32_t param) {
    toRoot([&](RootWindow& root) { root.OnChar(character, param); });
}

void GuiClient::mouseMove(int first, uint32_t position) {
    toRoot([&](RootWindow& root) { root.OnMouseMove(first, position); });
}

void GuiClient::update(int stepMs) {
    toRoot([&](RootWindow& root) { root.Update(stepMs); });
}

bool GuiClient::hasScreens() const {
    const RootWindow* root = rootWindow();
    return root && root->childCount() > 0;
}

void GuiClient::draw() {
    toRoot([&](RootWindow& root) { root.Draw(); });
}

}  // namespace nacre
