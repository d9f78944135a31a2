#include "medium/ProjectTemplates.h"

#include "archive/CArchiveWriter.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/PortableProfileStore.h"
#include "base/Text.h"
#include "medium/StagingFolder.h"
#include "medium/TemplatePictures.h"
#include "model/ObjectKinds.h"

#include <set>

namespace {

constexpr int kPageWidth = 640;
constexpr int kPageHeight = 420;
constexpr size_t kMaxTitle = 100;
// Where the logo sits on every page, so its corners match the background beneath.
constexpr int kLogoLeft = 24;
constexpr int kLogoTop = 22;
constexpr int kLogoSize = 72;
constexpr int kPictureWidth = 264;
constexpr int kPictureHeight = 172;

const TemplateColors kSingleColors{0x10213F, 0x1D5A6E, 0xF3B33D, 0xFFD682};
const TemplateColors kSubpagesColors{0x261C4A, 0x165C78, 0xEC7063, 0xFFC896};
const TemplateColors kInstallerColors{0x122840, 0x206058, 0x5EBA7D, 0xD6F0C8};

std::wstring ColorText(uint32_t rgb) {
    return L"(" + DecimalText((rgb >> 16) & 0xFF) + L"," + DecimalText((rgb >> 8) & 0xFF) + L"," +
           DecimalText(rgb & 0xFF) + L")";
}

std::wstring Font(const std::wstring& face, int height, int weight, bool italic = false) {
    return L"FONT=(" + face + L"," + DecimalText(-height) + L",0,0,0," + DecimalText(weight) +
           L"," + (italic ? L"1" : L"0") + L",0,0,0,0,0,0,0)\n";
}

std::wstring Rect(int left, int top, int right, int bottom) {
    return L"POSITION=(" + DecimalText(left) + L"," + DecimalText(top) + L"," + DecimalText(right) +
           L"," + DecimalText(bottom) + L")\n";
}

// A link's keys, each ended by the separator the menu reads between them.
std::wstring Link(std::initializer_list<std::wstring> parts) {
    std::wstring link = L"LINK=";
    for (const std::wstring& part : parts)
        link += part + L"\u00A6";
    return link + L"\n";
}

// What sets a page apart: its name, whether it is the main page, and the lines at its top.
struct PageHead {
    std::wstring name;
    bool mainPage;
    std::wstring heading;
    std::wstring subtitle;
};

// Builds a page file section by section; every object kind numbers its sections itself. Every
// page has the logo, its heading and the picture at the top, and the footer at the bottom.
class PageWriter {
public:
    PageWriter(const PageHead& head, const std::wstring& title, const TemplateColors& colors)
        : colors_(colors), mainPage_(head.mainPage) {
        text_ = L"ENCODING=UNICODE\n[APPLICATION]\nCREATOR=MIRO-KestraneMenu\nLANGUAGE=ENGLISH\n"
                L"[MENU]\nNAME=" +
                head.name + L"\nPAGETYPE=" + (mainPage_ ? L"MAINPAGE" : L"SUBPAGE") +
                L"\n[WINDOW]\nWIDTH=" + DecimalText(kPageWidth) + L"\nHEIGHT=" +
                DecimalText(kPageHeight) + L"\nTITLE=" + title + L"\nBGCOLOR=" +
                ColorText(colors.top) +
                L"\nBGIMAGE=1\nBGIMAGEFILE=%CURRENTDIR%\\RESOURCE\\background.bmp\n"
                L"ICONFILE=%CURRENTDIR%\\RESOURCE\\menu.ico\nBFRAMELESS=0\n";
        Image(kLogoLeft, kLogoTop, kLogoLeft + kLogoSize, kLogoTop + kLogoSize, L"logo.bmp", false);
        Heading(head.heading, head.subtitle);
        Image(352, 124, 352 + kPictureWidth, 124 + kPictureHeight, L"picture.bmp", true);
    }

