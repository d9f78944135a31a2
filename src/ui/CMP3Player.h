#pragma once
// One sound slot: a sound file played by its own MCI window, a child of the window that receives
// the slot's notifications. Any file type that has an MCI device plays (wave, MP3, MIDI ...).
#include "ui/IMciWindows.h"

#include <string>

class CMP3Player {
public:
    // Child, visible, no menu, no play bar, mode changes reported to the parent.
    static constexpr DWORD kStyle = 0x5000010A;
    // Added when the window must not show its own error dialogs.
    static constexpr DWORD kNoErrorDialogs = 0x4000;
    // Modes an MCI window reports (MCI_MODE_*).
    static constexpr long kModeStop = 525;
    static constexpr long kModePlay = 526;
    static constexpr long kModePause = 529;

    explicit CMP3Player(IMciWindows& mci) : mci_(mci) {}
    virtual ~CMP3Player();
    CMP3Player(const CMP3Player&) = delete;
    CMP3Player& operator=(const CMP3Player&) = delete;

    // Takes the slot with that number for a file. A window the slot still has is closed first;
    // the new one is made on the first Play.
    void Open(const std::wstring& file, const std::wstring& alias, bool repeat, bool errorDialogs,
              HWND parent, int index);
    // Makes the window if there is none yet (it needs a parent and a file) and starts playback.
    void Play();
    // Pauses, or resumes when paused; nothing without a window.
    void TogglePause();
    // Closes the window and frees the slot.
    void Close();
    // The slot's part of its window's mode notification; true when the slot handled it. Playback
    // that came to its end posts notifyMessage (unless 0) to the parent with the window and the
    // slot number.
    bool OnNotifyMode(long mode, UINT notifyMessage);
    void SetPlaying(bool playing) { playing_ = playing; }

    bool IsFree() const { return index_ < 0; }
    HWND Window() const { return window_; }
    HWND Parent() const { return parent_; }
    bool IsPaused() const { return paused_; }
    bool IsPlaying() const { return playing_; }
    bool HasEnded() const { return ended_; }
    const std::wstring& File() const { return file_; }
    bool ErrorDialogs() const { return errorDialogs_; }
    int Index() const { return index_; }
    bool Repeats() const { return repeat_; }
    const std::wstring& Alias() const { return alias_; }

private:
    IMciWindows& mci_;
    HWND window_ = nullptr;
    HWND parent_ = nullptr;
    bool paused_ = false;
    bool playing_ = false;
    bool ended_ = false;
    std::wstring file_;
    bool errorDialogs_ = false;
    int index_ = -1;
    bool repeat_ = false;
    std::wstring alias_;
};
