#include "programs/designer/CRunErrorsDlg.h"

#include "programs/designer/resource.h"
#include "win/GdiHandles.h"

#include <algorithm>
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
    const HWND list = GetDlgItem(Hwnd(), IDC_RUN_ERRORS_LIST);
    int widest = 0;
    {
        // The lines are long: the list scrolls sideways as far as the widest.
        const WindowDC dc(list);
        const ScopedSelect font(dc.Get(),
                                reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
        for (const std::wstring& line : lines_) {
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
            SIZE size{};
            GetTextExtentPoint32W(dc.Get(), line.c_str(), static_cast<int>(line.size()), &size);
            widest = std::max(widest, static_cast<int>(size.cx));
        }
    }
    SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
    // Cancel is the safe answer: Return does not start a menu that shows errors.
    SetFocus(GetDlgItem(Hwnd(), IDCANCEL));
    return FALSE;
}
