#pragma once
// Asks for a page's name: the Add page and Rename page dialogs.
#include "win/CDialog.h"

#include <string>

class CPageNameDialog final : public CDialog {
public:
    CPageNameDialog(std::wstring caption, std::wstring name);
    // What was typed, once the dialog ended with OK.
    const std::wstring& Name() const { return name_; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::wstring caption_;
    std::wstring name_;
};
