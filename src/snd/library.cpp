// Sound libraries (INI files whose sections are entries or groups of variants), instances of
// library items, and play-by-name.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/ini.h"
#include "core/log.h"
#include "snd/sound_system.h"

namespace nacre {

namespace {

constexpr int kSectionListBytes = 65536;

// A value of the section, or of section "main" when the section lacks it or leaves it empty.
std::string valueOf(const char* file, const char* section, const char* key) {
    std::string value = iniGetString(file, section, key);
    if (value.empty()) value = iniGetString(file, "main", key);
    return value;
}

float numberOf(const char* file, const char* section, const char* key) {
    return std::strtof(valueOf(file, section, key).c_str(), nullptr);
}

// A range beyond 46340 pixels (whose square leaves int32) is as good as endless on a 640-pixel
// screen; a value that is not a number counts as none.
int32_t rangeSquared(const char* file, const char* section) {
    constexpr float kLongest = 46340.0f;
    const float r = numberOf(file, section, "r");
    const auto whole = r == r ? int32_t(std::clamp(r, -kLongest, kLongest)) : 0;
    return whole * whole;
}

// The section names of the file, in file order.
std::vector<std::string> sectionsOf(const char* file) {
    std::vector<char> names(kSectionListBytes);
    iniListSections(file, names.data(), int(names.size()));
    names.back() = 0;
    std::vector<std::string> sections;
    const char* end = names.data() + names.size();
    for (const char* name = names.data(); name < end && *name; name += sections.back().size() + 1) {
        sections.emplace_back(name);
    }
    return sections;
}

void loadGroup(const char* file, const char* section) {
    auto group = std::make_shared<SoundGroup>();
    SoundGroup* made = group.get();
    copyName(made->id, section);
    made->flags = uint32_t(SNDTYPE_SOUND) << kSoundKindShift;
    registerItem(std::move(group));
    made->rangeSq = rangeSquared(file, section);

    int count = 0;
    for (int i = 0; i < SoundGroup::kMaxVariants; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "name%d", i);
        const std::string name = iniGetString(file, section, key);
        if (name.empty()) break;
        SoundItem* variant = findItem(name.c_str());
        if (!variant) variant = sndLoadEntry(file, name.c_str());
        // A group that names itself would pick itself for ever.
        if (variant == made) {
            logWarn("%s: group \"%s\" names itself as a variant; skipped", file, section);
            continue;
        }
        if (made->rangeSq != 0) variant->rangeSq = made->rangeSq;
        made->variants[count++] = sharedItem(variant);
    }
    made->flags |= uint32_t(count) << kSoundVariantShift;
}

// One of count variants, each equally likely.
int pickVariant(int count) { return soundState().variantRng.below(count); }

}  // namespace

void sndLoadLibrary(const char* file) {
    std::lock_guard lock(soundLock());
    if (!file) return;
    for (const std::string& section : sectionsOf(file)) {
        if (strCompareNoCase(section.c_str(), "main") == 0) continue;
        if (!std::string(iniGetString(file, section.c_str(), "name")).empty()) {
            sndLoadEntry(file, section.c_str());
        } else {
            loadGroup(file, section.c_str());
        }
    }
}

void sndUnloadLibrary(const char* file) {
    std::lock_guard lock(soundLock());
    if (!file) return;
    for (const std::string& section : sectionsOf(file)) sndDelete(findItem(section.c_str()));
}

