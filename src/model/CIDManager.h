#pragma once
// Command ids of a page's objects from three fixed pools, so that the window's command ranges map
// straight to object kinds. The first free entry is always taken, so ids are dense and follow the
// creation order; pools are refilled whenever a page's objects are removed.
#include "model/MenuMessages.h"

#include <array>
#include <cstdint>

class CIDManager {
public:
    enum class Pool { Buttons, Objects, ListBoxes };
    static constexpr int kNoId = -1;

    CIDManager() { Refill(); }

    // The id of the first free entry, or kNoId when the pool is full.
    int Allocate(Pool pool);
    // Frees every entry of the pool that holds the id.
    void Release(Pool pool, int id);
    void Refill();

    static int BaseOf(Pool pool);
    static int SizeOf(Pool pool);

private:
    int32_t* Entries(Pool pool);

    std::array<int32_t, MenuCommands::kButtons.Size()> buttons_;
    std::array<int32_t, MenuCommands::kObjects.Size()> objects_;
    std::array<int32_t, MenuCommands::kListBoxes.Size()> listBoxes_;
};

// The flags word of an object's interactive state.
struct CMIRO_ObjStatus {
    enum : uint32_t {
        kCreated = 0x01,
        kCreated2 = 0x02,
        kSelected = 0x04,
        kHover = 0x08,
        kPressed = 0x10,
        kDisabled = 0x20,
        kEditMode = 0x80,
    };
    uint32_t flags = 0;

    bool Has(uint32_t bits) const { return (flags & bits) != 0; }
    void Set(uint32_t bits, bool on) { flags = on ? (flags | bits) : (flags & ~bits); }
};
