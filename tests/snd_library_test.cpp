// Sound libraries, groups, instances, play-by-name, collection, music changes and the
// diagnostics dump, on the real mixer with the streaming passes run by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "snd_fixtures.h"
#include "snd_layer_fixture.h"

namespace nacre {
namespace {

using test::SoundLayerTest;

// Runs the sound layer from text library to rendered mix. A test writes an ini file, loads it or
// plays from it, and then checks the items in the layer's list, the device values of their buffers
// and the frames that come out. Library entries act as templates and plays make instances of them,
// so many tests count the list to see what was added or collected. Time stands still unless a test
// renders, and streams and fades advance in the streaming pass, which makes their timing exact.
// The music tests follow the playing and the waiting music through such passes.
class LibraryTest : public SoundLayerTest {
protected:
    void SetUp() override {
        SoundLayerTest::SetUp();
        // A tenth of a second, 2205 frames at 22050 Hz, which takes 4410 frames of the mix. The
        // names share the same bytes, so the tests tell sounds apart by id or settings and not by
        // what is heard.
        const std::string beep = test::wavFile(1, 16, 22050, test::pcm16(test::sine(2205, 1, 441.0, 22050, 8000.0)));
        for (const char* name : {"a", "b", "c", "click", "roll"})
            data_.write(std::string("snd/") + name + ".wav", beep);
    }
    // Replaces the library file. Ini files are cached, so a test that writes a second text frees
    // the cache before loading again.
    void library(const std::string& text) { data_.write("snd/lib.ini", text); }
    static constexpr const char* kLib = "data/snd/lib.ini";
};

TEST_F(LibraryTest, EntriesTakeTheirKeysWithMainAsTheDefault) {
    library(
        "[main]\nmaxvolume=0.5\nminvolume=0.1\nr=3\n"
        "[click]\nname=data\\snd\\click.wav\nmaxvolume=0.8\nloop=3\npan=0.7\nmaxfrq=1.5\nminfrq=0.5\nr=10.9\n"
        "[roll]\nname=data/snd/roll.wav\n");
    sndLoadLibrary(kLib);
    // Written "click" in the library: names are found whatever their case.
    auto* click = static_cast<Sound*>(findItem("CLICK"));
    auto* roll = static_cast<Sound*>(findItem("roll"));
    ASSERT_NE(click, nullptr);
    ASSERT_NE(roll, nullptr);
    // The section of defaults does not become a sound itself.
    EXPECT_EQ(findItem("main"), nullptr);
    EXPECT_STREQ(click->id, "click");
    EXPECT_STREQ(click->file, "data\\snd\\click.wav");
    EXPECT_TRUE(click->flags & kSoundLoop);
    EXPECT_FLOAT_EQ(click->volume, 0.8f);
    EXPECT_FLOAT_EQ(click->maxVolume, 0.8f);
    // Not given under [click], so the value comes from [main].
    EXPECT_FLOAT_EQ(click->minVolume, 0.1f);
    EXPECT_FLOAT_EQ(click->pan, 0.7f);
    EXPECT_FLOAT_EQ(click->maxFrequency, 1.5f);
    EXPECT_FLOAT_EQ(click->minFrequency, 0.5f);
    // The range is cut to a whole number before it is squared: 10.9 becomes 10 and then 100, where
    // squaring first would give 118.
    EXPECT_EQ(click->rangeSq, 100);
    ASSERT_NE(click->buffer, nullptr);
    EXPECT_EQ(click->buffer->volume(), sndVolumeToDevice(0.8f));
    // The pan of 0.7 is kept in the entry while the entry's buffer stays in the centre.
    EXPECT_EQ(click->buffer->pan(), 0);

    EXPECT_FALSE(roll->flags & kSoundLoop);
    EXPECT_FLOAT_EQ(roll->volume, 0.5f);
    EXPECT_FLOAT_EQ(roll->maxFrequency, 1.0f);  // no "maxfrq" anywhere: both become 1
    EXPECT_FLOAT_EQ(roll->minFrequency, 1.0f);
    EXPECT_EQ(roll->rangeSq, 9);

    // Without "maxvolume" anywhere an entry is silent.
    library("[click]\nname=data/snd/click.wav\n");
    iniFreeCache();
    Sound* silent = sndLoadEntry(kLib, "click");
    EXPECT_FLOAT_EQ(silent->volume, 0.0f);
    // The bottom of the device's volume scale, on which 0 is full volume.
    EXPECT_EQ(silent->buffer->volume(), -10000);
}

TEST_F(LibraryTest, RangesBeyondWhatASquareHoldsStopAtTheLongest) {
    // 46340 squared is 2147395600 and still fits; 46341 squared is 2147488281, above the int32
    // limit of 2147483647. A large negative range is limited by its size and so ends as the same
    // positive square, and a value that is no number counts as 0.
    const struct {
        const char* r;
        int32_t rangeSq;
    } cases[] = {
        {"46340", 46340 * 46340},
        {"46341", 46340 * 46340},  // the first whose square leaves int32
        {"-1e30", 46340 * 46340},
        {"nan", 0},
    };
    for (const auto& c : cases) {
        library(std::string("[click]\nname=data/snd/click.wav\nr=") + c.r + "\n");
        iniFreeCache();
        EXPECT_EQ(sndLoadEntry(kLib, "click")->rangeSq, c.rangeSq) << c.r;
    }
}

TEST_F(LibraryTest, GroupVariantChoiceIsFixedByTheSeedAndEven) {
    library(
        "[main]\nmaxvolume=1\n"
        "[hit]\nname0=a\nname1=b\nname2=c\nname3=\nname4=a\nr=4\n"
        "[a]\nname=data/snd/a.wav\n[b]\nname=data/snd/b.wav\n[c]\nname=data/snd/c.wav\n");
    sndLoadLibrary(kLib);
    auto* hit = dynamic_cast<SoundGroup*>(findItem("hit"));
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->variantCount(), 3);  // reading stops at the first empty name
    EXPECT_EQ(hit->rangeSq, 16);
    // The variants name no range of their own; the group's 4 is handed down to them as 16.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hit->variants[i]->rangeSq, 16);

