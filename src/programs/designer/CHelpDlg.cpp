#include "programs/designer/CHelpDlg.h"

#include "base/Platform.h"
#include "edit/WindowPlaces.h"
#include "programs/designer/BuiltInHelp.h"
#include "programs/designer/DesignerSettings.h"
#include "programs/designer/resource.h"
#include "win/CRichEdit.h"
#include "win/Resources.h"

#include <shellapi.h>

#include <algorithm>
#include <utility>

namespace {

const DialogTexts::Entry kTexts[] = {{DialogTexts::kCaption, IDS_HELP_CAPTION},
                                     {IDC_HELP_WHOLE, IDS_HELP_WHOLE},
                                     {IDCANCEL, IDS_HELP_CLOSE}};

std::wstring PlaceName(CHelpDlg::Document document) {
    return document == CHelpDlg::Document::DesignerGuide ? L"guide" : L"help";
}

bool HasColour(const CHARFORMAT2W& format, uint32_t colour) {
    return (format.dwMask & CFM_COLOR) != 0 && (format.dwEffects & CFE_AUTOCOLOR) == 0 &&
           format.crTextColor == colour;
}

} // namespace

CHelpDlg::CHelpDlg(Document document, std::wstring text, std::wstring whole)
    : CDialog(IDD_HELP, kTexts), document_(document), text_(std::move(text)),
      whole_(std::move(whole)) {}

BOOL CHelpDlg::OnInitDialog() {
    const CRichEdit box = CRichEdit::CreateReadOnly(Hwnd(), IDC_HELP_TEXT, {0, 0, 100, 100});
    if (box)
        SetWindowPos(box.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (document_ == Document::DesignerGuide) {
        SetWindowTextW(Hwnd(), LoadResourceString(IDS_GUIDE_CAPTION).c_str());
        Item(IDC_HELP_WHOLE).Hide();
    }
    RestorePlace();
    Arrange();
    ShowText(text_);
    box.Focus();
    return FALSE;
}

void CHelpDlg::ShowText(const std::wstring& text) {
    const CRichEdit box = Item<CRichEdit>(IDC_HELP_TEXT);
    if (!box)
        return;
    showingWhole_ = text == whole_;
    RtfOptions options;
    options.widthTwips = box.TextWidthTwips();
    const int width = options.widthTwips;
    options.picture = [width](const std::wstring& source) {
        return BuiltInGuidePicture(source, width);
    };
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const RtfDocument document = MarkdownToRtf(text, options);
    box.SetRedraw(false);
    box.SetRtf(document.rtf);
    PlaceMarks(document.marks);
    box.ScrollToTop(0);
    box.SetRedraw(true);
    box.Invalidate();
    SetCursor(previous);
}

// Each mark's text is found after the one before it, and taken only where it has its colour, so
// the same words in plain text are passed over.
void CHelpDlg::PlaceMarks(const std::vector<RtfMark>& marks) {
    const CRichEdit box = Item<CRichEdit>(IDC_HELP_TEXT);
    links_.clear();
    headings_.clear();
    const std::wstring shown = box.TextRange(0, box.Length());
    size_t from = 0;
    for (const RtfMark& mark : marks) {
        if (mark.text.empty())
            continue;
        const bool link = mark.kind == RtfMark::Kind::Link;
        for (size_t at = shown.find(mark.text, from); at != std::wstring::npos;
             at = shown.find(mark.text, at + 1)) {
            const auto begin = static_cast<long>(at);
            const auto end = static_cast<long>(at + mark.text.size());
            if (!HasColour(box.FormatOf(begin, end), link ? kRtfLinkColour : kRtfHeadingColour))
                continue;
            if (link)
                links_.push_back({begin, end, mark.target});
            else
                headings_.emplace(mark.target, begin);
            from = at + mark.text.size();
            break;
        }
    }
    for (const LinkRange& range : links_)
        box.MakeLink(range.begin, range.end);
}

void CHelpDlg::Follow(const std::wstring& target) {
    switch (LinkActionOf(target)) {
    case RtfLinkAction::Scroll: {
        // An entry's link to a heading elsewhere in the reference shows the whole reference.
        if (headings_.count(target.substr(1)) == 0 && !showingWhole_ && !whole_.empty())
            ShowText(whole_);
        const auto heading = headings_.find(target.substr(1));
        if (heading != headings_.end())
            Item<CRichEdit>(IDC_HELP_TEXT).ScrollToTop(heading->second);
        break;
    }
    case RtfLinkAction::Open:
        ShellExecuteW(Hwnd(), L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    case RtfLinkAction::None:
        break;
    }
}

// Escape ends the window from the text too, which takes every other key.
bool CHelpDlg::PreTranslateMessage(MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
        EndDialog(IDCANCEL);
        return true;
    }
    return false;
}

bool CHelpDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (id == IDC_HELP_WHOLE && code == BN_CLICKED) {
        ShowText(whole_);
        Item(IDC_HELP_TEXT).Focus();
        return true;
    }
    // Return in the text closes nothing; only Close and Escape end the window.
    if (id == IDOK)
        return true;
    return CDialog::OnCommand(id, code, control);
}

