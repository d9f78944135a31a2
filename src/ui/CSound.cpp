#include "ui/CSound.h"

CSound::CSound(IMciWindows& mci) {
    for (auto& slot : slots_)
        slot = std::make_unique<CMP3Player>(mci);
}

CSound::~CSound() {
    CloseAll();
}

CMP3Player* CSound::Slot(int slot) {
    return slot >= 0 && slot < kSlots ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

const CMP3Player* CSound::Slot(int slot) const {
    return slot >= 0 && slot < kSlots ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

int CSound::OpenSound(std::wstring file, const std::wstring& alias, bool repeat, bool errorDialogs,
                      HWND parent) {
    if (!file.empty() && file.front() == L'"') {
        file.erase(0, 1);
        if (!file.empty() && file.back() == L'"')
            file.pop_back();
    }
    for (int n = 0; n < kSlots; ++n) {
        CMP3Player& player = *slots_[static_cast<size_t>(n)];
        if (player.IsFree()) {
            player.Open(file, alias, repeat, errorDialogs, parent, n);
            return n;
        }
    }
    return -1;
}

void CSound::PlaySlot(int slot) {
    if (CMP3Player* player = Slot(slot))
        player->Play();
}

void CSound::TogglePause(int slot) {
    if (CMP3Player* player = Slot(slot))
        player->TogglePause();
}

int CSound::CloseSound(int slot) {
    if (CMP3Player* player = Slot(slot))
        player->Close();
    return -1;
}

bool CSound::OnNotifyMode(HWND window, long mode) {
    if (!window)
        return false;
    for (auto& player : slots_) {
        if (player->Window() == window && player->OnNotifyMode(mode, notifyMessage_))
            return true;
    }
    return false;
}

std::wstring CSound::GetSoundFile(int slot) const {
    const CMP3Player* player = Slot(slot);
    return player ? player->File() : std::wstring();
}

void CSound::CloseAll() {
    for (auto& player : slots_)
        player->Close();
}
