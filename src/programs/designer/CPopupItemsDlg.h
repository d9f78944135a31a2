#pragma once
// A button's popup menu items as a table: number, text, function and main file of each, with Add,
// Remove, Up and Down, and below it the selected item's text, function and files. OK writes the
// table as one undo step, and only when all of it can be written; Cancel writes nothing.
#include "programs/designer/CButtonItemsDlg.h"

#include <string>
#include <vector>

class CComboBox;
class CListView;

class CPopupItemsDlg : public CButtonItemsDlg {
public:
    // object: the button; giveOption: the button has no popup menu yet and gets one with OK.
    CPopupItemsDlg(CPageEditor& editor, int object, bool giveOption);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnOK() override;

private:
    CListView Table() const;
    CComboBox Functions() const;
    void FillRow(int row);
    void FillTable();
    void Select(int row);
    void ShowSelected();
    // An edit of the fields below the table reaches the selected item and its row.
    void TakeField(UINT id);
    void OnAdd();
    void OnRemove();
    void Move(int by);
    void BrowseFile(UINT field);
    void BrowseFolder();
    void UpdateButtons();

    std::vector<PopupItem> items_;
    int selected_ = -1;
    bool showing_ = false; // the fields are being filled: their change notes are not edits
};
