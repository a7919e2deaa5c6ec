// GuiClient: each call goes to the root window, then the screens it closed are destroyed. The
// menu fish school and the hero take the pointer moves and update steps around the root window
// (the school first, the hero before the screens that may ask him for an event), and the hero
// is drawn over the screens.
#include "app/gui_client.h"

#include "gui/hero.h"
#include "gui/menu_fish_school.h"
#include "gui/screen_stack.h"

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
    toRoot([&](RootWindow& root) {
        if (MenuFishSchool* school = menuFishSchool()) school->OnMouseMove(first, position);
        root.OnMouseMove(first, position);
        HeroMouseMove(uint32_t(first), position);
    });
}

void GuiClient::update(int stepMs) {
    toRoot([&](RootWindow& root) {
        if (MenuFishSchool* school = menuFishSchool()) school->Update(stepMs);
        HeroUpdate(stepMs);
        root.Update(stepMs);
    });
}

bool GuiClient::hasScreens() const {
    const RootWindow* root = rootWindow();
    return root && root->childCount() > 0;
}

void GuiClient::draw() {
    toRoot([&](RootWindow& root) {
        root.Draw();
        HeroDraw();
    });
}

}  // namespace nacre
