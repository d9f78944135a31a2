#pragma once
// The designer's window: the page canvas in the middle, the selected object's keys beside it, the
// checker's findings for the page below, a status bar with the pointer's page coordinates and the
// selection's rectangle; the menu bar adds objects, edits, zooms and saves.
#include "edit/PageEditor.h"
#include "edit/ProjectPages.h"
#include "model/CMenuDoc.h"
#include "model/ObjectKinds.h"
#include "model/ProjectOpen.h"
#include "programs/designer/CFindingsCheck.h"
#include "programs/designer/CHelpDlg.h"
#include "programs/designer/CPageCanvas.h"
#include "programs/designer/CPageRenderer.h"
#include "programs/designer/CPropertyList.h"
#include "programs/designer/CTestRun.h"
#include "win/CListBox.h"
#include "win/CStatusBar.h"
#include "win/CWindowBase.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class CMainWindow final : public CWindowBase {
public:
    CMainWindow() = default;

    bool Create();
    // Opens the project a path names; shows why when it cannot (false).
    bool Open(const std::wstring& path);
    bool HasPage() const { return editor_ != nullptr; }
    // One page opened in this session: its editor keeps its undo steps and its changes while
    // another page is shown.
    struct OpenPage {
        std::wstring file;
        std::unique_ptr<CMenuPage> page; // a sub page's settings (the main page is the document's)
        std::unique_ptr<CPageRenderer> renderer;
        std::unique_ptr<CPageEditor> editor;
    };
    // The message loop asks first: the accelerators and the in-place editor's keys.
    bool PreTranslate(MSG& message);
    void Show(int showCommand);

protected:
    LRESULT WindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage() override;

