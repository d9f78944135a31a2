#pragma once
// A small modal dialog class over a dialog template: our own modal loop (so a dialog can look at
// every message before the dialog manager does), a handful of virtual handlers, and a try/catch at
// the window-procedure boundary so that no exception crosses into Windows. The template is one for
// every language; its texts come from the string table before OnInitDialog runs.
#include "win/CWindowBase.h"
#include "win/DialogTexts.h"

#include <windows.h>

class CDialog : public CWindowBase {
public:
    explicit CDialog(UINT templateId, DialogTexts texts = {})
        : templateId_(templateId), texts_(texts) {}
    ~CDialog() override;

    // Creates the dialog, runs it until EndDialog, destroys it and returns the result
    // (-1 when the window could not be created).
    INT_PTR DoModal(HWND parent = nullptr);
    void EndDialog(INT_PTR result);
    // Creates the dialog beside its owner, which stays usable, and shows it: EndDialog then
    // destroys it. The owner's message loop hands it its messages with IsModelessMessage. False
    // when the window could not be created.
    bool CreateModeless(HWND owner);
    // True when msg was the open modeless dialog's (keyboard navigation), already handled.
    bool IsModelessMessage(MSG& msg);
    // Window styles added to the template's when the dialog is created: set before DoModal, they
    // spare the visible window a frame change after it exists.
    void AddTemplateStyle(DWORD style) { extraStyle_ |= style; }
    // The button that Return presses.
    void SetDefaultButton(int id) const { SendMessageW(hwnd_, DM_SETDEFID, id, 0); }

protected:
    virtual BOOL OnInitDialog() { return TRUE; }
    // A WM_COMMAND; return true when handled. The default runs OnOK for 1 and OnCancel for 2.
    virtual bool OnCommand(UINT id, UINT code, HWND control);
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // Sees every message of the modal loop first; return true when it was consumed.
    virtual bool PreTranslateMessage(MSG& msg);
    // Any other message; return true when handled and set result.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    INT_PTR DialogMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A modal loop whose window went away ends.
    void OnFinalMessage() override { ended_ = true; }

private:
    HWND CreateFromTemplate(HWND parent);

    UINT templateId_;
    DialogTexts texts_;
    DWORD extraStyle_ = 0;
    bool ended_ = false;
    bool modeless_ = false;
    INT_PTR result_ = -1;
};