    // A second copy of the variant generator, kept in step with the layer's. It works because the
    // base SetUp puts a new Rng in place, so the sequence begins at the same state for this test
    // whatever ran before.
    uint32_t state = 125423;
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        state = state * 214013u + 2531011u;
        // Takes 15 bits and scales them to 0, 1 or 2 without a division: 10922 * 3 is 32766 and
        // gives 0, 10923 * 3 is 32769 and gives 1, and the largest, 32767, gives 2.
        const char expected = "abc"[(3 * ((state >> 16) & 32767u)) >> 15];
        Sound* instance = sndInstance(hit);
        // The first wrong choice ends the test, since one draw too many or too few would shift the
        // ones after it.
        ASSERT_EQ(instance->id[0], expected) << i;
        ++counts[instance->id];
        // Deleted at once, or thousands of instances would pile up in the list.
        sndDelete(instance);
    }
    for (const char* name : {"a", "b", "c"}) EXPECT_NEAR(counts[name], 1000, 60) << name;
}

TEST_F(LibraryTest, InstancesShareTheEntrysSamples) {
    library("[main]\nmaxvolume=0.6\n[click]\nname=data/snd/click.wav\nloop=1\npan=0.5\nmaxfrq=2\nminfrq=1\n");
    sndLoadLibrary(kLib);
    auto* entry = static_cast<Sound*>(findItem("click"));
    Sound* one = sndGet("click", SNDTYPE_SOUND);
    ASSERT_NE(one, entry);
    ASSERT_NE(one->buffer, nullptr);
    EXPECT_STREQ(one->id, "click");
    EXPECT_STREQ(one->file, "data/snd/click.wav");
    EXPECT_TRUE(one->flags & kSoundLoop);
    // sndGet only makes the instance. It is not started, and without the auto flag it is not
    // collected, so it stays until it is deleted.
    EXPECT_FALSE(one->flags & (kSoundAuto | kSoundIsPlay));
    EXPECT_FLOAT_EQ(one->volume, 0.6f);
    EXPECT_FLOAT_EQ(one->pan, 0.5f);
    EXPECT_FLOAT_EQ(one->maxFrequency, 2.0f);
    EXPECT_EQ(one->buffer->volume(), entry->buffer->volume());
    EXPECT_EQ(one->buffer->frequency(), 22050u);

    // The instance plays the entry's samples: the same output as a second instance.
    sndStart(one, 0);
    const auto first = render(2205);
    // The sound loops, so without this stop it would be mixed into the second one's output.
    sndStop(one);
    Sound* two = sndGet("click", SNDTYPE_SOUND);
    sndStart(two, 0);
    EXPECT_EQ(render(2205), first);
    // Two silent renders would be equal as well, so the comparison above needs this to mean
    // anything.
    EXPECT_NE(first, std::vector<int16_t>(first.size(), 0));

    // Varied play takes volume and frequency between the entry's ranges.
    sndPlayVaried(two, 0.5f, 0.25f);
    EXPECT_EQ(two->buffer->frequency(), uint32_t(44100 * 1.25));
    // Halfway between the lowest volume, 0 when the library names none, and the highest, 0.6.
    EXPECT_FLOAT_EQ(two->volume, 0.3f);
    EXPECT_TRUE(sndIsPlaying(two));
}

