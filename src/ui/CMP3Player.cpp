/*
 * Drives one MCI window and keeps the slot's paused, playing and ended flags in step with it. Open
 * only stores the settings, Play makes the window when it is first needed, and the modes passed to
 * OnNotifyMode then confirm or correct the flags.
 */
#include "ui/CMP3Player.h"

CMP3Player::~CMP3Player() {
    Close();
}

void CMP3Player::Open(const std::wstring& file, const std::wstring& alias, bool repeat,
                      bool errorDialogs, HWND parent, int index) {
    if (window_) {
        HWND old = window_;
        window_ = nullptr;
        mci_.Close(old);
    }
    parent_ = parent;
    file_ = file;
    alias_ = alias;
    repeat_ = repeat;
    errorDialogs_ = errorDialogs;
    paused_ = false;
    playing_ = false;
    index_ = index;
}

void CMP3Player::Play() {
    // When the window cannot be made, window_ stays null and the flags stay as they were, so the
    // next Play tries again.
    if (!window_ && parent_ && !file_.empty())
        window_ = mci_.Create(parent_, errorDialogs_ ? kStyle : kStyle | kNoErrorDialogs, file_);
    if (!window_)
        return;
    mci_.Play(window_);
    ended_ = false;
    paused_ = false;
    playing_ = true;
}

void CMP3Player::TogglePause() {
    if (!window_)
        return;
    if (paused_) {
        mci_.Resume(window_);
        paused_ = false;
    } else {
        mci_.Pause(window_);
        paused_ = true;
    }
}

void CMP3Player::Close() {
    // The slot lets go of its window before closing it: a mode change the window reports while
    // it closes then belongs to no slot and ends no sound.
    HWND old = window_;
    window_ = nullptr;
    index_ = -1;
    paused_ = false;
    playing_ = false;
    if (old)
        mci_.Close(old);
}

bool CMP3Player::OnNotifyMode(long mode, UINT notifyMessage) {
    switch (mode) {
    case kModeStop:
        if (!playing_)
            return false;
        // Cleared before the notification goes out: a second stop report for the same playback
        // then finds playing_ false and is not announced again.
        playing_ = false;
        ended_ = true;
        if (notifyMessage != 0)
            mci_.Notify(parent_, notifyMessage, reinterpret_cast<WPARAM>(window_),
                        static_cast<LPARAM>(index_));
        return true;
    case kModePlay:
        playing_ = true;
        ended_ = false;
        paused_ = false;
        return true;
    case kModePause:
        paused_ = true;
        return true;
    default:
        return false;
    }
}
