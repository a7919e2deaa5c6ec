// The node of the GUI tree: a rectangle in screen pixels with a state, up to twelve images, a
// caption with its font, two state sounds and an ordered list of owned children. Input travels
// down the chain of focused children; OnCommand climbs from parent to parent to the screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/keys.h"

namespace nacre {

class Font;
class Sprite;

// Window states.
constexpr int kStateIgnore = 0;
constexpr int kStateNormal = 1;
constexpr int kStateActive = 2;
constexpr int kStatePress = 3;

constexpr int kMaxChildren = 39;
constexpr int kWindowImages = 12;
constexpr int kWindowTextSize = 256;
constexpr int kWindowIdSize = 16;
constexpr int kSoundNameLimit = 16;

// Pointer positions travel packed: x in the low 16 bits, y in the high 16 bits, both signed.
constexpr int packedX(uint32_t pos) { return int16_t(pos & 0xFFFF); }
constexpr int packedY(uint32_t pos) { return int16_t(pos >> 16); }
constexpr uint32_t packPosition(int x, int y) { return uint32_t(uint16_t(x)) | uint32_t(uint16_t(y)) << 16; }

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads the common keys of one layout section; subclasses add the keys of their type.
    virtual void Load(const char* file, const char* section);
    // Input; nonzero means handled. The base passes each to the focused child.
    virtual int OnKeyDown(int key, uint32_t data);
    virtual int OnKeyUp(int key, uint32_t data);
    virtual int OnChar(int code, uint32_t data);
    virtual int OnSignal(int a, int b);
    virtual int OnMouseMove(int buttons, uint32_t pos);
    virtual int OnMessage(int a, int b, int c);
    // How a widget reports to its screen: climbs the parents until one handles it.
    virtual int OnCommand(Window* source);
    virtual void OnFocusChanged();
    virtual int Update(int ms);
    virtual int Draw();
    // Takes ownership; the child becomes the last one and the focus index. Null when the list
    // is full (the child is destroyed, with a log line) or when child is null.
    virtual Window* AddChild(std::unique_ptr<Window> child);
    // Removes the child from the list and destroys it.
    virtual void RemoveChild(Window* child);
    virtual void Activate();
    virtual void SetValue(float value);
    virtual float GetValue();
    virtual void SetState(int newState);

    void SetFocus(int index, int direction);
    void FocusChildAt(uint32_t pos);
    bool HitTest(int px, int py) const;
    Window* FindChild(const char* name) const;
    int IndexOfChild(const char* name) const;
    void SetText(const char* text);
    void SetTextF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetText16(const char16_t* text);
    void GetText(char* buffer) const;
    void PlayStateSound(int from, int to);
    void DrawStateImage();
    void DrawCaption();

    int childCount() const;
    Window* child(int index) const { return index >= 0 && index < kMaxChildren ? children_[index].get() : nullptr; }
    Window* focusedChild() const { return child(focus); }
    int textLength() const;
    void setId(const char* name);
    // Replaces the font reference with a share of font (none for null).
    void setFont(Font* newFont);
    // Replaces an image slot, releasing the old image.
    void setImage(int slot, Sprite* image);

    Window* parent = nullptr;
    char16_t text[kWindowTextSize] = {};
    char id[kWindowIdSize] = {};
    int8_t focus = -1;
    int16_t x = 0, y = 0;
    int16_t width = 0, height = 0;
    int8_t state = kStateNormal;
    int8_t xalign = 0;
    std::array<Sprite*, kWindowImages> images{};
    Sprite* addSprite = nullptr;
    Font* font = nullptr;
    int32_t age = 0;
    char sndNormalActive[kSoundNameLimit] = {};
    char sndActivePress[kSoundNameLimit] = {};
    bool hidden = false;
    int8_t select = 0;

protected:
    // Takes the child out of the list with the focus rule of RemoveChild and hands it over;
    // the root window keeps removed screens alive until the end of the step this way.
    std::unique_ptr<Window> detachChild(Window* child);
    // Loads an image key (with an optional alpha key) into a slot; empty keys leave it empty.
    void loadImage(int slot, const char* file, const char* section, const char* key, const char* alphaKey);
    // Draws the focused-chain children first to last, as Panel and its kin do.
    void drawChildren();

private:
    std::array<std::unique_ptr<Window>, kMaxChildren + 1> children_{};
};

// Copies at most size - 1 characters and ends the copy with a zero.
void copyName(char* dest, int size, const char* source);

}  // namespace nacre