// Whole sounds are read when they first play; the least recently played ones leave memory
// once idle sounds hold more than the budget, and are read again when they play next.
TEST_F(LibraryTest, SamplesAreReadWhenFirstPlayedAndAgainAfterTheyLeft) {
    // Half the idle budget each, so two of them fill it and any third sound goes over it.
    const std::string big = test::wavFile(1, 16, 44100, std::string(kIdleSampleBytes / 2, '\x10'));
    for (const char* name : {"big1", "big2", "big3"}) data_.write(std::string("snd/") + name + ".wav", big);
    library(
        "[main]\nmaxvolume=1\n[click]\nname=data/snd/click.wav\n[big1]\nname=data/snd/big1.wav\n"
        "[big2]\nname=data/snd/big2.wav\n[big3]\nname=data/snd/big3.wav\n");
    sndLoadLibrary(kLib);
    auto* entry = static_cast<Sound*>(findItem("click"));
    ASSERT_NE(entry->buffer, nullptr);
    // The size, 2205 frames of 2 bytes, is known from loading the entry, before the samples
    // themselves are in memory.
    EXPECT_EQ(entry->buffer->size(), 4410u);
    EXPECT_FALSE(entry->buffer->resident());

    ASSERT_NE(sndPlay("click"), nullptr);
    EXPECT_TRUE(entry->buffer->resident());
    // Runs the click to its end, which makes it idle. A sound that still plays would not count
    // against the budget.
    const auto first = render(4410);
    EXPECT_NE(first, std::vector<int16_t>(first.size(), 0));
    // The click and two big sounds are more than the budget, but the second is not idle while it
    // is being read, so the click is still there when big3 is about to play. Reading big3 finds
    // all three idle, and the click, played longest ago, has to go.
    for (const char* name : {"big1", "big2", "big3"}) {
        EXPECT_TRUE(entry->buffer->resident()) << name;
        sndStop(sndPlay(name));
    }
    EXPECT_FALSE(entry->buffer->resident());
    EXPECT_TRUE(static_cast<Sound*>(findItem("big3"))->buffer->resident());

    ASSERT_NE(sndPlay("click"), nullptr);
    EXPECT_EQ(render(4410), first);

    // Reading the click again let go of big1. Its file went away meanwhile: silence, and a word.
    auto* big1 = static_cast<Sound*>(findItem("big1"));
    EXPECT_FALSE(big1->buffer->resident());
    std::filesystem::remove(data_.path() / "snd/big1.wav");
    Sound* gone = sndPlay("big1");
    ASSERT_NE(gone, nullptr);
    // The caller still gets an object, so it need not handle null; the object just does not play.
    EXPECT_FALSE(sndIsPlaying(gone));
    EXPECT_EQ(render(4410), std::vector<int16_t>(8820, 0));
    // The log is closed first so that its text is on disk before it is read.
    logClose();
    EXPECT_NE(user_.read("gerr.log").find("data/snd/big1.wav\": the file can no longer be read"), std::string::npos);
}

