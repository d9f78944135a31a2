#pragma once
// The menu window's sounds: the background sound of the page shown and the button sounds of the
// PLAYSOUND function. A button sound pauses the background sound, which resumes when the button
// sound ends. The window hands its sound messages to OnMessage.
#include "model/MenuMessages.h"
#include "ui/CSound.h"

#include <string>

class CMenuDoc;
class CMenuPage;

class MenuSounds {
public:
    // Posted by a slot whose playback ended: WPARAM its MCI window, LPARAM the slot number.
    static constexpr UINT kSoundEndedMessage = MenuMessages::kSoundEnded;
    // Posted by the dispatcher: LPARAM the sound file's text, owned by the message (PostedText).
    static constexpr UINT kPlaySoundMessage = MenuMessages::kPlaySound;
    // Sent by an MCI window when its mode changes (MCIWNDM_NOTIFYMODE): WPARAM the MCI window,
    // LPARAM the new mode.
    static constexpr UINT kNotifyModeMessage = 0x4C8;

    explicit MenuSounds(IMciWindows& mci = SystemMciWindows()) : sound_(mci) {}
    MenuSounds(const MenuSounds&) = delete;
    MenuSounds& operator=(const MenuSounds&) = delete;

    // The window that owns the MCI windows and receives their messages.
    void SetWindow(HWND window) { window_ = window; }

    // The page's background sound, when the page has it switched on: a file of the project's
    // archive plays from its extracted copy; the sound that plays already goes on when it is the
    // same file, and is replaced when it is another. A missing file plays nothing.
    void PlayBackgroundSound(const CMenuPage& page, const CMenuDoc* document);
    // The same with the page's settings, the file already resolved to a disk path.
    void PlayBackgroundSound(bool on, const std::wstring& file, bool repeat);
    // A button sound: pauses the background sound and replaces an earlier button sound.
    void PlayButtonSound(const std::wstring& file);
    // A slot's playback ended: a repeated sound starts again; a button sound closes and the
    // paused background sound resumes.
    void OnSoundEnded(HWND player, int slot);
    // Handles the three sound messages; false for any other message.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Closes every slot; button sounds asked for but not yet started are dropped.
    void CloseAll();

    int BackgroundSlot() const { return backgroundSlot_; }
    int ButtonSlot() const { return buttonSlot_; }
    const CSound& Sound() const { return sound_; }

private:
    HWND window_ = nullptr;
    CSound sound_;
    int backgroundSlot_ = -1;
    int buttonSlot_ = -1;
};
