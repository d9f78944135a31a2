#pragma once
// Before a test run: the checker's errors, one a line (page file, section, key and what is wrong);
// Run anyway (IDOK) or Cancel.
#include "win/CDialog.h"

#include <string>
#include <vector>

class CRunErrorsDlg final : public CDialog {
public:
    explicit CRunErrorsDlg(std::vector<std::wstring> lines);

protected:
    BOOL OnInitDialog() override;

private:
    std::vector<std::wstring> lines_;
};
