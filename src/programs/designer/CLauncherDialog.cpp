#include "programs/designer/CLauncherDialog.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "programs/designer/MediumText.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/CEdit.h"
#include "win/FileDialogs.h"
#include "win/Resources.h"

#include <utility>

namespace {

constexpr int kLongestDelay = 10;

const DialogTexts::Entry kTexts[] = {
    {DialogTexts::kCaption, IDS_LAUNCHER_CAPTION},
    {IDC_LAUNCHER_LABEL_LABEL, IDS_LAUNCHER_LABEL_LABEL},
    {IDC_LAUNCHER_INFO1_LABEL, IDS_LAUNCHER_INFO1_LABEL},
    {IDC_LAUNCHER_INFO2_LABEL, IDS_LAUNCHER_INFO2_LABEL},
    {IDC_LAUNCHER_PICTURE_LABEL, IDS_LAUNCHER_PICTURE_LABEL},
    {IDC_LAUNCHER_BROWSE, IDS_LAUNCHER_BROWSE},
    {IDC_LAUNCHER_START_DELAY_LABEL, IDS_LAUNCHER_START_DELAY_LABEL},
    {IDC_LAUNCHER_CLOSE_DELAY_LABEL, IDS_LAUNCHER_CLOSE_DELAY_LABEL},
    {IDCANCEL, IDS_CANCEL}};

std::wstring DelayText(int seconds) {
    return seconds == 0 ? std::wstring() : DecimalText(seconds);
}

} // namespace

CLauncherDialog::CLauncherDialog(LauncherKeys keys)
    : CDialog(IDD_LAUNCHER, kTexts), keys_(std::move(keys)) {}

BOOL CLauncherDialog::OnInitDialog() {
    Item<CEdit>(IDC_LAUNCHER_LABEL).SetText(keys_.label);
    Item<CEdit>(IDC_LAUNCHER_INFO1).SetText(keys_.info1);
    Item<CEdit>(IDC_LAUNCHER_INFO2).SetText(keys_.info2);
    Item<CEdit>(IDC_LAUNCHER_PICTURE).SetText(keys_.picture);
    Item<CEdit>(IDC_LAUNCHER_START_DELAY).SetText(DelayText(keys_.startDelay));
    Item<CEdit>(IDC_LAUNCHER_CLOSE_DELAY).SetText(DelayText(keys_.closeDelay));
    return TRUE;
}

bool CLauncherDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_LAUNCHER_BROWSE) {
        const auto field = Item<CEdit>(IDC_LAUNCHER_PICTURE);
        FileDialogOptions options;
        options.title = LoadResourceString(IDS_LAUNCHER_BROWSE_TITLE);
        options.filter = LoadResourceString(IDS_LAUNCHER_FILTER);
        std::wstring folder;
        if (GetFolder(field.Text(), folder))
            options.initialFolder = folder;
        const std::wstring picture = ChooseFileToOpen(hwnd_, options);
        if (!picture.empty())
            field.SetText(picture);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CLauncherDialog::Refuse(const std::wstring& text, int fieldId) {
    ShowMessage(hwnd_, text, MB_OK | MB_ICONEXCLAMATION);
    const auto field = Item<CEdit>(fieldId);
    field.Focus();
    field.SelectAll();
}

bool CLauncherDialog::ReadDelay(int id, const wchar_t* key, int& seconds) {
    const std::wstring text = Trim(Item<CEdit>(id).Text());
    seconds = 0;
    if (text.empty())
        return true;
    if (text.size() <= 2 && text.find_first_not_of(L"0123456789") == std::wstring::npos)
        seconds = static_cast<int>(WToL(text));
    if (seconds >= 1 && seconds <= kLongestDelay)
        return true;
    LauncherKeyCheck check;
    check.problem = LauncherKeyProblem::kDelayOutOfRange;
    check.key = key;
    Refuse(LauncherKeyText(check), id);
    return false;
}

void CLauncherDialog::OnOK() {
    LauncherKeys keys;
    keys.label = Item<CEdit>(IDC_LAUNCHER_LABEL).Text();
    keys.info1 = Item<CEdit>(IDC_LAUNCHER_INFO1).Text();
    keys.info2 = Item<CEdit>(IDC_LAUNCHER_INFO2).Text();
    keys.picture = Trim(Item<CEdit>(IDC_LAUNCHER_PICTURE).Text());
    if (!ReadDelay(IDC_LAUNCHER_START_DELAY, L"MIRO-DELAY1", keys.startDelay) ||
        !ReadDelay(IDC_LAUNCHER_CLOSE_DELAY, L"MIRO-DELAY2", keys.closeDelay))
        return;
    const LauncherKeyCheck check = CheckLauncherKeys(keys);
    if (!check.Ok()) {
        const int field = check.key == L"MIRO-LABEL"   ? IDC_LAUNCHER_LABEL
                          : check.key == L"MIRO-INFO1" ? IDC_LAUNCHER_INFO1
                          : check.key == L"MIRO-INFO2" ? IDC_LAUNCHER_INFO2
                                                       : IDC_LAUNCHER_PICTURE;
        Refuse(LauncherKeyText(check), field);
        return;
    }
    keys_ = std::move(keys);
    EndDialog(IDOK);
}
