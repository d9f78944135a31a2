#include "programs/designer/CMainWindow.h"

#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "edit/PageProperties.h"
#include "model/CAccessControl.h"
#include "model/CProfile.h"
#include "model/HexPairs.h"
#include "model/PageSections.h"
#include "programs/designer/CAccessDlg.h"
#include "programs/designer/CPagePropertiesDlg.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"

#include <functional>

namespace {

using PageSections::kAccess;

AccessSettings ReadAccess(const CPageEditor& editor) {
    CProfile profile;
    const std::wstring text = editor.Document().ProfileText();
    if (!text.empty())
        profile.OpenText(text);
    CAccessControl access;
    access.Read(profile); // no folder given: the file names stay as written
    AccessSettings settings;
    settings.agreementOn = access.AgreementOn();
    settings.agreementFile = access.AgreementFile();
    settings.noteOn = access.NoteOn();
    settings.noteFile = access.NoteFile();
    settings.passwordOn = access.PasswordOn();
    settings.passwordCode = access.PasswordCodeStored();
    return settings;
}

std::vector<PageKeyChange> AccessChanges(const AccessSettings& from, const AccessSettings& to) {
    std::vector<PageKeyChange> changes;
    auto flag = [&](const wchar_t* key, bool a, bool b) {
        if (a != b)
            changes.push_back({kAccess, key, b ? L"1" : L"0"});
    };
    auto text = [&](const wchar_t* key, const std::wstring& a, const std::wstring& b) {
        if (a != b)
            changes.push_back({kAccess, key, b});
    };
    flag(L"LICENSE_EN", from.agreementOn, to.agreementOn);
    text(L"LICENSEFILE", from.agreementFile, to.agreementFile);
    flag(L"NOTE_EN", from.noteOn, to.noteOn);
    text(L"NOTEFILE", from.noteFile, to.noteFile);
    flag(L"PASSWORD_EN", from.passwordOn, to.passwordOn);
    text(L"PASSWORD", from.passwordCode, to.passwordCode);
    return changes;
}

// Writes the changes as one undo step of that name. A key that did not take (the page read
// again differs: missed gives what differs) takes back the others, and is named.
void WriteChanges(HWND owner, CPageEditor& editor, ChangeName name,
                  const std::vector<PageKeyChange>& changes,
                  const std::function<std::vector<PageKeyChange>()>& missedChanges) {
    editor.BeginGroup(name);
    for (const PageKeyChange& change : changes)
        editor.SetPageKey(change.section, change.key, change.value);
    const std::vector<PageKeyChange> missed = missedChanges();
    if (missed.empty()) {
        editor.EndGroup();
        return;
    }
    editor.CancelGroup();
    const PageKeyChange& first = missed.front();
    const bool apart = !StoresHexPairs(editor.Document()) && !ValueReadsAlike(first.value);
    ShowMessage(owner, Format(apart ? IDS_VALUE_READS_APART : IDS_SETTINGS_NOT_WRITTEN, first.key),
                MB_OK | MB_ICONERROR);
}

} // namespace

// A page that cannot take a value as given (one with hidden values holds no character above
// U+00FF) gets none of the changes: the step is taken back and the first such key named.
void CMainWindow::EditPageProperties() {
    if (!editor_ || !document_)
        return;
    const PageProperties current = ReadPageProperties(editor_->Document().ProfileText());
    CPagePropertiesDlg dialog(current, document_->MainPage().Folder(),
                              pageFile_ == project_.pageFile);
    if (dialog.DoModal(hwnd_) != IDOK)
        return;
    const PageProperties& wanted = dialog.Result();
    WriteChanges(hwnd_, *editor_, ChangeName::PageProperties, PagePropertyChanges(current, wanted),
                 [&] {
                     return PagePropertyChanges(
                         ReadPageProperties(editor_->Document().ProfileText()), wanted);
                 });
    Refresh();
}

// The menu applies the access settings of the main page only: the main page is shown for them,
// so that the change, its undo step and its save belong to that page.
void CMainWindow::EditAccess() {
    if (!editor_ || !document_)
        return;
    if (!EqualsNoCase(pageFile_, project_.pageFile) && !ShowPage(0))
        return;
    const AccessSettings current = ReadAccess(*editor_);
    CAccessDlg dialog(current, document_->MainPage().Folder());
    if (dialog.DoModal(hwnd_) != IDOK)
        return;
    const AccessSettings& wanted = dialog.Result();
    WriteChanges(hwnd_, *editor_, ChangeName::Access, AccessChanges(current, wanted),
                 [&] { return AccessChanges(ReadAccess(*editor_), wanted); });
    Refresh();
}