TEST_F(LibraryTest, PlayByNameCollectsStoppedInstances) {
    library("[main]\nmaxvolume=1\n[click]\nname=data/snd/click.wav\n");
    sndLoadLibrary(kLib);
    // The entries stay listed for as long as the library is loaded, so the counts below are taken
    // relative to them.
    const int entries = listedCount();
    Sound* click = sndPlay("click");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->flags & (kSoundAuto | kSoundIsPlay));
    EXPECT_TRUE(sndIsPlaying(click));
    // It is heard from the first frame of the next device buffer on.
    const auto heard = render(kDeviceFrames);
    // The output is interleaved stereo: index 2 is the left sample of the second frame, index 0
    // that of the first.
    EXPECT_NE(heard[2], 0);
    EXPECT_EQ(heard[0], 0);  // the tone starts at a zero crossing
    // A name that is no item is taken as a file name; a missing file still gives a sound.
    Sound* file = sndPlay("data/snd/a.wav");
    EXPECT_STREQ(file->id, "data/snd/a.wav");
    Sound* missing = sndPlay("nothing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->buffer, nullptr);
    // The click, the file and the missing one, which is listed although it has no buffer.
    EXPECT_EQ(listedCount(), entries + 3);

    sndCollect();  // only the silent one has stopped
    EXPECT_EQ(listedCount(), entries + 2);
    render(2205 * 2 + 10);  // 0.1 s at 22050 Hz is 0.2 s of mix
    // A play without a name makes nothing but still clears away finished sounds, which is why the
    // count falls back to the entries without another sndCollect.
    EXPECT_EQ(sndPlay(""), nullptr);
    EXPECT_EQ(sndPlay(nullptr), nullptr);
    EXPECT_EQ(listedCount(), entries);
    EXPECT_NE(findItem("click"), nullptr);
}

// Collected sounds are made again for the next plays: nothing of a looped, panned, pitched,
// fading or streamed sound may carry over into the sound that takes its place.
TEST_F(LibraryTest, CollectedSoundsComeBackAsNew) {
    library("[main]\nmaxvolume=1\n[click]\nname=data/snd/click.wav\n[roll]\nname=data/snd/roll.wav\nloop=1\npan=1\n");
    sndLoadLibrary(kLib);
    // A sound that took nobody's place gives the reference output. It must be deleted before the
    // test goes on, or it could be the one that is reused.
    Sound* fresh = sndGet("click", SNDTYPE_SOUND);
    sndStart(fresh, 0);
    const auto expected = render(2205 * 2);
    sndDelete(fresh);

    // Loop, pan, pitch, volume and a running fade are all changed here, and the music below adds a
    // decoder. Whatever is not reset will show in the click that takes their place.
    Sound* roll = sndPlay("roll");
    sndSetPan(roll, -1.0f);
    sndSetFrequency(roll, 2.0f);
    sndSetVolume(roll, 0.3f);
    sndFade(roll, kFadeOut, [] {});
    Sound* music = sndPlay("data/snd/a.wav", SNDTYPE_MUSIC);
    ASSERT_TRUE(music->decoder);
    render(300);
    sndStop(roll);
    sndStop(music);

    // Kept as addresses to compare with. The next play collects both sounds, so from then on the
    // old pointers must not be taken for the roll and the music.
    const std::vector<Sound*> before = {roll, music};
    for (int i = 0; i < 2; ++i) {
        Sound* click = sndPlay("click");
        EXPECT_NE(std::find(before.begin(), before.end(), click), before.end()) << i;
        EXPECT_STREQ(click->id, "click");
        EXPECT_STREQ(click->file, "data/snd/click.wav");
        // Compared as a whole, so a loop or fade bit left over from the earlier sound fails here.
        EXPECT_EQ(click->flags, kSoundAuto | kSoundIsPlay) << i;
        EXPECT_FLOAT_EQ(click->volume, 1.0f);
        EXPECT_FLOAT_EQ(click->pan, 0.0f);
        EXPECT_EQ(click->fadeTimer, 0);
        EXPECT_EQ(click->fadeCallback, nullptr);
        EXPECT_EQ(click->decoder, nullptr);
        ASSERT_NE(click->buffer, nullptr);
        EXPECT_EQ(click->buffer->pan(), 0);
        EXPECT_EQ(click->buffer->frequency(), 22050u);
        EXPECT_EQ(click->buffer->position(), 0u);
        EXPECT_EQ(render(2205 * 2), expected) << i;
        sndStreamPass();  // a streamed sound would be refilled; a fading one would step
        EXPECT_FALSE(sndIsPlaying(click)) << i;
        sndDelete(click);  // not kept: the next play takes the other one
    }
}

