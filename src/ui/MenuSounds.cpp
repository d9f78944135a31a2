#include "ui/MenuSounds.h"

#include "model/CMenuDoc.h"
#include "model/CMenuPage.h"
#include "base/PathUtil.h"
#include "win/PostedText.h"

namespace {

// Lives until the function returns, so an early return restores the cursor too. It restores the
// arrow, not whatever cursor was there before.
class WaitCursor {
public:
    WaitCursor() { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }
    ~WaitCursor() { SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void MenuSounds::PlayBackgroundSound(const CMenuPage& page, const CMenuDoc* document) {
    if (!page.BgSoundOn())
        return;
    std::wstring file = page.BgSoundFile();
    if (document)
        document->ExtractToTemp(file);
    PlayBackgroundSound(true, file, page.BgSoundRepeat());
}

void MenuSounds::PlayBackgroundSound(bool on, const std::wstring& file, bool repeat) {
    // A page without background sound leaves the previous page's sound playing.
    if (!on)
        return;
    // Done before the file check, so a page that names a different, missing file ends the old
    // background sound.
    if (backgroundSlot_ >= 0 && sound_.GetSoundFile(backgroundSlot_) != file)
        backgroundSlot_ = sound_.CloseSound(backgroundSlot_);
    WaitCursor wait;
    if (!FileExists(file))
        return;
    if (buttonSlot_ >= 0)
        buttonSlot_ = sound_.CloseSound(buttonSlot_);
    if (backgroundSlot_ < 0) {
        sound_.SetNotifyMessage(kSoundEndedMessage);
        backgroundSlot_ = sound_.OpenSound(file, L"BGSOUND", repeat, false, window_);
    }
    // The same file on the next page is sent the play command again; it goes on playing.
    if (backgroundSlot_ >= 0)
        sound_.PlaySlot(backgroundSlot_);
}

void MenuSounds::PlayButtonSound(const std::wstring& file) {
    const CMP3Player* background = sound_.Slot(backgroundSlot_);
    // TogglePause flips the state. A second button sound during the first finds the background
    // already paused and must not toggle it back on.
    if (background && !background->IsPaused())
        sound_.TogglePause(backgroundSlot_);
    if (buttonSlot_ >= 0)
        buttonSlot_ = sound_.CloseSound(buttonSlot_);
    sound_.SetNotifyMessage(kSoundEndedMessage);
    buttonSlot_ = sound_.OpenSound(file, L"BUTSOUND", false, false, window_);
    if (buttonSlot_ >= 0)
        sound_.PlaySlot(buttonSlot_);
}

void MenuSounds::OnSoundEnded(HWND player, int slot) {
    CMP3Player* ended = sound_.Slot(slot);
    // The notice was posted: by the time it arrives the slot may have been closed and opened
    // for another sound, with another window, which has not ended.
    if (!ended || ended->Index() != slot || ended->Window() != player)
        return;
    ended->SetPlaying(false);
    if (ended->Repeats())
        sound_.PlaySlot(slot);
    // With the background in slot 0 and a button in slot 1, a notice for 1 closes slot 1 and
    // resumes slot 0; a notice for 0 skips this block.
    if (slot == buttonSlot_) {
        buttonSlot_ = sound_.CloseSound(buttonSlot_);
        const CMP3Player* background = sound_.Slot(backgroundSlot_);
        if (background && !background->IsFree() && background->IsPaused())
            sound_.TogglePause(backgroundSlot_);
    }
}

bool MenuSounds::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kNotifyModeMessage:
        sound_.OnNotifyMode(reinterpret_cast<HWND>(wParam), static_cast<long>(lParam));
        return true;
    case kSoundEndedMessage:
        OnSoundEnded(reinterpret_cast<HWND>(wParam), static_cast<int>(lParam));
        return true;
    case kPlaySoundMessage:
        // The message owns its text, so Take belongs to delivery; CloseAll discards the requests
        // still queued.
        PlayButtonSound(PostedText::Take(lParam));
        return true;
    default:
        return false;
    }
}

void MenuSounds::CloseAll() {
    // A request left in the queue would start a sound after everything was closed.
    PostedText::Discard(window_, kPlaySoundMessage);
    sound_.CloseAll();
    backgroundSlot_ = -1;
    buttonSlot_ = -1;
}
