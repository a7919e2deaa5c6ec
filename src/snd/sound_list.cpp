// The sound list: registration in the first empty place, lookup by name, deletion, and the
// diagnostics dump of the whole list.
#include <cstring>
#include <memory>
#include <typeinfo>

#include "core/file.h"
#include "core/log.h"
#include "snd/sound_system.h"

namespace nacre {

namespace {

constexpr size_t kInitialCapacity = 200;
constexpr size_t kSpareSounds = 64;

// Takes item out of the list (and out of the music slots); empty when the list did not hold it.
std::shared_ptr<SoundItem> takeFromList(SoundState& state, SoundItem* item) {
    std::shared_ptr<SoundItem> kept;
    for (auto& place : state.list) {
        if (place.get() == item) {
            kept = std::move(place);
            break;
        }
    }
    if (!kept) return kept;
    if (state.currentMusic == item) state.currentMusic = nullptr;
    if (state.nextMusic == item) state.nextMusic = nullptr;
    return kept;
}

}  // namespace

SoundState& soundState() {
    static SoundState state;
    return state;
}

std::recursive_mutex& soundLock() { return soundState().lock; }

void copyName(char (&to)[kSoundNameSize], const char* from) {
    if (!from) from = "";
    const size_t length = std::strlen(from);
    if (length >= kSoundNameSize) logWarn("sound name \"%s\" is cut to %d characters", from, kSoundNameSize - 1);
    const size_t kept = length < kSoundNameSize ? length : kSoundNameSize - 1;
    std::memcpy(to, from, kept);
    to[kept] = 0;
}

void registerItem(std::shared_ptr<SoundItem> item) {
    auto& list = soundState().list;
    for (auto& place : list) {
        if (!place) {
            place = std::move(item);
            return;
        }
    }
    // Grows by half when full; places never move, so indices stay valid.
    if (list.capacity() == 0) list.reserve(kInitialCapacity);
    if (list.size() == list.capacity()) list.reserve(list.capacity() + list.capacity() / 2);
    list.push_back(std::move(item));
}

SoundItem* findItem(const char* name) {
    if (!name) return nullptr;
    for (const auto& item : soundState().list) {
        if (item && strCompareNoCase(item->id, name) == 0) return item.get();
    }
    return nullptr;
}

std::shared_ptr<SoundItem> sharedItem(SoundItem* item) {
    for (const auto& place : soundState().list) {
        if (place.get() == item) return place;
    }
    return nullptr;
}

Sound* registerSound() {
    auto& spare = soundState().spareSounds;
    std::shared_ptr<Sound> sound;
    if (spare.empty()) {
        sound = std::make_shared<Sound>();
    } else {
        sound = std::move(spare.back());
        spare.pop_back();
    }
    Sound* made = sound.get();
    registerItem(std::move(sound));
    return made;
}

void collectItem(SoundItem* item) {
    auto& state = soundState();
    auto* sound = dynamic_cast<Sound*>(item);
    if (!sound || typeid(*sound) != typeid(Sound)) {
        sndDelete(item);
        return;
    }
    std::shared_ptr<SoundItem> kept = takeFromList(state, item);
    if (!kept) return;
    // A sound held elsewhere (by a pass of the streaming thread) goes with its last holder.
    if (kept.use_count() != 1) return;
    auto& spare = state.spareSounds;
    if (spare.capacity() == 0) spare.reserve(kSpareSounds);
    if (spare.size() == spare.capacity()) return;
    if (state.mixer) state.mixer->recycle(std::move(sound->buffer));
    // Made again in place: the sound comes back exactly as a new one.
    std::destroy_at(sound);
    std::construct_at(sound);
    spare.push_back(std::static_pointer_cast<Sound>(std::move(kept)));
}

void sndDelete(SoundItem* item) {
    std::lock_guard lock(soundLock());
    if (!item) return;
    auto& state = soundState();
    std::shared_ptr<SoundItem> kept = takeFromList(state, item);
    if (!kept) return;
    // A group takes its variants out of the list; another group that shares one keeps it alive.
    if (auto* group = dynamic_cast<SoundGroup*>(item)) {
        for (int i = 0; i < group->variantCount(); ++i) sndDelete(group->variants[i].get());
    }
}

const char* sndGetName(SoundItem* item) { return item ? item->id : ""; }

void sndDBGOut() {
    std::lock_guard lock(soundLock());
    auto& list = soundState().list;
    logPrintf("--------------- sndDBGOut() - START -------------\n");
    for (size_t i = 0; i < list.size(); ++i) {
        SoundItem* item = list[i].get();
        if (!item) continue;
        logPrintf("SoundLib[%d]\n", int(i));
        logPrintf("name=%s\n", item->id);
        if (item->kind() == SNDTYPE_MUSIC) logPrintf("sndMode=SNDTYPE_MUSIC\n");
        if (item->kind() == SNDTYPE_SOUND) logPrintf("sndMode=SNDTYPE_SOUND\n");
        logPrintf("bQuant=%d\n", (item->flags & kSoundQuant) ? 1 : 0);
        logPrintf("bAuto=%d\n", (item->flags & kSoundAuto) ? 1 : 0);
        logPrintf("IsPlay=%d\n", sndIsPlaying(item) ? 1 : 0);
    }
    logPrintf("--------------- sndDBGOut() - FINISH -------------\n");
}

}  // namespace nacre
