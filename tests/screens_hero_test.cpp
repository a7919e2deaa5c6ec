// The hero on the null device with a hero.ini written by the test: every clip a small picture
// whose cycle time names it (500 ms + 20 ms per slot), and phrases of known lengths. The hero
// is driven through the same calls the shell makes: HeroSay, HeroUpdate in 25 ms steps and
// HeroMouseMove.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"
#include "gui/hero.h"
#include "gui/window.h"
#include "screens/hero_load.h"

namespace nacre {
namespace {

struct Section {
    const char* name;
    int slot;
};

constexpr Section kSections[] = {
    {"hello", kClipHello},
    {"stop0", kClipStop0},
    {"stop1", kClipStop1},
    {"stop2", kClipStop2},
    {"stop3", kClipStop3},
    {"stop6", kClipStop6},
    {"stop8", kClipStop8},
    {"stop10", kClipStop10},
    {"speak1", kClipSpeak1},
    {"speak2", kClipSpeak2},
    {"speak3", kClipSpeak3},
    {"start_in", kClipStartIn},
    {"start", kClipStart},
    {"start_out", kClipStartOut},
    {"option_in", kClipOptionIn},
    {"option", kClipOption},
    {"option_out", kClipOptionOut},
    {"help_in", kClipHelpIn},
    {"help", kClipHelp},
    {"help_out", kClipHelpOut},
    {"scores_in", kClipScoresIn},
    {"scores", kClipScores},
    {"scores_out", kClipScoresOut},
    {"exit_in", kClipExitIn},
    {"exit", kClipExit},
    {"exit_out", kClipExitOut},
    {"change_name", kClipChangeName},
    {"change_mode", kClipChangeMode},
    {"laugh", kClipLaugh},
};

constexpr int cycleOf(int slot) { return 500 + 20 * slot; }
constexpr int kClipX = 500, kClipY = 300, kClipW = 40, kClipH = 60;

// Writes a hero.ini with every clip except the sections named in absent, and the phrases.
void writeHero(const test::TempDir& data, const std::set<std::string>& absent) {
    std::string ini;
    for (const Section& s : kSections) {
        ini += "[" + std::string(s.name) + "]\n";
        if (absent.count(s.name)) continue;
        const std::string file = std::string("clip") + s.name + ".tga";
        data.write(file, test::solidTga(kClipW, kClipH * 2, 0xFF0000));
        ini += "name=data/" + file + "\nx=" + std::to_string(kClipX) + "\ny=" + std::to_string(kClipY) +
               "\nlength=2\ntime=" + std::to_string(cycleOf(s.slot)) + "\n";
    }
    data.write("hero.ini", ini);
    // Reading times: 4 + 0 characters stay the 1000 ms floor, 15 + 12 give 2700 ms.
    data.write("translation.ini",
               "[hero]\nMenuHello1=AAA\nMenuHello2=AA\nMenuStart1=abcd\n"
               "MenuMode1=fifteen letters\nMenuMode2=twelve chars\n"
               "MenuOptions1=twenty five characters...\n"
               "MenuExit1=this line is longer than thirty-one characters\n");
    iniFreeCache();
}

class HeroTest : public test::NullDevice {
protected:
    void TearDown() override {
        HeroRelease();
        test::NullDevice::TearDown();
    }

    void load(const std::set<std::string>& absent = {}) {
        writeHero(data, absent);
        HeroLoad();
    }

    // The shell's update steps; returns the events the hero went through, with their times.
    std::vector<std::pair<int, int>> run(int ms) {
        std::vector<std::pair<int, int>> changes;
        for (int t = 25; t <= ms; t += 25) {
            const int before = hero().event;
            HeroUpdate(25);
            if (hero().event != before) changes.push_back({t, hero().event});
        }
        return changes;
    }