TEST_F(LibraryTest, MutedKindPlaysNothing) {
    library("[main]\nmaxvolume=1\n[click]\nname=data/snd/click.wav\n");
    sndLoadLibrary(kLib);
    const int entries = listedCount();
    // Not zero, but low enough to count as muted: a play then makes no sound object at all, and
    // the list stays as it was.
    sndSetKindVolume(0.009f, SNDTYPE_SOUND);
    EXPECT_EQ(sndPlay("click"), nullptr);
    EXPECT_EQ(sndPlayIfIdle("click"), nullptr);
    EXPECT_EQ(listedCount(), entries);
    sndSetKindVolume(1.0f, SNDTYPE_SOUND);
    // A play refused while muted is not made up for once the volume is back.
    EXPECT_EQ(render(100), std::vector<int16_t>(200, 0));
    EXPECT_NE(sndPlay("click"), nullptr);
}

TEST_F(LibraryTest, PlayIfIdleWaitsForTheSoundOfThatName) {
    library("[main]\nmaxvolume=1\n[click]\nname=data/snd/click.wav\n[roll]\nname=data/snd/roll.wav\n");
    sndLoadLibrary(kLib);
    Sound* first = sndPlayIfIdle("click");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sndPlayIfIdle("click"), nullptr);
    EXPECT_EQ(sndPlayIfIdle("CLICK"), nullptr);
    // A different name does not have to wait for the click.
    EXPECT_NE(sndPlayIfIdle("roll"), nullptr);
    // Longer than the 4410 mix frames the click takes, so it has ended.
    render(4500);
    EXPECT_NE(sndPlayIfIdle("click"), nullptr);
}

TEST_F(LibraryTest, StopKindStopsOnlyThatKind) {
    library("[main]\nmaxvolume=1\n[click]\nname=data/snd/click.wav\nloop=1\n");
    sndLoadLibrary(kLib);
    Sound* effect = sndPlay("click");
    // The same kind of WAV file, but played as music it is streamed through a decoder.
    Sound* music = sndPlay("data/snd/a.wav", SNDTYPE_MUSIC);
    ASSERT_TRUE(music->decoder);
    sndStopKind(SNDTYPE_SOUND);
    EXPECT_FALSE(sndIsPlaying(effect));
    EXPECT_TRUE(sndIsPlaying(music));
    sndStopKind(SNDTYPE_MUSIC);
    EXPECT_FALSE(sndIsPlaying(music));
}

