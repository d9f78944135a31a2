#pragma once
// What the agreement and the note dialog share: a text file shown in a text viewer that fills
// the dialog above its buttons.
#include "ui/CUITextViewer.h"
#include "win/CDialog.h"

#include <string>

class CTextFileDlg : public CDialog {
public:
    static constexpr int kViewerId = 2000;

    CTextFileDlg(UINT templateId, DialogTexts texts, const std::wstring& textFile)
        : CDialog(templateId, texts), textFile_(textFile) {}

    const CUITextViewer& Viewer() const { return viewer_; }

protected:
    BOOL OnInitDialog() override;

private:
    std::wstring textFile_;
    CUITextViewer viewer_;
};

// The agreement: OK only while "accept" is chosen; any other end refuses it.
class CAgreementDlg : public CTextFileDlg {
public:
    explicit CAgreementDlg(const std::wstring& textFile);

    int Choice() const { return choice_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    int choice_ = 1; // 0 accept, 1 decline
};

// The note: read and closed; whatever the user does, the menu goes on.
class CNoteDlg : public CTextFileDlg {
public:
    explicit CNoteDlg(const std::wstring& textFile);
};
