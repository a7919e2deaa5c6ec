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

// One message to show: the pictures of its end and of the stretch repeated behind it (null or
// empty for none), its text, and its three phases: it slides from `from` to `at` over inTime ms,
// holds holdTime ms there, and slides on to `to` over outTime ms.
struct MessageSpec {
    struct Point {
        int x = 0, y = 0;
    };
    const char* endImage = nullptr;
    const char* stretchImage = nullptr;
    const char16_t* text = nullptr;
    int inTime = 0;
    Point from;
    int holdTime = 0;
    Point at;
    int outTime = 0;
    Point to;
    MessageGroup group = MessageGroup::Play;
};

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
    // when that would be the last entry or none is free.
    bool show(const MessageSpec& message);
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
