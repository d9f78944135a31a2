// menupreview PROJECT OUTDIR [--hover N | --pressed N]
// Draws every page of a menu project as Menu.exe shows it into OUTDIR: the main page as
// "<NAME>.png", each sub page as "<file stem>.png". Exit code 0 when every page was written, 1 for
// a wrong command line or a file that cannot be written, 2 when the project cannot be read.
#include "base/PathUtil.h"
#include "base/Text.h"
#include "model/ObjectKinds.h"
#include "programs/menupreview/CPagePreviewer.h"
#include "programs/menupreview/CPreviewProject.h"
#include "win/FullPath.h"
#include "win/PngWriter.h"
#include "win/WinPlatform.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <deque>
#include <set>
#include <string>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitUnreadable = 2;

std::wstring Usage() {
    const ObjectKindRow& button = KindRow(ObjectKind::Button);
    return L"usage: menupreview PROJECT OUTDIR [--hover N | --pressed N]\n"
           L"  PROJECT  the folder Menu.exe runs from, a START.MENU or MENU.DAT, "
           L"or a program with the\n"
           L"           project built in\n"
           L"  OUTDIR   receives one PNG per page: <main page NAME>.png and <sub page file>.png\n"
           L"  --hover N    draws the button of section " +
           std::wstring(button.prefix) + L"N (N as in " + SectionName(button, 3) +
           L": 3) under the mouse\n"
           L"  --pressed N  draws it pressed\n";
}

struct Options {
    std::wstring project;
    std::wstring outFolder;
    PointerState pointer;
};

void Print(FILE* stream, const std::wstring& text) {
    fputws(text.c_str(), stream);
    fflush(stream);
}

bool ParseNumber(const std::wstring& text, int& number) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of(L"0123456789") != std::wstring::npos)
        return false;
    number = std::stoi(text);
    return true;
}

bool ParseOptions(int argc, wchar_t** argv, Options& options) {
    std::vector<std::wstring> plain;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--hover" || arg == L"--pressed") {
            int number = -1;
            if (i + 1 >= argc || !ParseNumber(argv[++i], number))
                return false;
            (arg == L"--hover" ? options.pointer.hoverButton : options.pointer.pressedButton) =
                number;
        } else if (arg.rfind(L"--", 0) == 0) {
            return false;
        } else {
            plain.push_back(arg);
        }
    }
    if (plain.size() != 2)
        return false;
    options.project = plain[0];
    options.outFolder = plain[1];
    return true;
}

// Page names become file names: characters Windows refuses in them become "_".
std::wstring FileNameOf(const std::wstring& name) {
    std::wstring result = name;
    for (wchar_t& c : result)
        if (c < 32 || std::wstring(L"\\/:*?\"<>|").find(c) != std::wstring::npos)
            c = L'_';
    return result.empty() ? L"_" : result;
}

class PreviewRun {
public:
    PreviewRun(CPreviewProject& project, const Options& options)
        : project_(project), options_(options),
          previewer_(project.Document(), *project.MainPage()) {}

    bool Run() {
        CMenuPage& main = *project_.MainPage();
        bool ok = Write(main, main.Name());
        Queue(main);
        while (!pending_.empty()) {
            const std::wstring docFile = pending_.front();
            pending_.pop_front();
            CMenuPage* page =
                project_.Document().LoadSubPage(docFile, project_.SubPageFile(docFile));
            if (!page || !page->IsValid()) {
                Print(stderr, L"skipped " + docFile + L": not a page the menu shows\n");
                continue;
            }
            ok = Write(*page, GetBaseName(docFile)) && ok;
            Queue(*page);
        }
        return ok;
    }

private:
    bool Write(CMenuPage& page, const std::wstring& name) {
        PagePixels pixels;
        if (!previewer_.Render(page, options_.pointer, pixels)) {
            Print(stderr, L"cannot draw " + name + L"\n");
            return false;
        }
        std::wstring file = FileNameOf(name);
        for (int n = 2; !written_.insert(ToUpper(file)).second; ++n)
            file = FileNameOf(name) + L"_" + DecimalText(n);
        const std::wstring path = JoinPath(options_.outFolder, file + L".png");
        if (!WritePng(path, pixels.bgrx.data(), pixels.width, pixels.height)) {
            Print(stderr, L"cannot write " + path + L"\n");
            return false;
        }
        Print(stdout, path + L"\n");
        return true;
    }

    // The sub pages the page names: its [SUBMENUS] list and its SUBMENU links, each once. A link
    // back to the project file is the main page.
    void Queue(const CMenuPage& page) {
        std::vector<std::wstring> names = previewer_.SubmenuLinks();
        const std::wstring& list = page.SubmenuList();
        for (size_t start = 0, bar; (bar = list.find(L'|', start)) != std::wstring::npos;
             start = bar + 1)
            names.push_back(list.substr(start, bar - start));
        for (const std::wstring& docFile : names) {
            const std::wstring file = project_.SubPageFile(docFile);
            if (file.empty() || project_.IsProjectFile(file) || !seen_.insert(ToUpper(file)).second)
                continue;
            pending_.push_back(docFile);
        }
    }

    CPreviewProject& project_;
    const Options& options_;
    CPagePreviewer previewer_;
    std::deque<std::wstring> pending_;
    std::set<std::wstring> seen_;    // sub page files, upper case
    std::set<std::wstring> written_; // output names, upper case
};

} // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Print(stderr, Usage());
        return kExitUsage;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, 0xFF};
    InitCommonControlsEx(&controls);
    InstallWindowsPlatform();
    options.outFolder = FullPath(options.outFolder);
    CreateDirectoryW(options.outFolder.c_str(), nullptr);

    CPreviewProject project;
    if (!project.Open(FullPath(options.project)) || !project.MainPage()) {
        Print(stderr, L"cannot read a menu project from " + options.project + L"\n");
        return kExitUnreadable;
    }
    PreviewRun run(project, options);
    return run.Run() ? kExitOk : kExitUsage;
}
