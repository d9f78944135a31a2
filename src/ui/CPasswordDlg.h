#pragma once
// Asks for a password (of a protected archive, or of the menu itself). A password shorter than
// five characters comes back with five blanks appended, as the stored passwords expect.
#include "win/CDialog.h"

#include <string>

class CPasswordDlg : public CDialog {
public:
    CPasswordDlg();

    void SetPassword(const std::wstring& password) { password_ = password; }
    // After OK: the typed text, padded.
    const std::wstring& GetPassword() const { return password_; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::wstring password_;
};