Sound* sndLoadEntry(const char* file, const char* section) {
    std::lock_guard lock(soundLock());
    if (!file || !section) return nullptr;
    const std::string name = iniGetString(file, section, "name");
    Sound* entry = sndCreate(name.c_str(), SNDTYPE_SOUND);
    copyName(entry->id, section);
    if (int(numberOf(file, section, "loop")) & 1) entry->flags |= kSoundLoop;
    entry->pan = numberOf(file, section, "pan");
    entry->maxVolume = numberOf(file, section, "maxvolume");
    entry->minVolume = numberOf(file, section, "minvolume");
    entry->maxFrequency = numberOf(file, section, "maxfrq");
    entry->minFrequency = numberOf(file, section, "minfrq");
    if (entry->maxFrequency == 0.0f) entry->maxFrequency = entry->minFrequency = 1.0f;
    entry->rangeSq = rangeSquared(file, section);
    sndSetVolume(entry, entry->maxVolume);
    // The pan strength scales the pans callers ask for; the entry itself stays in the centre,
    // so that instances that are never panned are not pushed to one side.
    sndSetPan(entry, 0.0f);
    return entry;
}

Sound* sndInstance(SoundItem* item) {
    std::lock_guard lock(soundLock());
    if (!item) return nullptr;
    for (auto* group = dynamic_cast<SoundGroup*>(item); group && group->variantCount() > 0;
         group = dynamic_cast<SoundGroup*>(item)) {
        item = group->variants[pickVariant(group->variantCount())].get();
    }
    Sound* made = registerSound();
    copyName(made->id, item->id);
    made->flags = item->flags & (kSoundKindMask | kSoundLoop);
    made->volume = item->volume;
    made->rangeSq = item->rangeSq;
    auto* source = dynamic_cast<Sound*>(item);
    if (!source) return made;  // a group without variants: a silent instance
    copyName(made->file, source->file);
    if (source->decoder) {
        loadSoundData(*made, source->file);
    } else if (source->buffer) {
        made->buffer = soundState().mixer->duplicate(*source->buffer);
    }
    made->pan = source->pan;
    made->minVolume = source->minVolume;
    made->maxVolume = source->maxVolume;
    made->minFrequency = source->minFrequency;
    made->maxFrequency = source->maxFrequency;
    return made;
}

Sound* sndGet(const char* name, int kind) {
    std::lock_guard lock(soundLock());
    if (!name || !*name) return nullptr;
    if (SoundItem* item = findItem(name)) return sndInstance(item);
    return sndCreate(name, kind);
}

Sound* sndPlay(const char* name, int kind) {
    std::lock_guard lock(soundLock());
    sndCollect();
    if (!name || !*name || sndGetKindVolume(kind) < 0.01f) return nullptr;
    Sound* sound = sndGet(name, kind);
    sound->flags |= kSoundAuto;
    sndStart(sound, -1);
    return sound;
}

Sound* sndPlayIfIdle(const char* name) {
    std::lock_guard lock(soundLock());
    // The library entry itself never plays, so every item of that name is asked.
    if (name) {
        for (const auto& item : soundState().list) {
            if (item && strCompareNoCase(item->id, name) == 0 && sndIsPlaying(item.get())) return nullptr;
        }
    }
    return sndPlay(name, SNDTYPE_SOUND);
}

void sndPlayVaried(SoundItem* item, float volumeFraction, float frequencyFraction) {
    std::lock_guard lock(soundLock());
    auto* sound = dynamic_cast<Sound*>(item);
    if (!sound) return;
    sndSetFrequency(sound, sound->minFrequency + (sound->maxFrequency - sound->minFrequency) * frequencyFraction);
    sndSetVolume(sound, sound->minVolume + (sound->maxVolume - sound->minVolume) * volumeFraction);
    sndStart(sound, -1);
}

void sndStopKind(int kind) {
    std::lock_guard lock(soundLock());
    for (const auto& item : soundState().list) {
        auto* sound = dynamic_cast<Sound*>(item.get());
        if (sound && (sound->flags & kSoundIsPlay) && sound->kind() == kind) sndStop(sound);
    }
}

void sndCollect() {
    std::lock_guard lock(soundLock());
    auto& list = soundState().list;
    for (size_t i = list.size(); i-- > 0;) {
        SoundItem* item = list[i].get();
        if (item && (item->flags & kSoundAuto) && !sndIsPlaying(item)) collectItem(item);
    }
}

}  // namespace nacre
