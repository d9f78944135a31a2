#include "ui/CTextFileDlg.h"

#include "model/SectionRecord.h"
#include "ui/DialogIds.h"

namespace {

const DialogTexts::Entry kAgreementTexts[] = {{DialogTexts::kCaption, IDS_AGREEMENT_CAPTION},
                                              {IDC_AGREEMENT_PROMPT, IDS_AGREEMENT_PROMPT},
                                              {IDC_ACCEPT, IDS_ACCEPT},
                                              {IDC_DECLINE, IDS_DECLINE},
                                              {IDCANCEL, IDS_DIALOG_CANCEL}};

const DialogTexts::Entry kNoteTexts[] = {{DialogTexts::kCaption, IDS_NOTE_CAPTION},
                                         {IDC_NOTE_PROMPT, IDS_NOTE_PROMPT},
                                         {IDCANCEL, IDS_NOTE_CLOSE}};

} // namespace

BOOL CTextFileDlg::OnInitDialog() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const Rect area{10, 25, client.right - 5, client.bottom - 50};
    std::wstring record;
    AppendEntry(record, L"POSITION", RectValue(area));
    AppendEntry(record, L"BHSCROLL", L"1");
    AppendEntry(record, L"BVSCROLL", L"1");
    AppendEntry(record, L"BKCOLOR", ColorValue(MakeColor(255, 255, 255)));
    AppendEntry(record, L"BFRAME", L"1");
    AppendEntry(record, L"TEXTFILE", textFile_);
    viewer_.Create(record, Hwnd(), kViewerId, {0, 0, client.right, client.bottom});
    viewer_.SetEditMode(false);
    return TRUE;
}

CAgreementDlg::CAgreementDlg(const std::wstring& textFile)
    : CTextFileDlg(IDD_AGREEMENT, kAgreementTexts, textFile) {}

BOOL CAgreementDlg::OnInitDialog() {
    CheckRadioButton(Hwnd(), IDC_ACCEPT, IDC_DECLINE, choice_ == 0 ? IDC_ACCEPT : IDC_DECLINE);
    Item(IDOK).Enable(choice_ == 0);
    return CTextFileDlg::OnInitDialog();
}

bool CAgreementDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_ACCEPT || id == IDC_DECLINE) {
        choice_ = id == IDC_ACCEPT ? 0 : 1;
        Item(IDOK).Enable(choice_ == 0);
        return true;
    }
    return CTextFileDlg::OnCommand(id, code, control);
}

CNoteDlg::CNoteDlg(const std::wstring& textFile) : CTextFileDlg(IDD_NOTE, kNoteTexts, textFile) {}
