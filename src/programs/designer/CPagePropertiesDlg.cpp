#include "programs/designer/CPagePropertiesDlg.h"

#include "model/SectionRecord.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "ui/DialogText.h"
#include "win/Resources.h"

#include <cwchar>

namespace {

constexpr int kLargestSide = 4096;
constexpr int kLongestSplash = 999;

// The page keys that only the main page gives the menu.
constexpr int kMainPageOnly[] = {IDC_PAGE_WIDTH,          IDC_PAGE_HEIGHT,
                                 IDC_PAGE_TITLE,          IDC_PAGE_FRAMELESS,
                                 IDC_PAGE_ICONFILE,       IDC_PAGE_ICON_BROWSE,
                                 IDC_PAGE_COVER,          IDC_PAGE_COVERCOLOR_CHOOSE,
                                 IDC_PAGE_SPLASH,         IDC_PAGE_SPLASHFILE,
                                 IDC_PAGE_SPLASH_BROWSE,  IDC_PAGE_SPLASH_AUTOCLOSE,
                                 IDC_PAGE_SPLASH_DURATION};

// A label without its access key and colon: the open dialog's title.
std::wstring LabelText(HWND dialog, int id) {
    std::wstring text;
    for (const wchar_t c : GetItemText(dialog, id))
        if (c != L'&' && c != L':')
            text += c;
    return text;
}

const DialogTexts::Entry kTexts[] = {
    {DialogTexts::kCaption, IDS_PAGE_PROPERTIES_CAPTION},
    {IDC_PAGE_WINDOW_GROUP, IDS_PAGE_WINDOW_GROUP},
    {IDC_PAGE_WIDTH_LABEL, IDS_PAGE_WIDTH_LABEL},
    {IDC_PAGE_HEIGHT_LABEL, IDS_PAGE_HEIGHT_LABEL},
    {IDC_PAGE_PIXELS_LABEL, IDS_PAGE_PIXELS_LABEL},
    {IDC_PAGE_TITLE_LABEL, IDS_PAGE_TITLE_LABEL},
    {IDC_PAGE_BGCOLOR_LABEL, IDS_PAGE_BGCOLOR_LABEL},
    {IDC_PAGE_BGCOLOR_CHOOSE, IDS_PAGE_BGCOLOR_CHOOSE},
    {IDC_PAGE_BGIMAGE, IDS_PAGE_BGIMAGE},
    {IDC_PAGE_BGIMAGE_BROWSE, IDS_BROWSE},
    {IDC_PAGE_BGIMAGE_NOTE, IDS_PAGE_BGIMAGE_NOTE},
    {IDC_PAGE_FRAMELESS, IDS_PAGE_FRAMELESS},
    {IDC_PAGE_ICON_LABEL, IDS_PAGE_ICON_LABEL},
    {IDC_PAGE_ICON_BROWSE, IDS_BROWSE},
    {IDC_PAGE_BGSOUND, IDS_PAGE_BGSOUND},
    {IDC_PAGE_BGSOUND_BROWSE, IDS_BROWSE},
    {IDC_PAGE_BGSOUNDREPEAT, IDS_PAGE_BGSOUNDREPEAT},
    {IDC_PAGE_COVER_GROUP, IDS_PAGE_COVER_GROUP},
    {IDC_PAGE_COVER, IDS_PAGE_COVER},
    {IDC_PAGE_COVERCOLOR_CHOOSE, IDS_PAGE_COVERCOLOR_CHOOSE},
    {IDC_PAGE_SPLASH_GROUP, IDS_PAGE_SPLASH_GROUP},
    {IDC_PAGE_SPLASH, IDS_PAGE_SPLASH},
    {IDC_PAGE_SPLASH_BROWSE, IDS_BROWSE},
    {IDC_PAGE_SPLASH_AUTOCLOSE, IDS_PAGE_SPLASH_AUTOCLOSE},
    {IDC_PAGE_SPLASH_DURATION_LABEL, IDS_PAGE_SPLASH_DURATION_LABEL},
    {IDC_PAGE_SPLASH_SECONDS, IDS_PAGE_SPLASH_SECONDS},
    {IDC_PAGE_MAIN_ONLY, IDS_PAGE_MAIN_ONLY},
    {IDCANCEL, IDS_CANCEL}};

} // namespace

