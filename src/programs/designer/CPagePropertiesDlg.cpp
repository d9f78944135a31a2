#include "programs/designer/CPagePropertiesDlg.h"

#include "model/SectionRecord.h"
#include "programs/designer/ProjectFileChooser.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/resource.h"
#include "win/CDataExchange.h"
#include "win/CEdit.h"
#include "win/Resources.h"

#include <utility>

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

// The texts and switches as the controls show them.
const std::pair<int, std::wstring PageProperties::*> kTextFields[] = {
    {IDC_PAGE_TITLE, &PageProperties::title},
    {IDC_PAGE_BGIMAGEFILE, &PageProperties::bgImageFile},
    {IDC_PAGE_ICONFILE, &PageProperties::iconFile},
    {IDC_PAGE_BGSOUNDFILE, &PageProperties::bgSoundFile},
    {IDC_PAGE_SPLASHFILE, &PageProperties::splashFile}};
const std::pair<int, bool PageProperties::*> kChecks[] = {
    {IDC_PAGE_BGIMAGE, &PageProperties::useBgImage},
    {IDC_PAGE_FRAMELESS, &PageProperties::frameless},
    {IDC_PAGE_BGSOUND, &PageProperties::bgSoundOn},
    {IDC_PAGE_BGSOUNDREPEAT, &PageProperties::bgSoundRepeat},
    {IDC_PAGE_COVER, &PageProperties::coverOn},
    {IDC_PAGE_SPLASH, &PageProperties::splashOn},
    {IDC_PAGE_SPLASH_AUTOCLOSE, &PageProperties::splashAutoClose}};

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

// A browse button fills a file field; its label names the file in the picker's title.
struct BrowseButton {
    int button;
    int edit;
    FileKind kind;
};

constexpr BrowseButton kBrowseButtons[] = {
    {IDC_PAGE_BGIMAGE_BROWSE, IDC_PAGE_BGIMAGEFILE, FileKind::Picture},
    {IDC_PAGE_ICON_BROWSE, IDC_PAGE_ICONFILE, FileKind::Icon},
    {IDC_PAGE_BGSOUND_BROWSE, IDC_PAGE_BGSOUNDFILE, FileKind::Sound},
    {IDC_PAGE_SPLASH_BROWSE, IDC_PAGE_SPLASHFILE, FileKind::Picture}};

} // namespace

CPagePropertiesDlg::CPagePropertiesDlg(const PageProperties& current, std::wstring projectFolder,
                                       bool mainPage)
    : CDialog(IDD_PAGE_PROPERTIES, kTexts), current_(current), result_(current),
      projectFolder_(std::move(projectFolder)), mainPage_(mainPage) {}

bool CPagePropertiesDlg::Exchange(const CDataExchange& dx, PageProperties& p) {
    if (!dx.Number(IDC_PAGE_WIDTH, p.width, 1, kLargestSide) ||
        !dx.Number(IDC_PAGE_HEIGHT, p.height, 1, kLargestSide))
        return Refuse(IDS_PAGE_BAD_SIZE, IDC_PAGE_WIDTH);
    for (const auto& [id, text] : kTextFields)
        dx.Text(id, p.*text);
    if (!dx.Number(IDC_PAGE_SPLASH_DURATION, p.splashDuration, 1, kLongestSplash))
        return Refuse(IDS_PAGE_BAD_DURATION, IDC_PAGE_SPLASH_DURATION);
    for (const auto& [id, on] : kChecks)
        dx.Check(id, p.*on);
    // The colours are chosen with their own dialog: the swatches show them.
    if (dx.FromControls()) {
        p.bgColor = bgColor_;
        p.coverColor = coverColor_;
        return true;
    }
    bgColor_ = p.bgColor;
    coverColor_ = p.coverColor;
    ShowColour(IDC_PAGE_BGCOLOR, IDC_PAGE_BGCOLOR_SWATCH, bgColor_, bgBrush_);
    ShowColour(IDC_PAGE_COVERCOLOR, IDC_PAGE_COVERCOLOR_SWATCH, coverColor_, coverBrush_);
    return true;
}

bool CPagePropertiesDlg::Refuse(UINT textId, int fieldId) {
    ShowMessage(Hwnd(), LoadResourceString(textId), MB_OK | MB_ICONEXCLAMATION);
    Item(fieldId).Focus();
    return false;
}

BOOL CPagePropertiesDlg::OnInitDialog() {
    PageProperties shown = current_;
    Exchange(CDataExchange::IntoControls(Hwnd()), shown);

    const PageProperties d = DefaultPageProperties();
    Item(IDC_PAGE_DEFAULTS)
        .SetText(FormatNumbers(
            IDS_PAGE_DEFAULTS,
            {d.width, d.height, static_cast<int>(RedOf(d.bgColor)),
             static_cast<int>(GreenOf(d.bgColor)), static_cast<int>(BlueOf(d.bgColor)),
             static_cast<int>(RedOf(d.coverColor)), static_cast<int>(GreenOf(d.coverColor)),
             static_cast<int>(BlueOf(d.coverColor)), d.splashDuration}));
    if (!mainPage_) {
        for (const int id : kMainPageOnly)
            Item(id).Enable(false);
        Item(IDC_PAGE_MAIN_ONLY).Show();
    }
    return TRUE;
}

bool CPagePropertiesDlg::OnCommand(UINT id, UINT code, HWND control) {
    if (code != BN_CLICKED)
        return CDialog::OnCommand(id, code, control);
    for (const BrowseButton& browse : kBrowseButtons)
        if (static_cast<int>(id) == browse.button) {
            Browse(browse.edit, browse.kind);
            return true;
        }
    switch (id) {
    case IDC_PAGE_BGCOLOR_CHOOSE:
        ChooseColourFor(bgColor_, IDC_PAGE_BGCOLOR, IDC_PAGE_BGCOLOR_SWATCH, bgBrush_);
        return true;
    case IDC_PAGE_COVERCOLOR_CHOOSE:
        ChooseColourFor(coverColor_, IDC_PAGE_COVERCOLOR, IDC_PAGE_COVERCOLOR_SWATCH, coverBrush_);
        return true;
    default:
        return CDialog::OnCommand(id, code, control);
    }
}

void CPagePropertiesDlg::OnOK() {
    PageProperties p = current_;
    if (!Exchange(CDataExchange::OutOfControls(Hwnd()), p))
        return;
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
    Item<CEdit>(editId).SetText(ColorValue(colour));
    brush.Reset(CreateSolidBrush(colour));
    Item(swatchId).Invalidate();
}

void CPagePropertiesDlg::ChooseColourFor(Color& colour, int editId, int swatchId,
                                         UniqueBrush& brush) {
    COLORREF chosen = colour;
    if (!ChooseColour(Hwnd(), chosen))
        return;
    colour = chosen;
    ShowColour(editId, swatchId, colour, brush);
}

void CPagePropertiesDlg::Browse(int editId, FileKind kind) {
    std::wstring file;
    if (ChooseProjectFile(Hwnd(), projectFolder_, kind, file))
        Item<CEdit>(editId).SetText(file);
}
