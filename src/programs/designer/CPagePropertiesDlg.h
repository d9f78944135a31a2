#pragma once
// Page > Page properties: the page's own keys (size, title, colour, background picture, frame,
// icon, background sound, desktop cover, splash screen) as the menu reads them. OK checks the
// numbers and gives the settings; the caller writes the keys that changed.
#include "edit/FileKind.h"
#include "edit/PageProperties.h"
#include "win/CDialog.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <string>

class CDataExchange;

class CPagePropertiesDlg final : public CDialog {
public:
    // mainPage: the desktop cover, splash screen, size, title, frame and icon of a sub page are
    // not used by the menu; they are shown but cannot be changed there.
    CPagePropertiesDlg(const PageProperties& current, std::wstring projectFolder, bool mainPage);

    // After OK: the settings as given.
    const PageProperties& Result() const { return result_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ShowColour(int editId, int swatchId, Color colour, UniqueBrush& brush);
    void ChooseColourFor(Color& colour, int editId, int swatchId, UniqueBrush& brush);
    void Browse(int editId, FileKind kind);
    // Every setting between the controls and p; false (having said why) when a number is refused.
    bool Exchange(const CDataExchange& dx, PageProperties& p);
    // Says why a value cannot be taken and goes back to its field: false.
    bool Refuse(UINT textId, int fieldId);

    PageProperties current_;
    PageProperties result_;
    std::wstring projectFolder_;
    bool mainPage_;
    Color bgColor_ = 0;
    Color coverColor_ = 0;
    UniqueBrush bgBrush_;
    UniqueBrush coverBrush_;
};
