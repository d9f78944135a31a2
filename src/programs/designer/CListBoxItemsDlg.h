#pragma once
// A button's list box: the folder it lists (Browse writes a folder inside the project as
// "%CURRENTDIR%\..."), the file type and the position. OK writes them as one undo step.
#include "programs/designer/CButtonItemsDlg.h"

class CDataExchange;

class CListBoxItemsDlg : public CButtonItemsDlg {
public:
    CListBoxItemsDlg(CPageEditor& editor, int object, bool giveOption);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    static void Exchange(const CDataExchange& dx, ListBoxSettings& settings);

    ListBoxSettings settings_;
};