bool CHelpDlg::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_SIZE:
        Arrange();
        result = 0;
        return true;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {320, 200};
        result = 0;
        return true;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom != IDC_HELP_TEXT || header->code != EN_LINK)
            return false;
        const auto* link = reinterpret_cast<const ENLINK*>(lParam);
        if (link->msg != WM_LBUTTONUP)
            return false;
        for (const LinkRange& range : links_)
            if (link->chrg.cpMin < range.end && link->chrg.cpMax > range.begin) {
                // The target is copied: following it may show another text and new links.
                const std::wstring target = range.target;
                Follow(target);
                break;
            }
        result = 1;
        return true;
    }
    case WM_DESTROY:
        StorePlace();
        return false;
    default:
        return false;
    }
}

// The text fills the window above a row of the two buttons, at their sizes from the template.
void CHelpDlg::Arrange() {
    const CWindow box = Item(IDC_HELP_TEXT);
    const CWindow whole = Item(IDC_HELP_WHOLE);
    const CWindow close = Item(IDCANCEL);
    if (!box || !whole || !close)
        return;
    RECT client{}, margin{7, 7, 7, 7};
    GetClientRect(Hwnd(), &client);
    MapDialogRect(Hwnd(), &margin);
    const RECT wholeRect = whole.ScreenRect();
    const RECT closeRect = close.ScreenRect();
    const LONG m = margin.left;
    const LONG buttonHeight = wholeRect.bottom - wholeRect.top;
    const LONG buttonTop = client.bottom - m - buttonHeight;
    whole.Move({m, buttonTop, m + wholeRect.right - wholeRect.left, buttonTop + buttonHeight});
    const LONG closeWidth = closeRect.right - closeRect.left;
    close.Move(
        {client.right - m - closeWidth, buttonTop, client.right - m, buttonTop + buttonHeight});
    box.Move({m, m, m + std::max(10L, client.right - 2 * m), m + std::max(10L, buttonTop - 2 * m)});
}

// Back where it was last, moved and made smaller where needed to lie whole on the screen that
// holds the most of it.
void CHelpDlg::RestorePlace() {
    const std::wstring file = DesignerSettingsFile(L"windows.txt");
    WindowPlace place;
    if (file.empty() || !ReadWindowPlace(Files(), file, PlaceName(document_), place))
        return;
    const RECT rect{place.left, place.top, place.right, place.bottom};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& area = monitor.rcWork;
    const LONG width = std::min(rect.right - rect.left, area.right - area.left);
    const LONG height = std::min(rect.bottom - rect.top, area.bottom - area.top);
    const LONG left = std::max(area.left, std::min(rect.left, area.right - width));
    const LONG top = std::max(area.top, std::min(rect.top, area.bottom - height));
    SetWindowPos(Hwnd(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Minimised or maximised, the window keeps the place it had before.
void CHelpDlg::StorePlace() const {
    const std::wstring file = DesignerSettingsFile(L"windows.txt");
    RECT rect{};
    if (file.empty() || IsIconic(Hwnd()) || IsZoomed(Hwnd()) || !GetWindowRect(Hwnd(), &rect))
        return;
    WriteWindowPlace(Files(), file, PlaceName(document_),
                     {rect.left, rect.top, rect.right, rect.bottom});
}
