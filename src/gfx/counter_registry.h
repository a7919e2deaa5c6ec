// CBaseCounterManager: a registry of shared objects in which a new object takes the first
// free entry, a removed one leaves its entry free, and destroying the registry destroys
// every object (reporting the ones still referenced to the trace hook).
#pragma once

#include <memory>
#include <vector>

#include "gfx/device.h"

namespace nacre {

template <typename T>
class CBaseCounterManager {
public:
    CBaseCounterManager() { entries_.reserve(kInitialCapacity); }
    ~CBaseCounterManager() { clear(); }

    T* add(std::unique_ptr<T> object) {
        T* raw = object.get();
        for (auto& entry : entries_) {
            if (!entry) {
                entry = std::move(object);
                return raw;
            }
        }
        entries_.push_back(std::move(object));
        return raw;
    }
    // Takes the object out of the registry; its entry becomes free.
    std::unique_ptr<T> remove(T* object) {
        for (auto& entry : entries_) {
            if (entry.get() == object) return std::move(entry);
        }
        return nullptr;
    }
    // Destroys every object, whatever its references.
    void clear() {
        for (auto& entry : entries_) {
            if (entry && entry->refCount > 0) grTrace("CBaseCounterManager: %s\n", entry->name.c_str());
        }
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }
    T* at(size_t index) const { return entries_[index].get(); }

    template <typename F>
    void forEach(F&& f) const {
        for (const auto& entry : entries_) {
            if (entry) f(*entry);
        }
    }

private:
    static constexpr size_t kInitialCapacity = 200;
    std::vector<std::unique_ptr<T>> entries_;
};

}  // namespace nacre
