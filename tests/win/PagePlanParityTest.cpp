// The checker's view of every page against the objects the menu's object manager really makes:
// the same sections in the same order, with the same ids, kinds and rectangles.
#include "ParentWindow.h"
#include "ScratchFolder.h"
#include "model/CMenuDoc.h"
#include "model/PagePlan.h"
#include "check/ProjectCheck.h"
#include "model/ProjectOpen.h"
#include "base/Text.h"
#include "ui/CObjManager.h"
#include "ui/CPicture.h"
#include "ui/CUIButton.h"
#include "ui/CUIGroupBox.h"
#include "ui/CUIListbox.h"
#include "ui/CUIPopupMenu.h"
#include "win/WinPlatform.h"

#include <gtest/gtest.h>

namespace {

std::wstring ExamplesFolder() {
    std::wstring folder = MENU_EXAMPLES_DIR;
    for (wchar_t& c : folder)
        if (c == L'/')
            c = L'\\';
    return folder;
}

void WriteUtf16(const std::wstring& path, const std::wstring& text) {
    const std::vector<uint8_t> bytes = EncodeUtf16LeWithBom(text);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The page rectangle the menu window gives the manager: the page's size, or its background
// picture's, as the picture decoder (not a header reader) sees it.
Rect ClientRectOf(CMenuDoc& document, const CMenuPage& main) {
    int width = main.Width(), height = main.Height();
    CPicture background;
    if (main.UseBgImage() && document.LoadPicture(main.BgImageFile(), background) &&
        background.IsValid()) {
        width = background.GetWidth();
        height = background.GetHeight();
    }
    return {0, 0, width, height};
}

void ExpectManagerMakesThePlan(CMenuPage& page, const Rect& client, const std::wstring& base,
                               const CheckedPage& checked) {
    ParentWindow window(client.right, client.bottom);
    CObjManager manager;
    manager.Bind(window.Get(), client);
    manager.SetBaseFolder(base);
    manager.LoadObjects(page.Profile());
    const auto& objects = manager.Objects();
    ASSERT_EQ(objects.size(), checked.plan.objects.size()) << ToUtf8(checked.file);
    for (size_t i = 0; i < objects.size(); ++i) {
        const PlannedObject& planned = checked.plan.objects[i];
        const CUIBasisObj& made = *objects[i];
        const std::string where = ToUtf8(checked.file) + " " + ToUtf8(planned.section);
        EXPECT_EQ(made.Section(), planned.section) << where;
        EXPECT_EQ(made.Kind(), planned.kind) << where;
        EXPECT_EQ(made.Id(), planned.id) << where;
        if (planned.kind == ObjectKind::GroupBox)
            EXPECT_EQ(static_cast<const CUIGroupBox&>(made).Box(), planned.position) << where;
        else if (planned.kind != ObjectKind::TextViewer)
            EXPECT_EQ(made.Position(), planned.position) << where;
        if (planned.kind != ObjectKind::Button)
            continue;
        const auto& button = static_cast<const CUIButton&>(made);
        EXPECT_EQ(button.PopupMenu() != nullptr, planned.hasPopupMenu) << where;
        EXPECT_EQ(button.ListBox() ? button.ListBox()->Id() : CIDManager::kNoId, planned.listBoxId)
            << where;
        EXPECT_EQ(button.Option(), planned.option) << where;
    }
}

// Checks the project at path and loads each of its pages into a real manager.
void ExpectSameObjectsOnEveryPage(const std::wstring& path, size_t pages) {
    InstallWindowsPlatform();
    const ProjectCheckResult result = CheckProject(path);
    ASSERT_TRUE(result.readable) << ToUtf8(result.error);
    ASSERT_EQ(result.pages.size(), pages);

    OpenedProject project;
    std::wstring error;
    ASSERT_TRUE(OpenProjectAt(path, project, error)) << ToUtf8(error);
    CMenuDoc document;
    ASSERT_TRUE(LoadOpenedProject(project, document));
    CMenuPage& main = document.MainPage();
    const Rect client = ClientRectOf(document, main);
    for (const CheckedPage& checked : result.pages) {
        CMenuPage* page = &checked == &result.pages.front()
                              ? &main
                              : document.LoadSubPage(checked.path, checked.path);
        ASSERT_NE(page, nullptr) << ToUtf8(checked.file);
        ExpectManagerMakesThePlan(*page, client, project.baseFolder, checked);
    }
}

} // namespace

TEST(PagePlanParity, TheDemoMedium) {
    ExpectSameObjectsOnEveryPage(ExamplesFolder() + L"\\demo\\Menu", 6);
}

TEST(PagePlanParity, ScanGapsFullPoolsAndCompanions) {
    ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    std::wstring main = L"[MENU]\r\nNAME=Gaps\r\nPAGETYPE=MAINPAGE\r\n[WINDOW]\r\nWIDTH=400\r\n"
                        L"HEIGHT=300\r\n[SUBMENUS]\r\nSUBMENU-000=Crowd.MENU\r\n";
    auto section = [](const std::wstring& name, const std::wstring& lines) {
        return L"[" + name + L"]\r\n" + lines;
    };
    // Gaps that add up: IMAGE-011 is reached after ten misses, IMAGE-023 is not.
    for (const wchar_t* name : {L"IMAGE-000", L"IMAGE-011", L"IMAGE-023"})
        main += section(name, L"IMAGEFILE=none.png\r\nPOSITION=(350,280,450,330)\r\n");
    main += section(L"GROUPBOX-001", L"OBJECT=GROUPBOX\r\n");
    main += section(L"GROUPBOX-002", L"OBJECT=GROUPBOX\r\nPOSITION=(390,0,490,100)\r\n");
    main += section(L"TEXT-000", L"TEXTCOLOR=(0,0,0)\r\n") +
            section(L"TEXT-012", L"TEXTCOLOR=(0,0,0)\r\n");
    for (int n : {0, 1, 2, 3, 4, 30, 40})
        main += section(L"BUTTON-" + DecimalText(n, 3),
                        L"TYPE=COLOR\r\nPOSITION=(380,10,480,40)\r\nOPTION=" +
                            std::wstring(n == 1 ? L"POPUPMENU LISTBOX" : L"LISTBOX") +
                            L"\r\nItem-03=TEXT=Three\u00B6FUNC=EXIT\u00B6\r\nLISTBOX=" +
                            L"%CURRENTDIR%\\*.txt\r\n");
    main += section(L"TEXTAREA-000", L"TEXTFILE=none.txt\r\n");
    main += section(L"TOOLTIP", L"POSITION=(390,290,500,320)\r\n");
    ASSERT_NO_FATAL_FAILURE(WriteUtf16(folder.Path() + L"\\START.MENU", main));

    // A sub page whose pools run full: 101 texts, 101 buttons, 11 list boxes.
    std::wstring crowd = L"[MENU]\r\nNAME=Crowd\r\nPAGETYPE=SUBPAGE\r\n";
    for (int n = 0; n <= 100; ++n) {
        crowd += section(L"TEXT-" + DecimalText(n, 3), L"TEXTCOLOR=(0,0,0)\r\n");
        crowd += section(L"BUTTON-" + DecimalText(n, 3),
                         n <= 10 ? L"TYPE=COLOR\r\nOPTION=LISTBOX\r\n" : L"TYPE=COLOR\r\n");
    }
    ASSERT_NO_FATAL_FAILURE(WriteUtf16(folder.Path() + L"\\Crowd.MENU", crowd));

    ExpectSameObjectsOnEveryPage(folder.Path(), 2);
}
