#pragma once
// The launcher window of a medium: the texts, the picture and the delays that the medium's
// Start.exe shows and keeps while it starts the menu, as Autorun.inf will set them. An empty field
// leaves the launcher's own default.
#include "medium/MediumAutorun.h"
#include "win/CDialog.h"

class CLauncherDialog final : public CDialog {
public:
    explicit CLauncherDialog(LauncherKeys keys);

    // The keys as they were confirmed with OK.
    const LauncherKeys& Keys() const { return keys_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    // The seconds in a delay field: 0 when it is empty; false for anything but 1 to 10.
    bool ReadDelay(int id, const wchar_t* key, int& seconds);
    void Refuse(const std::wstring& text, int fieldId);

    LauncherKeys keys_;
};