    void Image(int left, int top, int right, int bottom, const wchar_t* file, bool frame) {
        text_ += Section(ObjectKind::Image, images_) + Rect(left, top, right, bottom) +
                 L"IMAGEFILE=%CURRENTDIR%\\RESOURCE\\" + file + L"\n";
        if (frame)
            text_ += L"BFRAME=1\nFRCOLOR=" + ColorText(colors_.light) + L"\n";
    }
    // The page's heading and the line beneath it, beside the logo.
    void Heading(const std::wstring& heading, const std::wstring& subtitle) {
        Text(112, 28, 616, 70, heading, 0xFFFFFF, Font(L"Times New Roman", 34, 700));
        Text(114, 70, 616, 94, subtitle, colors_.light, Font(L"Arial", 16, 400, true));
    }
    void Text(int left, int top, int right, int bottom, const std::wstring& text, uint32_t color,
              const std::wstring& font) {
        text_ += Section(ObjectKind::Static, texts_) + Rect(left, top, right, bottom) + L"TEXT=" +
                 text + L"\nTEXTCOLOR=" + ColorText(color) + L"\n" + font;
    }
    void SmallText(int left, int top, int right, int bottom, const std::wstring& text,
                   uint32_t color) {
        Text(left, top, right, bottom, text, color, Font(L"Arial", 13, 400));
    }
    // A light panel with a coloured bar that holds buttons.
    void Panel(int left, int top, int right, int bottom, const std::wstring& caption) {
        text_ += Section(ObjectKind::GroupBox, groups_) + L"OBJECT=GROUPBOX\nTEXT=" + caption +
                 L"\n" + Rect(left, top, right, bottom) +
                 L"BARHEIGHT=24\nBARSTYLE=GRADIENT\nBARCOLOR=" + ColorText(colors_.bottom) +
                 L"\nFRCOLOR=" + ColorText(colors_.bottom) +
                 L"\nTEXTCOLOR=(255,255,255)\nBKTRANSPARENT=0\nBKCOLOR=(240,244,248)\n" +
                 Font(L"Arial", 14, 700);
    }
    void Button(int left, int top, int right, int bottom, const std::wstring& link,
                bool accent = true) {
        text_ += Section(ObjectKind::Button, buttons_) + L"TYPE=COLORGRADIENT\n" +
                 Rect(left, top, right, bottom) + L"TEXTCOLOR=" +
                 (accent ? ColorText(colors_.top) : L"(255,255,255)") + L"\nBKCOLOR=" +
                 ColorText(accent ? colors_.accent : colors_.bottom) +
                 L"\nFRAMETYPE=FRAMECOLOR\nFRCOLOR=" + ColorText(colors_.light) + L"\n" +
                 Font(L"Arial", 14, 700) + link;
    }
    void Raw(const std::wstring& text) { text_ += text; }
    // The footer line and the button at the lower right (Close on the main page, Back on others).
    void Footer() {
        Text(24, 378, 460, 398, L"Press Escape to close the menu.", 0xC8D2DC,
             Font(L"Arial", 12, 400));
        Button(496, 372, 616, 402, mainPage_ ? CloseLink() : BackLink(), false);
    }

    // The page file as the menu reads it: UTF-16 LE with byte-order mark and CR LF line ends.
    void StoreAs(const std::wstring& name, std::vector<TemplateFile>& files) const {
        std::wstring crlf;
        for (wchar_t c : text_) {
            if (c == L'\n')
                crlf += L'\r';
            crlf += c;
        }
        files.push_back({name, EncodeUtf16LeWithBom(crlf)});
    }

private:
    static std::wstring Section(ObjectKind kind, int& counter) {
        return L"[" + SectionName(KindRow(kind), counter++) + L"]\n";
    }

    static std::wstring CloseLink() {
        return Link({L"LINKTEXT=Close", L"FUNC=EXIT", L"TOOLTIP=Closes the menu, as Escape does."});
    }
    static std::wstring BackLink() {
        return Link({L"LINKTEXT=Back", L"FUNC=SUBMENU", L"DOC_FILE=START.MENU",
                     L"TOOLTIP=Back to the start page"});
    }

