#pragma once
// The application object of the menu program: finds the project, has the document read it,
// chooses the message language and runs the menu window.
#include "model/CMenuDoc.h"
#include "model/CMessageManager.h"
#include "model/CMyCommandLineInfo.h"
#include "model/ProjectOpen.h"
#include "ui/PicturePrefetch.h"

#include <windows.h>

#include <string>

class CDesktopCoverDlg;

class CMenuApp {
public:
    CMenuApp();
    ~CMenuApp();

    static CMenuApp* Current();

    // The start-up sequence; always false: when the menu window closes the process ends.
    bool InitInstance();
    // Runs the menu window modally with the main page.
    void RunMenu();
    // Mirrors the menu window's title and icon on the desktop cover, when one is shown.
    void SetCoverCaption(int iconKind, HICON icon, const std::wstring& title);

    const std::wstring& ProgramFolder() const { return programFolder_; }
    const std::wstring& ResourceFolder() const { return project_.resourceFolder; }
    const std::wstring& BaseFolder() const { return project_.baseFolder; }
    CMenuDoc& Document() { return document_; }
    PicturePrefetch& Prefetch() { return prefetch_; }
    CMenuPage* MainPage() { return mainPage_; }
    CMessageManager& Messages() { return messages_; }
    const std::wstring& HtmlViewerPath() const { return htmlViewerPath_; }
    HWND MainWindow() const { return mainWindow_; }
    void SetMainWindow(HWND window) { mainWindow_ = window; }
    bool HasCover() const { return cover_ != nullptr; }

private:
    bool OpenBuiltInProject();
    bool LocateProject();
    bool LoadProject();

    CMyCommandLineInfo commandLine_;
    std::wstring programFolder_;
    CMessageManager messages_;
    OpenedProject project_; // before the document, which reads its archive
    CMenuDoc document_;
    PicturePrefetch prefetch_; // after the document: its thread reads the document
    CMenuPage* mainPage_ = nullptr;
    std::wstring htmlViewerPath_;
    HWND mainWindow_ = nullptr;
    CDesktopCoverDlg* cover_ = nullptr; // while the desktop cover runs
};