TEST_F(LibraryTest, UnloadDeletesEntriesAndGroupsButNotInstances) {
    library(
        "[main]\nmaxvolume=1\n"
        "[hit]\nname0=a\nname1=b\n"
        "[a]\nname=data/snd/a.wav\n"
        "[other]\nname0=a\nname1=other\n"
        "[b]\nname=data/snd/b.wav\n");
    sndLoadLibrary(kLib);
    // "hit" loads a and b as its variants; the walk loads them again under their own sections.
    // "other" shares the first a and skips itself.
    auto* hit = dynamic_cast<SoundGroup*>(findItem("hit"));
    auto* other = dynamic_cast<SoundGroup*>(findItem("other"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->variantCount(), 1);
    EXPECT_EQ(other->variants[0], hit->variants[0]);
    // Two groups, the a and b loaded for "hit", and the a and b loaded again by the walk.
    EXPECT_EQ(listedCount(), 6);
    Sound* kept = sndGet("b", SNDTYPE_SOUND);
    sndStart(kept, 1);
    EXPECT_FALSE(sndIsPlaying(hit));

    sndUnloadLibrary(kLib);
    // The instance was made by sndGet and is not part of the library, so it stays listed after the
    // entries are gone.
    EXPECT_EQ(listedCount(), 1);
    EXPECT_TRUE(listed(kept));
    EXPECT_TRUE(sndIsPlaying(kept));
    // It is still heard too, so its samples must outlive the entry they came from.
    EXPECT_NE(render(100), std::vector<int16_t>(200, 0));
}

TEST_F(LibraryTest, GroupWithoutVariantsGivesASilentInstance) {
    // A section without "name" or "name0" is read as a group, here one with no variants.
    library("[main]\nmaxvolume=1\n[empty]\nr=2\n");
    sndLoadLibrary(kLib);
    SoundItem* empty = findItem("empty");
    ASSERT_NE(dynamic_cast<SoundGroup*>(empty), nullptr);
    Sound* instance = sndInstance(empty);
    EXPECT_STREQ(instance->id, "empty");
    EXPECT_EQ(instance->buffer, nullptr);
    Sound* played = sndPlay("empty");
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->buffer, nullptr);
    // A group is no playable sound, so this call has to pass without effect.
    sndPlayVaried(empty, 1, 1);
    EXPECT_FALSE(sndIsPlaying(empty));
    EXPECT_STREQ(sndGetName(empty), "empty");
    EXPECT_STREQ(sndGetName(nullptr), "");
}

TEST_F(LibraryTest, DebugDumpListsEverySound) {
    library("[main]\nmaxvolume=1\n[click]\nname=data/snd/click.wav\n");
    sndLoadLibrary(kLib);
    // Listed in the order made: the library entry, this music, then the instance played below.
    // Starting with 1 sets the loop flag, which shows as bQuant=1, and sndPlay is what gives
    // bAuto=1.
    Sound* music = sndCreate("data/snd/a.wav", SNDTYPE_MUSIC);
    sndStart(music, 1);
    sndPlay("click");
    sndDBGOut();
    logClose();
    const std::string log = user_.read("gerr.log");
    const std::string expected =
        "--------------- sndDBGOut() - START -------------\n"
        "SoundLib[0]\nname=click\nsndMode=SNDTYPE_SOUND\nbQuant=0\nbAuto=0\nIsPlay=0\n"
        "SoundLib[1]\nname=data/snd/a.wav\nsndMode=SNDTYPE_MUSIC\nbQuant=1\nbAuto=0\nIsPlay=1\n"
        "SoundLib[2]\nname=click\nsndMode=SNDTYPE_SOUND\nbQuant=0\nbAuto=1\nIsPlay=1\n"
        "--------------- sndDBGOut() - FINISH -------------\n";
    ASSERT_GE(log.size(), expected.size());
    // Other lines may stand in the log before the dump, so only its tail is compared.
    EXPECT_EQ(log.substr(log.size() - expected.size()), expected);
}