    TemplateColors colors_;
    bool mainPage_;
    std::wstring text_;
    int images_ = 0;
    int texts_ = 0;
    int groups_ = 0;
    int buttons_ = 0;
};

// A button that opens a document of the medium (a path below the menu's folder).
std::wstring OpenDocumentLink(const std::wstring& text, const std::wstring& document,
                              const std::wstring& tooltip) {
    return Link({L"LINKTEXT=" + text, L"FUNC=OPENDOC", L"DOC_FILE=%CURRENTDIR%\\" + document,
                 L"ERROR_FILE=%INTERN%", L"TOOLTIP=" + tooltip});
}

// A button that unpacks an archive of the medium and then opens its read-me.
std::wstring UnpackLink(const std::wstring& text, const std::wstring& archive,
                        const std::wstring& tooltip) {
    return Link({L"LINKTEXT=" + text, L"FUNC=UNPACK", L"DOC_FILE=%CURRENTDIR%\\" + archive,
                 L"PARAM_FILE=<%CURRENTDIR%\\" + archive + L"?Readme.txt>", L"ERROR_FILE=%INTERN%",
                 L"TOOLTIP=" + tooltip});
}

std::vector<uint8_t> Ascii(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        if (c == L'\n')
            bytes += '\r';
        bytes += static_cast<char>(c);
    }
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> Rtf(const std::wstring& heading, const std::wstring& body) {
    return Ascii(L"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
                 L"\\f0\\fs28\\b " +
                 heading + L"\\b0\\par\n\\fs20\\par\n" + body + L"\\par\n}\n");
}

std::vector<uint8_t> Readme(const std::wstring& title) {
    return Ascii(L"Read me\n=======\n\n"
                 L"Thank you for choosing this medium. Replace this text with what your\n"
                 L"users should know first: what is on the medium, what it needs, and whom\n"
                 L"to ask.\n\n"
                 L"The menu \"" +
                 title + L"\" shows this file through its \"Read me\" button.\n");
}

void AddPictures(const TemplateColors& colors, std::vector<TemplateFile>& files) {
    files.push_back({L"RESOURCE\\background.bmp", BackgroundBmp(colors, kPageWidth, kPageHeight)});
    files.push_back({L"RESOURCE\\logo.bmp",
                     LogoBmp(colors, kPageWidth, kPageHeight, kLogoLeft, kLogoTop, kLogoSize)});
    files.push_back(
        {L"RESOURCE\\picture.bmp", IllustrationBmp(colors, kPictureWidth, kPictureHeight)});
    files.push_back({L"RESOURCE\\menu.ico", IconFile32(colors)});
}

// A small archive that an UNPACK button unpacks into a folder the user chooses.
std::vector<uint8_t> SampleArchive(const std::wstring& what) {
    CArchiveWriter writer;
    writer.AddEntry(L"Readme.txt", Ascii(L"These files were unpacked from " + what +
                                         L".\nPut your own files into the archive with\n\n"
                                         L"    menupack create FOLDER " +
                                         what + L"\n"));
    writer.AddEntry(L"Files\\Example.txt", Ascii(L"An example file.\n"));
    return writer.Write();
}

void SingleTemplate(const std::wstring& title, std::vector<TemplateFile>& files) {
    const TemplateColors& colors = kSingleColors;
    PageWriter page({L"Start", true, title, L"Everything on this medium, one click away."}, title,
                    colors);
    page.Panel(24, 124, 328, 350, L"Start here");
    page.SmallText(40, 156, 312, 196, L"Welcome! Choose what you would like to do.", colors.top);
    page.Button(44, 200, 308, 232,
                OpenDocumentLink(L"Read me first", L"Docs\\Readme.txt", L"Opens Docs\\Readme.txt"));
    page.Button(44, 244, 308, 276,
                Link({L"LINKTEXT=Write to us", L"FUNC=EMAIL", L"DOC_FILE=info@example.com",
                      L"PARAM_FILE=A question|Hello,<BR><BR>", L"TOOLTIP=Writes an e-mail"}));
    page.Button(44, 288, 308, 320,
                Link({L"LINKTEXT=About this menu", L"FUNC=MESSAGEBOX",
                      L"PARAM_FILE=This menu was made from a template.<BR>Edit "
                      L"RESOURCE\\START.MENU to make it your own.",
                      L"TOOLTIP=Shows a message"}));
    page.SmallText(352, 304, 616, 350,
                   L"Make this menu your own: edit<BR>RESOURCE\\START.MENU, then check it<BR>"
                   L"with menucheck.",
                   0xFFFFFF);
    page.Footer();
    page.StoreAs(L"RESOURCE\\START.MENU", files);
    AddPictures(colors, files);
    files.push_back({L"Docs\\Readme.txt", Readme(title)});
}

void SubpagesTemplate(const std::wstring& title, std::vector<TemplateFile>& files) {
    const TemplateColors& colors = kSubpagesColors;
    PageWriter main({L"Start", true, title, L"Documents and software, each on a page of its own."},
                    title, colors);
    // A panel for each sub page: what is there, and the button that leads to it.
    const auto subPage = [&main, &colors](int top, const wchar_t* caption, const wchar_t* line,
                                          const std::wstring& link) {
        main.Panel(24, top, 328, top + 106, caption);
        main.SmallText(40, top + 30, 312, top + 50, line, colors.top);
        main.Button(44, top + 60, 308, top + 92, link);
    };
    subPage(124, L"Documents", L"Manuals and notes to read.",
            Link({L"LINKTEXT=Documents", L"FUNC=SUBMENU", L"DOC_FILE=DOCS.MENU",
                  L"TOOLTIP=The documents page"}));
    subPage(244, L"Software", L"Programs and files to take along.",
            Link({L"LINKTEXT=Software", L"FUNC=SUBMENU", L"DOC_FILE=SOFTWARE.MENU",
                  L"TOOLTIP=The software page"}));
    main.SmallText(352, 304, 616, 350, L"Each sub page has a Back button<BR>that leads here again.",
                   0xFFFFFF);
    main.Footer();
    main.StoreAs(L"RESOURCE\\START.MENU", files);

    PageWriter docs({L"Documents", false, L"Documents",
                     L"Open a document with the program Windows has for it."},
                    title, colors);
    docs.Panel(24, 124, 328, 350, L"Read");
    docs.Button(44, 164, 308, 196,
                OpenDocumentLink(L"Read me", L"Docs\\Readme.txt", L"Opens Docs\\Readme.txt"));
    docs.Button(44, 212, 308, 244,
                OpenDocumentLink(L"User guide", L"Docs\\Guide.rtf", L"Opens Docs\\Guide.rtf"));
    docs.SmallText(40, 262, 312, 340,
                   L"Put your documents into the Docs folder<BR>and link a button to each.",
                   colors.top);
    docs.Footer();
    docs.StoreAs(L"RESOURCE\\DOCS.MENU", files);

    PageWriter software(
        {L"Software", false, L"Software", L"Start a program, or unpack files to your computer."},
        title, colors);
    software.Panel(24, 124, 328, 350, L"Programs");
    software.Button(44, 164, 308, 196,
                    Link({L"LINKTEXT=Start Notepad", L"FUNC=STARTEXE", L"EXE_FILE=notepad.exe",
                          L"PARAM_FILE=<%CURRENTDIR%\\Docs\\Readme.txt>", L"ERROR_FILE=%INTERN%",
                          L"TOOLTIP=Starts Notepad with the read-me file"}));
    software.Button(
        44, 212, 308, 244,
        UnpackLink(L"Unpack the samples", L"Software\\Samples.miroar",
                   L"Unpacks the samples into a folder you choose and opens their read-me"));
    software.SmallText(40, 262, 312, 340,
                       L"A button can start any program on the<BR>medium or on the computer.",
                       colors.top);
    software.Footer();
    software.StoreAs(L"RESOURCE\\SOFTWARE.MENU", files);

    AddPictures(colors, files);
    files.push_back({L"Docs\\Readme.txt", Readme(title)});
    files.push_back({L"Docs\\Guide.rtf",
                     Rtf(L"User guide", L"Write your guide here. WordPad and Word open it.")});
    files.push_back({L"Software\\Samples.miroar", SampleArchive(L"Samples.miroar")});
}

void InstallerTemplate(const std::wstring& title, std::vector<TemplateFile>& files) {
    const TemplateColors& colors = kInstallerColors;
    PageWriter page({L"Setup", true, title, L"Setup: three steps to install the product."}, title,
                    colors);
    page.Panel(24, 124, 328, 350, L"Setup");
    page.Button(
        44, 160, 308, 192,
        OpenDocumentLink(L"1  Read me", L"Docs\\Readme.txt", L"What to know before installing"));
    page.Button(44, 206, 308, 238,
                UnpackLink(L"2  Install", L"Setup\\Product.miroar",
                           L"Installs the product into a folder you choose"));
    page.Button(44, 252, 308, 284,
                OpenDocumentLink(L"3  Licence agreement", L"RESOURCE\\license.rtf",
                                 L"The agreement accepted at the start"));
    page.SmallText(40, 298, 312, 342, L"The agreement is shown each time the<BR>menu starts.",
                   colors.top);
    page.SmallText(352, 304, 616, 350,
                   L"Put the product's files into Setup\\Product.miroar<BR>with menupack create.",
                   0xFFFFFF);
    page.Footer();
    page.Raw(L"[ACCESS]\nLICENSE_EN=1\nLICENSEFILE=%CURRENTDIR%\\RESOURCE\\license.rtf\n");
    page.StoreAs(L"RESOURCE\\START.MENU", files);
    AddPictures(colors, files);
    files.push_back(
        {L"RESOURCE\\license.rtf",
         Rtf(L"Licence agreement",
             L"Replace this text with the licence of your product.\\par\n\\par\n"
             L"By choosing Accept you agree to these terms. Without them the menu closes.")});
    files.push_back({L"Docs\\Readme.txt", Readme(title)});
    files.push_back({L"Setup\\Product.miroar", SampleArchive(L"Product.miroar")});
}

std::wstring CleanTitle(const std::wstring& title) {
    std::wstring clean;
    for (wchar_t c : title.substr(0, kMaxTitle))
        clean += (c < 0x20 || c == 0x7F || c == L'\u00B6' || c == L'\u00A6') ? L' ' : c;
    // Blanks at the ends are read away from a page file but kept from MENU.DAT.
    return Trim(clean);
}

} // namespace