private:
    bool OnCreate();
    void OnCommand(int id);
    void OnSize();
    bool OnClose();
    void Layout();
    void FitToPage();
    void AskAndOpen();

    // After any change of the page or the selection: objects, properties, title, status.
    void Refresh();
    void UpdateTitle();
    // The property grid names its rows by their keys (or in words); remembered for next time.
    void ShowKeyNames(bool on);
    void UpdateStatus();
    // The pointer's place, the zoom and the selection.
    void SetStatusParts();
    // Starts a check of the project; the list says so until its findings arrive. A check after a
    // page is shown says when the checker cannot read that page as one.
    void CheckFindings(bool reportUnreadable);
    void OnFindingsChecked(WPARAM number, LPARAM result);
    // Lists the checker's findings of the page shown (and of the project, when it cannot read
    // it); why the page cannot be read as a page, as the checker says it, or empty.
    std::wstring ShowFindings(const ProjectCheckResult& result);
    // Unsaved changes: asks Yes/No/Cancel; true when the caller may go on.
    bool ConfirmDiscard();
    // Inserting (CMainWindowInsert.cpp): a new object of the kind where the designer last
    // clicked, else in the middle of the view, at a size that shows its words; the overrides
    // replace its default keys. Its index, or -1 (having said why).
    int AddObject(ObjectKind kind, const KeyValues& overrides = {});
    // A new button with a popup menu or a list box, its items table opened at once; the button,
    // its items and its table are one undo step, and cancelling the table keeps the button.
    void AddItemsButton(bool popup);
    // A double-click on an object that does not open a page: its words are edited on the
    // canvas, a picture or a text viewer's file is chosen anew.
    void OpenObject(int object);
    void SetZoom(int percent);
    void OnFindingActivated();

    // The project's pages (CMainWindowPages.cpp): the pages list, add, rename, remove, duplicate.
    void OnPageCommand(int id);
    // The sub pages' names as SUBMENU links write them, for choosers.
    std::vector<std::wstring> PageNames() const;
    // Saves every changed page (and checks the project again, when asked); false (having said
    // why) when one could not be saved.
    bool SaveAll(bool check = true);
    // The pages list: filled from the project's pages, the shown one selected.
    void FillPagesList();
    void OnPagesListChanged();
    // Shows a page of the list (index into pages_), opening its editor on first use; false when
    // its file is missing or cannot be read.
    bool ShowPage(size_t index);
    OpenPage* OpenPageFor(const std::wstring& file);
    // A sub page is shown in the window the main page opens, as the main page's editor has it.
    void SizeSubPageWindow();
    // A double-click on the canvas: a SUBMENU button opens its page, another object OpenObject.
    void OnCanvasDoubleClick(int object);
    // Saves the changed pages (asking first) before a change of the project's files; false when
    // the user or a save said no.
    bool SaveBeforeProjectChange();
    // Lets go of every opened page's editor, renderer and canvas (before the pages change).
    void ForgetOpenPages();
    // After a page command changed the project's files: every open page takes its file's new
    // lines as one undo step of that name (a renamed page its new file first), a page whose file
    // is gone is dropped, and the page of that name (else the main page) is shown.
    void TakePageChange(ChangeName name, const std::wstring& renamedFrom,
                        const std::wstring& renamedTo, const std::wstring& show);
    // The page shown, when it is a sub page; the main page is said to stay as it is.
    bool ShownSubPage(ProjectPage& page);
    void AddPage();
    void RenamePage();
    void RemovePage();
    void DuplicatePage();
    void ReportPageError(const std::wstring& name, PageError error);
    // The pages that have changes, as their file names joined for a question.
    std::wstring ChangedPageNames() const;
    // The selected button's link (CMainWindowLinks.cpp).
    void EditLink();
    // The one object selected when it is a button; -1 otherwise.
    int SelectedButton() const;
    // The selected button's popup menu or list box items (CMainWindowItems.cpp).
    void EditItems();
    // The Arrange menu's commands; false for any other command.
    bool Arrange(int command);
    // The commands' table (CMainWindowCommands.cpp): whether a command can act now.
    bool CanRun(int id) const;
    // Greys the menu's commands that cannot act (its popups' too) and says what Undo and Redo
    // would do.
    void UpdateMenuItems(HMENU menu);
    // The status bar names the menu command highlighted (and says when it is greyed); the
    // pointer's place comes back when the menu closes.
    void OnMenuSelect(UINT id, UINT flags, HMENU menu);
    // Page properties and the menu's access settings (CMainWindowSettings.cpp).
    void EditPageProperties();
    void EditAccess();
    // New project, recent projects, test run and the format reference (CMainWindowProject.cpp).
    void NewProject();
    void OpenRecent(int index);
    void RememberRecent(const std::wstring& path);
    void TestRun();
    void ShowHelp();
    // The designer's guide in a window beside the designer (one, brought back by the command).
    void ShowGuide();
    // Fills the recent projects' popup from the stored list when it opens.
    void OnMenuPopup(HMENU popup);
    // A packed project: unpacked into a new folder and opened from there (CMainWindowUnpack.cpp).
    bool OpenPacked(const OpenedProject& project);
    // The medium (CMainWindowMedium.cpp).
    void BuildMedium();

    CStatusBar status_;
    CListBox findings_;
    CListBox pagesList_;
    HACCEL accelerators_ = nullptr;
    CPageCanvas canvas_;
    CPropertyList properties_;
    // The format reference, open beside the designer once F1 showed it.
    std::unique_ptr<CHelpDlg> help_;
    std::unique_ptr<CHelpDlg> guide_;

    // The project; the document is the process's (objects find their files through it).
    OpenedProject project_; // before the document, which reads its files
    std::unique_ptr<CMenuDoc> document_;
    std::unique_ptr<CProjectPages> pages_;
    std::vector<std::unique_ptr<OpenPage>> openPages_;
    // The page shown: its editor and renderer belong to one of openPages_.
    CPageRenderer* renderer_ = nullptr;
    CPageEditor* editor_ = nullptr;
    std::wstring pageFile_;
    ObjectClipboard clipboard_;
    std::vector<std::wstring> findingSections_;
    CFindingsCheck findingsCheck_;
    bool reportUnreadable_ = false;         // the latest check follows the showing of a page
    std::vector<std::wstring> recentShown_; // the recent popup's entries, in its order
    CTestRun testRun_;
    POINT pointer_{-1, -1};
    bool snap_ = false;
};