class MusicTest : public SoundLayerTest {
protected:
    void SetUp() override {
        SoundLayerTest::SetUp();
        data_.write("snd/menu.ogg", test::oggFile(2, 44100, 22050, 330.0));
        data_.write("snd/game.ogg", test::oggFile(1, 22050, 11025, 550.0));
        data_.write("snd/long.ogg", test::oggFile(2, 44100, 44100 * 6, 440.0));
        data_.write("snd/music.ini",
                    "[menu]\nname=data/snd/menu.ogg\nmaxvolume=0.5\n[gameplay]\nname=data/snd/game.ogg\n"
                    "[quiet]\nname=data/snd/game.ogg\nmaxvolume=0.005\n[piece]\nname=data/snd/long.ogg\nresume=1\n");
    }
    static Sound* current() { return soundState().currentMusic; }
    static Sound* next() { return soundState().nextMusic; }
    void passes(int count) {
        for (int i = 0; i < count; ++i) pass();
    }
};

TEST_F(MusicTest, FirstMusicFadesInAndLoops) {
    musicPlay("menu");
    Sound* menu = current();
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->id, "menu");
    EXPECT_STREQ(menu->file, "data/snd/menu.ogg");
    EXPECT_EQ(menu->kind(), SNDTYPE_MUSIC);
    EXPECT_NE(menu->decoder, nullptr);
    EXPECT_TRUE(menu->flags & kSoundLoop);
    EXPECT_TRUE(sndIsPlaying(menu));
    EXPECT_FLOAT_EQ(menu->volume, 0.5f);
    // The target volume is already set in the sound, but the buffer starts silent and the fade
    // raises it.
    EXPECT_EQ(menu->buffer->volume(), -10000);
    passes(10);
    // Ten passes are 500 of the 1000 ms: half of the target 0.5, so 0.25 before the change to
    // device units.
    EXPECT_EQ(menu->buffer->volume(), sndVolumeToDevice(0.5f * 500.0f * 0.001f));

    // Asking for the music that plays only makes sure it plays.
    musicPlay("MENU");
    EXPECT_EQ(current(), menu);
    EXPECT_EQ(next(), nullptr);
    passes(10);
    // Full volume after 20 passes in total, so asking a second time did not begin the fade again.
    EXPECT_EQ(menu->buffer->volume(), sndVolumeToDevice(0.5f));
    passes(30);  // 2 s: the 0.5 s track has looped
    EXPECT_TRUE(sndIsPlaying(menu));
}

TEST_F(MusicTest, ChangeFadesOutDeletesAndFadesIn) {
    musicPlay("menu");
    Sound* menu = current();
    passes(25);
    musicPlay("gameplay");
    Sound* game = next();
    ASSERT_NE(game, nullptr);
    // The new music waits, made but not started, while the old one remains current and fades out.
    EXPECT_EQ(current(), menu);
    EXPECT_EQ((menu->flags & kSoundFadeMask) >> kSoundFadeShift, uint32_t(kFadeOut));
    EXPECT_FALSE(sndIsPlaying(game));
    // Asking again while the change waits keeps the waiting music and the running fade.
    passes(5);
    musicPlay("gameplay");
    EXPECT_EQ(next(), game);
    // The timer counts down from 1000 ms. Five passes leave 750, which shows that the repeated
    // request did not reset it.
    EXPECT_EQ(menu->fadeTimer, 750);
    // 19 passes of the fade have now run, 950 ms, and the old music must still play; the change
    // belongs to the twentieth.
    passes(14);
    EXPECT_EQ(current(), menu);
    EXPECT_TRUE(sndIsPlaying(menu));
    pass();
    // The fade out has ended: the old music is gone, the new one fades in and loops.
    EXPECT_FALSE(listed(menu));
    EXPECT_EQ(current(), game);
    EXPECT_EQ(next(), nullptr);
    EXPECT_TRUE(sndIsPlaying(game));
    EXPECT_TRUE(game->flags & kSoundLoop);
    EXPECT_EQ(game->buffer->volume(), -10000);
    EXPECT_EQ(game->fadeCallback, nullptr);
    passes(20);
    // Full volume: the list gives this track no "maxvolume".
    EXPECT_EQ(game->buffer->volume(), 0);
    EXPECT_EQ(game->flags & kSoundFadeMask, 0u);
    passes(30);
    EXPECT_TRUE(sndIsPlaying(game));
}