const std::vector<ProjectTemplateInfo>& ProjectTemplates() {
    static const std::vector<ProjectTemplateInfo> kTemplates = {
        {L"single", L"one page with a picture and buttons for a document, an e-mail and a message"},
        {L"subpages", L"a main page that leads to two sub pages: documents and software"},
        {L"installer", L"a setup menu: an agreement at the start, then read me, install, licence"},
    };
    return kTemplates;
}

bool TemplateFiles(const std::wstring& templateName, const std::wstring& title,
                   std::vector<TemplateFile>& files) {
    files.clear();
    std::wstring clean = CleanTitle(title);
    if (clean.empty())
        clean = L"My Menu";
    const std::wstring name = ToLower(templateName);
    if (name == L"single")
        SingleTemplate(clean, files);
    else if (name == L"subpages")
        SubpagesTemplate(clean, files);
    else if (name == L"installer")
        InstallerTemplate(clean, files);
    else
        return false;
    return true;
}

namespace {

// What in folder stands where the template would write, with its name; kCreated when nothing.
TemplateOutcome InTheWay(const std::wstring& folder, const std::vector<TemplateFile>& files,
                         std::wstring& name) {
    if (!Files().IsFolder(folder))
        return TemplateOutcome::kCreated;
    for (const wchar_t* project :
         {L"RESOURCE\\START.MENU", L"RESOURCE\\MENU.DAT", L"START.MENU", L"MENU.DAT"}) {
        name = project;
        if (Files().Exists(JoinPath(folder, project)))
            return TemplateOutcome::kHoldsProject;
    }
    std::set<std::wstring> tops;
    for (const auto& file : files)
        tops.insert(file.name.substr(0, file.name.find(L'\\')));
    for (const auto& top : tops) {
        name = top;
        if (Files().KindOf(JoinPath(folder, top)) != PathKind::kNone)
            return TemplateOutcome::kHoldsName;
    }
    name.clear();
    return TemplateOutcome::kCreated;
}

} // namespace

