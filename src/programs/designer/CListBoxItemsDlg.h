#pragma once
// A button's list box: the folder it lists (Browse writes a folder inside the project as
// "%CURRENTDIR%\..."), the file type and the position. OK writes them as one undo step.
#include "edit/ItemTable.h"
#include "win/CDialog.h"

class CPageEditor;

class CListBoxItemsDlg : public CDialog {
public:
    CListBoxItemsDlg(CPageEditor& editor, int object, bool giveOption);
    bool Changed() const { return changed_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;

private:
    CPageEditor& editor_;
    int object_;
    bool giveOption_;
    ListBoxSettings settings_;
    bool changed_ = false;
};