TEST_F(MusicTest, ChangeWhileStoppedSwitchesAtOnce) {
    musicPlay("menu");
    Sound* menu = current();
    musicStop();
    EXPECT_FALSE(sndIsPlaying(menu));
    // Stopping keeps the music as the current one, so it can be resumed.
    EXPECT_EQ(current(), menu);
    musicPlay("gameplay");
    // There is nothing audible to fade out, so the switch happens within the call, without a
    // streaming pass.
    EXPECT_FALSE(listed(menu));
    EXPECT_STREQ(current()->id, "gameplay");
    EXPECT_TRUE(sndIsPlaying(current()));
    // A low volume in the list is ignored; a missing name gives a silent music object.
    musicPlay("quiet");
    // The music before was playing, so this change has to wait out its one-second fade.
    passes(20);
    EXPECT_STREQ(current()->id, "quiet");
    EXPECT_FLOAT_EQ(current()->volume, 1.0f);
    musicStop();
    musicPlay("nowhere");
    EXPECT_STREQ(current()->id, "nowhere");
    EXPECT_EQ(current()->buffer, nullptr);
}

TEST_F(MusicTest, ResumeAfterStopRestartsFromTheBeginning) {
    musicPlay("menu");
    passes(25);
    Sound* menu = current();
    musicStop();
    EXPECT_EQ(menu->buffer->position(), 0u);
    musicPlay(nullptr);
    EXPECT_TRUE(sndIsPlaying(menu));
    EXPECT_EQ(menu->buffer->position(), 0u);
    // Exactly one buffer's worth has been written, so the stream was filled again from the start
    // of the track and did not go on from the old place.
    EXPECT_EQ(menu->written, kStreamBytes);
    musicStop();
    musicResume();
    EXPECT_TRUE(sndIsPlaying(menu));
}

// A piece marked "resume" goes on where it stood: after a stop (a retry), and after other
// music played between (the screens between two levels).
TEST_F(MusicTest, APieceThatGoesOnStartsWhereItStood) {
    musicPlay("piece");
    passes(30);
    Sound* piece = current();
    const int32_t stood = sndStreamPosition(piece);
    EXPECT_GT(stood, 44100 * 4) << "over a second in";
    musicStop();
    musicResume();
    EXPECT_TRUE(sndIsPlaying(piece));
    EXPECT_EQ(sndStreamPosition(piece), stood) << "a retry keeps playing";
    passes(10);
    const int32_t before = sndStreamPosition(piece);
    musicPlay("menu");  // the fade out takes 20 passes, then the menu plays
    passes(40);
    EXPECT_STREQ(current()->id, "menu");
    musicPlay("piece");
    passes(21);
    ASSERT_STREQ(current()->id, "piece");
    // It left 10 passes after the place above, faded out over 20 more: it comes back there.
    EXPECT_GE(sndStreamPosition(current()), before);
    EXPECT_LT(sndStreamPosition(current()), before + 44100 * 4 * 2);
}

TEST_F(MusicTest, OggNameIsAFileNotAListEntry) {
    data_.write("snd/extra.OGG", test::oggFile(1, 22050, 2205));
    // The extension counts in capitals too. The name is not looked up in the list, so there is no
    // volume to take and it plays at 1.
    musicPlay("data/snd/extra.OGG");
    ASSERT_NE(current(), nullptr);
    EXPECT_STREQ(current()->file, "data/snd/extra.OGG");
    EXPECT_NE(current()->buffer, nullptr);
    EXPECT_FLOAT_EQ(current()->volume, 1.0f);
    // Without a name the current music is kept, whether it came from the list or from a file.
    musicPlay(nullptr);
    EXPECT_STREQ(current()->id, "data/snd/extra.OGG");
}

}  // namespace
}  // namespace nacre