CreateProjectResult CreateProjectFromTemplate(const std::wstring& folder,
                                              const std::wstring& templateName,
                                              const std::wstring& title) {
    CreateProjectResult result;
    result.folder = folder;
    result.templateName = templateName;
    std::vector<TemplateFile> files;
    if (!TemplateFiles(templateName, title, files)) {
        result.outcome = TemplateOutcome::kUnknownTemplate;
        return result;
    }
    if (!ValueReadsAlike(CleanTitle(title))) {
        result.outcome = TemplateOutcome::kTitleInQuotes;
        return result;
    }
    result.outcome = InTheWay(folder, files, result.name);
    if (!result.Created())
        return result;
    StagingFolder staging;
    result.staging = staging.Begin(folder);
    for (size_t i = 0; i < files.size() && result.staging.Done(); ++i) {
        if (!staging.WriteFile(files[i].name, files[i].bytes)) {
            result.outcome = TemplateOutcome::kCannotWrite;
            result.name = files[i].name;
            result.path = staging.PathOf(files[i].name);
            return result;
        }
    }
    if (result.staging.Done())
        result.staging = staging.Commit();
    if (!result.staging.Done()) {
        result.outcome = TemplateOutcome::kStagingFailed;
        return result;
    }
    for (const auto& file : files)
        result.written.push_back(JoinPath(folder, file.name));
    return result;
}