    void moveTo(int x, int y) { HeroMouseMove(0, packPosition(x, y)); }
};

TEST_F(HeroTest, LoadingFillsTheClipsPhrasesAndGreeting) {
    load({"stop2"});
    const Hero& h = hero();
    EXPECT_EQ(h.clips[kClipLaugh].x, kClipX);
    EXPECT_EQ(grSpriteCycleTime(h.clips[kClipLaugh].sprite), cycleOf(kClipLaugh));
    EXPECT_EQ(h.clips[kClipLaugh].sprite->frameHeight, kClipH);
    EXPECT_FALSE(h.hasClip(kClipStop2));
    EXPECT_FALSE(h.hasClip(7));  // a slot no section fills
    EXPECT_EQ(std::u16string(h.texts[kPhraseMenuHello][0]), u"AAA");
    EXPECT_EQ(h.texts[kPhraseMenuStart][2][0], 0);  // a missing key is an empty line
    // A line over 31 characters is cut, with one line in the log.
    EXPECT_EQ(std::u16string(h.texts[kPhraseMenuExit][0]), u"this line is longer than thirty");
    HeroSetPlayerName("Marina");
    EXPECT_EQ(std::u16string(h.texts[kPhraseMenuHello][1]), u"Marina");
}

// What each kind of event starts: phrase, clip and the lengths of the event, text and clip
// windows (-1: one of the speaking clips, whose window is its own cycle).
TEST_F(HeroTest, EventsStartTheirPhraseClipAndWindows) {
    load();
    constexpr int kSpeaking = -1;
    struct Case {
        int event, text, clip, eventLength, textLength, clipLength;
    } cases[] = {
        {1, kPhraseNone, kClipStop0, 268435455, 268435455, cycleOf(kClipStop0)},
        {2, kPhraseMenuHello, kClipHello, cycleOf(kClipHello), cycleOf(kClipHello), cycleOf(kClipHello)},
        // The start comment: the speaking clip is replaced by the item's own clip.
        {3, kPhraseMenuStart, kClipStart, cycleOf(kClipStart), 1000, cycleOf(kClipStart)},
        {5, kPhraseMenuMode, kSpeaking, 2700, 2700, kSpeaking},
        {6, kPhraseMenuOptions, kClipOption, cycleOf(kClipOption), 2500, cycleOf(kClipOption)},
        {29, kPhraseNone, kClipStartIn, cycleOf(kClipStartIn), cycleOf(kClipStartIn), cycleOf(kClipStartIn)},
        {38, kPhraseNone, kClipExitOut, cycleOf(kClipExitOut), cycleOf(kClipExitOut), cycleOf(kClipExitOut)},
        {41, kPhraseMenuChgName, kClipChangeName, cycleOf(kClipChangeName), cycleOf(kClipChangeName),
         cycleOf(kClipChangeName)},
        {kHeroEventLaugh, kPhraseNone, kClipLaugh, cycleOf(kClipLaugh), cycleOf(kClipLaugh), cycleOf(kClipLaugh)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        HeroSay(kHeroEventHide);
        HeroUpdate(1000);
        HeroSay(c.event);
        const Hero& h = hero();
        EXPECT_EQ(h.event, c.event);
        EXPECT_EQ(h.text, c.text);
        if (c.clip == kSpeaking) {
            EXPECT_GE(h.clip, kClipSpeak1);
            EXPECT_LE(h.clip, kClipSpeak3);
        } else {
            EXPECT_EQ(h.clip, c.clip);
        }
        const int clipLength = c.clipLength == kSpeaking ? cycleOf(h.clip) : c.clipLength;
        EXPECT_EQ(h.eventWindow.start, h.clock);
        EXPECT_EQ(h.eventWindow.length, c.eventLength);
        EXPECT_EQ(h.textWindow.length, c.textLength);
        EXPECT_EQ(h.clipWindow.length, clipLength);
    }
    // Event 0 hides him; an event without an entry changes only the number.
    HeroSay(5);
    HeroSay(9);
    EXPECT_EQ(hero().text, kPhraseMenuMode);
    HeroSay(kHeroEventHide);
    EXPECT_EQ(hero().text, kPhraseNone);
    EXPECT_EQ(hero().clip, kClipNone);
}

TEST_F(HeroTest, SayingTheCurrentEventAgainRestartsNothing) {
    load();
    HeroSay(6);
    run(500);
    const Interval text = hero().textWindow, clip = hero().clipWindow;
    HeroSay(6);
    EXPECT_EQ(hero().textWindow.start, text.start);
    EXPECT_EQ(hero().clipWindow.start, clip.start);
}

// How events end, as the steps of 25 ms see it: each row starts an event and lists the events
// that follow, with the time of each change.
TEST_F(HeroTest, EndRulesLeadFromEventToEvent) {
    load();
    struct Case {
        int event;
        int runMs;
        std::vector<std::pair<int, int>> changes;
    } cases[] = {
        // The greeting ends with its clip (540 ms, seen at the step of 550).
        {2, 3000, {{550, 1}}},
        // The start comment ends with the start clip (1060 ms), not with its phrase.
        {3, 3000, {{1075, 1}}},
        // A plain comment ends with its phrase's reading time.
        {5, 4000, {{2700, 1}}},
        // The options comment replays its clip while the phrase (2500 ms) shows, then leaves
        // through the exit clip (1140 ms) into idle.
        {6, 6000, {{3375, 35}, {3375 + 1150, 1}}},
        // Each entrance clip leads into its item's comment: 29 -> 3 -> idle.
        {29, 4000, {{1050, 3}, {1050 + 1075, 1}}},
        {30, 1200, {{1100, 6}}},
        {31, 1300, {{1175, 16}}},
        {32, 1300, {{1225, 7}}},
        {33, 1300, {{1300, 8}}},
        {34, 3000, {{1100, 1}}},
        {kHeroEventLaugh, 3000, {{1400, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        HeroSay(kHeroEventHide);
        HeroSay(c.event);
        EXPECT_EQ(run(c.runMs), c.changes);
    }
}

TEST_F(HeroTest, APlainCommentFidgetsWhileItsPhraseIsShown) {
    load();
    HeroSay(5);  // 2700 ms of text, speaking clips of under 900 ms
    run(1500);
    EXPECT_EQ(hero().event, 5);
    EXPECT_EQ(hero().text, kPhraseMenuMode);
    EXPECT_GE(hero().clip, kClipStop0);
    EXPECT_LE(hero().clip, kClipStop10);
}

// Idle, he fidgets with the stop clips in fixed shares of 200: 4 each for the first three, 12
// for the sixth, 4 for the eighth, 8 for the tenth, and the plain stop for the rest.
TEST_F(HeroTest, IdleHeFidgetsWithEachStopClipInItsShare) {
    load();
    HeroSay(kHeroEventIdle);
    std::map<int, int> clips;
    constexpr int kFidgets = 20000;
    for (int i = 0; i < kFidgets; ++i) {
        hero().clock = hero().clipWindow.end();  // the clip has played out
        HeroUpdate(0);
        ++clips[hero().clip];
    }
    const std::pair<int, int> shares[] = {{kClipStop1, 4}, {kClipStop2, 4},  {kClipStop3, 4},  {kClipStop6, 12},
                                          {kClipStop8, 4}, {kClipStop10, 8}, {kClipStop0, 164}};
    for (const auto& [clip, share] : shares) {
        EXPECT_NEAR(double(clips[clip]) / kFidgets, share / 200.0, 0.006) << "clip " << clip;
    }
}

TEST_F(HeroTest, AbsentClipsChangeNothing) {
    load({"start_in", "start", "speak3", "hello"});
    // Speaking picks among the two speaking clips that exist.
    std::set<int> spoken;
    for (int i = 0; i < 40; ++i) {
        HeroSay(kHeroEventHide);
        HeroSay(5);
        spoken.insert(hero().clip);
    }
    EXPECT_EQ(spoken, (std::set<int>{kClipSpeak1, kClipSpeak2}));
    // No greeting clip: only the event number changes, the idle cloud-less state stays.
    HeroSay(kHeroEventIdle);
    HeroSay(kHeroEventGreet);
    EXPECT_EQ(hero().text, kPhraseNone);
    EXPECT_EQ(hero().clip, kClipStop0);
    // No entrance clip: the end rule runs on the idle windows and leads straight to the start
    // comment, which keeps its speaking clip since the start clip is absent too.
    HeroSay(29);
    for (int i = 0; i < 100 && hero().event == 29; ++i) HeroUpdate(25);
    EXPECT_EQ(hero().event, 3);
    EXPECT_EQ(hero().text, kPhraseMenuStart);
    EXPECT_GE(hero().clip, kClipSpeak1);
    EXPECT_LE(hero().clip, kClipSpeak2);
}

// Tickling: moves over the hero with no pause over 100 ms make him laugh at the first move
// 1000 ms into the hover, once; after the laugh the same hover starts it again.
TEST_F(HeroTest, AContinuedHoverMakesHimLaugh) {
    load();
    HeroSay(kHeroEventIdle);
    const int x = kClipX + 10, y = kClipY + 10;
    moveTo(x, y);  // the hover begins
    int laughedAt = -1;
    for (int t = 50; t <= 1200 && laughedAt < 0; t += 50) {
        run(50);
        moveTo(x + (t / 50) % 2, y);
        if (hero().event == kHeroEventLaugh) laughedAt = t;
    }
    EXPECT_EQ(laughedAt, 1000);
    const int laughStart = hero().eventWindow.start;
    run(50);
    moveTo(x, y);
    EXPECT_EQ(hero().eventWindow.start, laughStart);  // no restart during the laugh
    // Kept moving until the laugh (1380 ms) is over: idle, then the next move laughs again.
    for (int t = 0; t < 1400; t += 50) {
        run(50);
        moveTo(x, y + 1);
    }
    EXPECT_EQ(hero().event, kHeroEventLaugh);
    EXPECT_GT(hero().eventWindow.start, laughStart);

    // A pause of more than 100 ms starts a new hover; moves outside reset it as well.
    HeroSay(kHeroEventIdle);
    run(125);
    moveTo(x, y);
    for (int t = 0; t < 950; t += 50) {
        run(50);
        moveTo(x, y);
    }
    EXPECT_EQ(hero().event, kHeroEventIdle);
    moveTo(kClipX - 1, y);
    run(50);
    moveTo(x, y);
    EXPECT_EQ(hero().event, kHeroEventIdle);
}

TEST_F(HeroTest, NoLaughWhileHidden) {
    load();
    HeroSay(kHeroEventHide);
    for (int t = 0; t < 2000; t += 50) {
        run(50);
        moveTo(kClipX + 5, kClipY + 5);
    }
    EXPECT_EQ(hero().event, kHeroEventHide);
}

// The main menu's offset moves the clip, the cloud and the phrase together: the frame drawn at
// (-204, -4) is the frame drawn at (0, 0), shifted.
class HeroDrawTest : public test::GlDevice {
protected:
    void TearDown() override {
        HeroRelease();
        test::GlDevice::TearDown();
    }
};

TEST_F(HeroDrawTest, TheOffsetMovesClipCloudAndTextTogether) {
    writeHero(data, {});
    data.write("cloud.tga", test::solidTga(60, 40, 0x0000FF));
    data.write("fonthero.tga", test::solidTga(16, 20, 0xFFFFFF));
    data.write("_fonthero.tga", test::solidTga(16, 20, 0xFFFFFF));
    data.write("fonthero.fh", "0 20 1\n65 0 0 0 12 0\n");
    HeroLoad();
    HeroSay(kHeroEventGreet);  // the greeting clip with two lines of A
    auto drawAt = [&](int x, int y) {
        HeroSetOffset(x, y);
        grBeginFrame();
        HeroDraw();
        readFrame();
        grFlip();
        return frame;
    };
    const std::vector<uint32_t> home = drawAt(0, 0);
    const std::vector<uint32_t> menu = drawAt(-204, -4);
    auto pixel = [](const std::vector<uint32_t>& f, int x, int y) { return f[size_t(y) * 640 + size_t(x)] & 0xFFFFFF; };
    // At home: the see-through red clip, the blue cloud and the white text on it.
    EXPECT_THAT(pixel(home, kClipX + 5, kClipY + 5), test::NearColour(0xDC0000, 8));
    EXPECT_THAT(pixel(home, kCloudX + 2, kCloudY + 2), test::NearColour(0x0000FF, 8));
    EXPECT_THAT(pixel(home, kCloudX + 30, kCloudY + 10), test::NearColour(0xFFFFFF, 8));
    int differences = 0;
    for (int y = 140; y < 380; ++y) {
        for (int x = 440; x < 640; ++x) differences += pixel(home, x, y) != pixel(menu, x - 204, y - 4);
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(pixel(menu, kClipX + 5, kClipY + 5), 0u);
}

// A clip plays its frames once over its window and then rests on its last; the cloud adds
// its light to what lies below, and a phrase of three lines stands in three rows about the
// cloud's middle.
TEST_F(HeroDrawTest, TheClipPlaysOnceTheCloudAddsAndThreeLinesStandInRows) {
    writeHero(data, {});
    // The greeting's clip in two frames: red above, green below.
    data.write("cliphello.tga", test::makeTga({kClipW, kClipH * 2, 24, false, false},
                                              [](int, int y) { return y < kClipH ? 0xFF0000u : 0x00FF00u; }));
    data.write("cloud.tga", test::solidTga(60, 40, 0x0000FF));
    data.write("fonthero.tga", test::solidTga(16, 20, 0xFFFFFF));
    data.write("_fonthero.tga", test::solidTga(16, 20, 0xFFFFFF));
    data.write("fonthero.fh", "0 20 1\n65 0 0 0 12 0\n");
    HeroLoad();
    HeroSetOffset(0, 0);
    Hero& h = hero();
    h.clip = kClipHello;
    h.text = kPhraseNone;
    h.clipWindow.restart(h.clock, 1000);
    auto clipAt = [&](int ms) {
        h.clock = h.clipWindow.start + ms;
        grBeginFrame();
        HeroDraw();
        readFrame();
        grFlip();
        return at(kClipX + 5, kClipY + 10);
    };
    EXPECT_THAT(clipAt(0), test::NearColour(0xDC0000, 8)) << "the first frame";
    EXPECT_THAT(clipAt(300), test::NearColour(0xDC0000, 8));
    EXPECT_THAT(clipAt(700), test::NearColour(0x00DC00, 8)) << "the second frame";
    EXPECT_THAT(clipAt(5000), test::NearColour(0x00DC00, 8)) << "resting on the last frame";

    h.clip = kClipNone;
    h.text = kPhraseNone + 1;
    for (char16_t* line : h.texts[h.text]) {
        line[0] = u'A';
        line[1] = 0;
    }
    grBeginFrame();
    grFillRect(kCloudX, kCloudY, kCloudX + 10, kCloudY + 40, 0xFFFF0000);
    HeroDraw();
    readFrame();
    grFlip();
    EXPECT_THAT(at(kCloudX + 2, kCloudY + 20), test::NearColour(0xFF00FF, 8)) << "the cloud adds to the red";
    // Rows of 20 pixels about y 170, 17 apart: 147 to 167, 164 to 184, 181 to 201.
    const int x = kCloudX + 30;
    EXPECT_THAT(at(x, 149), test::NearColour(0xFFFFFF, 8)) << "the first line";
    EXPECT_THAT(at(x, 199), test::NearColour(0xFFFFFF, 8)) << "the third line";
    EXPECT_EQ(at(x, 144), 0u);
    EXPECT_EQ(at(x, 204), 0u);
}

}  // namespace
}  // namespace nacre
