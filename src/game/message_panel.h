// The sliding message panel of the game screen: up to nine texts at once that slide in from
// a start point, hold, and slide out to an end point, each on its own clock.
#pragma once

#include <cstdint>

#include "core/interval.h"

namespace nacre {

class Sprite;

// Who put a message up: the opening's announcements leave together once play is under way,
// without taking along what the player has earned meanwhile.
enum class MessageGroup : uint8_t { Play, Opening };

constexpr int kMessageEntries = 10;
constexpr int kMessageTextLimit = 63;

struct MessageEntry {
    Sprite* endImage = nullptr;
    Sprite* stretchImage = nullptr;
    char16_t text[kMessageTextLimit + 1] = {};
    int textX = 20, textY = 20;
    int32_t clock = 0;
    Interval in, hold, out;
    int fromX = 0, fromY = 0, x = 0, y = 0, toX = 0, toY = 0;
    int posX = 0, posY = 0;
    bool leaveRequested = false;
    MessageGroup group = MessageGroup::Play;

    bool shown() const { return in.isRunning(clock) || hold.isRunning(clock) || out.isRunning(clock); }
    bool entering() const { return in.isRunning(clock); }
    bool holding() const { return hold.isRunning(clock); }
};

class MessagePanel {
public:
    MessagePanel() = default;
    ~MessagePanel();
    MessagePanel(const MessagePanel&) = delete;
    MessagePanel& operator=(const MessagePanel&) = delete;

    // Shows a message in the first entry that is neither entering nor holding; dropped (false)
    // when that would be the last entry or none is free. Image names may be null or empty.
    bool show(const char* endImage, const char* stretchImage, const char16_t* text, int inTime, int fromX, int fromY,
              int holdTime, int x, int y, int outTime, int toX, int toY, MessageGroup group = MessageGroup::Play);
    // Every entry that is entering or holding leaves at its next update.
    void hideAll();
    // The same for the entries of one group.
    void hideGroup(MessageGroup group);
    void update();

    const MessageEntry& entry(int i) const { return entries_[i]; }
    static constexpr int size() { return kMessageEntries; }
    int shownCount() const;

private:
    MessageEntry entries_[kMessageEntries];
};

}  // namespace nacre
