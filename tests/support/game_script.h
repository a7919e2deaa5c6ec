// A script for the game binary built in any order: lines are kept with their step and written
// sorted by step (stable, so lines of one step keep the order they were added in).
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace nacre::test {

struct GameScript {
    std::vector<std::pair<int, std::string>> lines;

    GameScript& at(int step, const std::string& command) {
        lines.emplace_back(step, command);
        return *this;
    }
    GameScript& key(int step, const char* name) {
        return at(step, std::string("down ") + name).at(step, std::string("up ") + name);
    }
    GameScript& click(int step, const char* where) { return at(step, std::string("click ") + where); }
    // Types a name into the focused field and confirms it.
    GameScript& name(int step, const char* typed) {
        return at(step, std::string("type ") + typed).key(step + 2, "enter");
    }
    std::string text() const {
        auto sorted = lines;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string out;
        for (const auto& [step, command] : sorted) out += std::to_string(step) + " " + command + "\n";
        return out;
    }
};

}  // namespace nacre::test