CPagePropertiesDlg::CPagePropertiesDlg(const PageProperties& current, std::wstring projectFolder,
                                       bool mainPage)
    : CDialog(IDD_PAGE_PROPERTIES, kTexts), current_(current), result_(current),
      projectFolder_(std::move(projectFolder)), mainPage_(mainPage) {}

BOOL CPagePropertiesDlg::OnInitDialog() {
    const HWND dialog = Hwnd();
    const PageProperties& p = current_;
    SetItemText(dialog, IDC_PAGE_WIDTH, std::to_wstring(p.width));
    SetItemText(dialog, IDC_PAGE_HEIGHT, std::to_wstring(p.height));
    SetItemText(dialog, IDC_PAGE_TITLE, p.title);
    SetItemText(dialog, IDC_PAGE_BGIMAGEFILE, p.bgImageFile);
    SetItemText(dialog, IDC_PAGE_ICONFILE, p.iconFile);
    SetItemText(dialog, IDC_PAGE_BGSOUNDFILE, p.bgSoundFile);
    SetItemText(dialog, IDC_PAGE_SPLASHFILE, p.splashFile);
    SetItemText(dialog, IDC_PAGE_SPLASH_DURATION, std::to_wstring(p.splashDuration));
    const std::pair<int, bool> checks[] = {{IDC_PAGE_BGIMAGE, p.useBgImage},
                                           {IDC_PAGE_FRAMELESS, p.frameless},
                                           {IDC_PAGE_BGSOUND, p.bgSoundOn},
                                           {IDC_PAGE_BGSOUNDREPEAT, p.bgSoundRepeat},
                                           {IDC_PAGE_COVER, p.coverOn},
                                           {IDC_PAGE_SPLASH, p.splashOn},
                                           {IDC_PAGE_SPLASH_AUTOCLOSE, p.splashAutoClose}};
    for (const auto& [id, on] : checks)
        CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
    bgColor_ = p.bgColor;
    coverColor_ = p.coverColor;
    ShowColour(IDC_PAGE_BGCOLOR, IDC_PAGE_BGCOLOR_SWATCH, bgColor_, bgBrush_);
    ShowColour(IDC_PAGE_COVERCOLOR, IDC_PAGE_COVERCOLOR_SWATCH, coverColor_, coverBrush_);

    const PageProperties d = DefaultPageProperties();
    SetItemText(dialog, IDC_PAGE_DEFAULTS,
                FormatNumbers(
                    IDS_PAGE_DEFAULTS,
                    {d.width, d.height, static_cast<int>(RedOf(d.bgColor)),
                     static_cast<int>(GreenOf(d.bgColor)), static_cast<int>(BlueOf(d.bgColor)),
                     static_cast<int>(RedOf(d.coverColor)), static_cast<int>(GreenOf(d.coverColor)),
                     static_cast<int>(BlueOf(d.coverColor)), d.splashDuration}));
    if (!mainPage_) {
        for (const int id : kMainPageOnly)
            EnableWindow(GetDlgItem(dialog, id), FALSE);
        ShowWindow(GetDlgItem(dialog, IDC_PAGE_MAIN_ONLY), SW_SHOW);
    }
    return TRUE;
}

bool CPagePropertiesDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code != BN_CLICKED)
        return CDialog::OnCommand(id, code, control);
    switch (id) {
    case IDC_PAGE_BGCOLOR_CHOOSE:
        ChooseColourFor(bgColor_, IDC_PAGE_BGCOLOR, IDC_PAGE_BGCOLOR_SWATCH, bgBrush_);
        return true;
    case IDC_PAGE_COVERCOLOR_CHOOSE:
        ChooseColourFor(coverColor_, IDC_PAGE_COVERCOLOR, IDC_PAGE_COVERCOLOR_SWATCH, coverBrush_);
        return true;
    case IDC_PAGE_BGIMAGE_BROWSE:
        Browse(IDC_PAGE_BGIMAGEFILE, IDC_PAGE_BGIMAGE, IDS_FILTER_PICTURES);
        return true;
    case IDC_PAGE_ICON_BROWSE:
        Browse(IDC_PAGE_ICONFILE, IDC_PAGE_ICON_LABEL, IDS_FILTER_ICONS);
        return true;
    case IDC_PAGE_BGSOUND_BROWSE:
        Browse(IDC_PAGE_BGSOUNDFILE, IDC_PAGE_BGSOUND, IDS_FILTER_SOUNDS);
        return true;
    case IDC_PAGE_SPLASH_BROWSE:
        Browse(IDC_PAGE_SPLASHFILE, IDC_PAGE_SPLASH, IDS_FILTER_PICTURES);
        return true;
    default:
        return CDialog::OnCommand(id, code, control);
    }
}

