#include "programs/designer/CRunErrorsDlg.h"

#include "programs/designer/resource.h"
#include "win/CListBox.h"

#include <utility>

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_RUN_ERRORS_CAPTION},
                                     {IDC_RUN_ERRORS_HEADING, IDS_RUN_ERRORS_HEADING},
                                     {IDOK, IDS_RUN_ANYWAY},
                                     {IDCANCEL, IDS_CANCEL}};

} // namespace

CRunErrorsDlg::CRunErrorsDlg(std::vector<std::wstring> lines)
    : CDialog(IDD_RUN_ERRORS, kTexts), lines_(std::move(lines)) {}

BOOL CRunErrorsDlg::OnInitDialog() {
    const auto list = Item<CListBox>(IDC_RUN_ERRORS_LIST);
    for (const std::wstring& line : lines_) {
        list.AddString(line);
        // The lines are long: the list scrolls sideways as far as the widest.
        list.WidenFor(line);
    }
    // Cancel is the safe answer: Return does not start a menu that shows errors.
    Item(IDCANCEL).Focus();
    return FALSE;
}
