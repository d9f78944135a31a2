#pragma once
// Page > Access: the agreement and the note the menu shows before it opens, and its password.
// The password is typed twice in hidden fields and given back only as the code the menu
// compares; the stored code is never shown, and empty fields keep it.
#include "win/CDialog.h"

#include <windows.h>

#include <string>

class CDataExchange;

struct AccessSettings {
    bool agreementOn = false;
    std::wstring agreementFile;
    bool noteOn = false;
    std::wstring noteFile;
    bool passwordOn = false;
    std::wstring passwordCode; // as the project stores it
};

class CAccessDlg final : public CDialog {
public:
    CAccessDlg(const AccessSettings& current, std::wstring projectFolder);

    // After OK: the settings as given, with the code of a newly typed password.
    const AccessSettings& Result() const { return result_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    // The switches and files between the controls and settings (the password fields are not).
    static void Exchange(const CDataExchange& dx, AccessSettings& settings);
    void Browse(int editId);
    void ShowLengthNote();

    AccessSettings current_;
    AccessSettings result_;
    std::wstring projectFolder_;
};
