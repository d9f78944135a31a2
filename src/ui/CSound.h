#pragma once
// Four sound slots for the menu window: the page's background sound and the button sounds. Each
// slot in use plays its file through its own MCI window, a child of the window that drives the
// slots and receives their notifications.
#include "ui/CMP3Player.h"

#include <array>
#include <memory>
#include <string>

class CSound {
public:
    static constexpr int kSlots = 4;

    explicit CSound(IMciWindows& mci = SystemMciWindows());
    virtual ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // The message posted to a slot's parent when its playback came to its end; 0 for none.
    void SetNotifyMessage(UINT message) { notifyMessage_ = message; }
    UINT NotifyMessage() const { return notifyMessage_; }

    // Takes the first free slot for the file (a file name in double quotes loses them); -1 when
    // all slots are busy.
    int OpenSound(std::wstring file, const std::wstring& alias, bool repeat, bool errorDialogs,
                  HWND parent);
    void PlaySlot(int slot);
    void TogglePause(int slot);
    // Closes the slot's window and frees the slot; always -1, for the caller's slot number.
    int CloseSound(int slot);
    // An MCI window's mode notification; true when it belonged to a slot that handled it.
    bool OnNotifyMode(HWND window, long mode);
    // The slot's file; empty for a number that names no slot.
    std::wstring GetSoundFile(int slot) const;
    void CloseAll();

    // The slot of that number; null when there is none.
    CMP3Player* Slot(int slot);
    const CMP3Player* Slot(int slot) const;

private:
    std::array<std::unique_ptr<CMP3Player>, kSlots> slots_;
    UINT notifyMessage_ = 0;
};