bool CPagePropertiesDlg::Checked(int id) const {
    return IsDlgButtonChecked(Hwnd(), id) == BST_CHECKED;
}

bool CPagePropertiesDlg::ReadNumber(int id, int current, int low, int high, int& value) const {
    const std::wstring text = GetItemText(Hwnd(), id);
    if (text == std::to_wstring(current)) {
        value = current;
        return true;
    }
    wchar_t* end = nullptr;
    const long number = std::wcstol(text.c_str(), &end, 10);
    while (end && (*end == L' ' || *end == L'\t'))
        ++end;
    if (text.empty() || !end || *end != L'\0' || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

void CPagePropertiesDlg::OnOK() {
    const HWND dialog = Hwnd();
    PageProperties p = current_;
    if (!ReadNumber(IDC_PAGE_WIDTH, current_.width, 1, kLargestSide, p.width) ||
        !ReadNumber(IDC_PAGE_HEIGHT, current_.height, 1, kLargestSide, p.height)) {
        ShowMessage(dialog, LoadResourceString(IDS_PAGE_BAD_SIZE), MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, IDC_PAGE_WIDTH));
        return;
    }
    if (!ReadNumber(IDC_PAGE_SPLASH_DURATION, current_.splashDuration, 1, kLongestSplash,
                    p.splashDuration)) {
        ShowMessage(dialog, LoadResourceString(IDS_PAGE_BAD_DURATION), MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, IDC_PAGE_SPLASH_DURATION));
        return;
    }
    p.title = GetItemText(dialog, IDC_PAGE_TITLE);
    p.bgColor = bgColor_;
    p.useBgImage = Checked(IDC_PAGE_BGIMAGE);
    p.bgImageFile = GetItemText(dialog, IDC_PAGE_BGIMAGEFILE);
    p.frameless = Checked(IDC_PAGE_FRAMELESS);
    p.iconFile = GetItemText(dialog, IDC_PAGE_ICONFILE);
    p.bgSoundOn = Checked(IDC_PAGE_BGSOUND);
    p.bgSoundFile = GetItemText(dialog, IDC_PAGE_BGSOUNDFILE);
    p.bgSoundRepeat = Checked(IDC_PAGE_BGSOUNDREPEAT);
    p.coverOn = Checked(IDC_PAGE_COVER);
    p.coverColor = coverColor_;
    p.splashOn = Checked(IDC_PAGE_SPLASH);
    p.splashFile = GetItemText(dialog, IDC_PAGE_SPLASHFILE);
    p.splashAutoClose = Checked(IDC_PAGE_SPLASH_AUTOCLOSE);
    result_ = p;
    CDialog::OnOK();
}

bool CPagePropertiesDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_CTLCOLORSTATIC)
        return false;
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
    const HBRUSH brush = id == IDC_PAGE_BGCOLOR_SWATCH      ? bgBrush_.Get()
                         : id == IDC_PAGE_COVERCOLOR_SWATCH ? coverBrush_.Get()
                                                            : nullptr;
    if (!brush)
        return false;
    SetBkColor(reinterpret_cast<HDC>(wParam),
               id == IDC_PAGE_BGCOLOR_SWATCH ? bgColor_ : coverColor_);
    result = reinterpret_cast<LRESULT>(brush);
    return true;
}

void CPagePropertiesDlg::ShowColour(int editId, int swatchId, Color colour, UniqueBrush& brush) {
    SetItemText(Hwnd(), editId, ColorValue(colour));
    brush.Reset(CreateSolidBrush(colour));
    InvalidateRect(GetDlgItem(Hwnd(), swatchId), nullptr, TRUE);
}

void CPagePropertiesDlg::ChooseColourFor(Color& colour, int editId, int swatchId,
                                         UniqueBrush& brush) {
    COLORREF chosen = colour;
    if (!ChooseColour(Hwnd(), chosen))
        return;
    colour = chosen;
    ShowColour(editId, swatchId, colour, brush);
}

void CPagePropertiesDlg::Browse(int editId, int labelId, UINT filterId) {
    std::wstring file;
    if (ChooseProjectFile(Hwnd(), projectFolder_, LabelText(Hwnd(), labelId),
                          LoadResourceString(filterId), file))
        SetItemText(Hwnd(), editId, file);
}
