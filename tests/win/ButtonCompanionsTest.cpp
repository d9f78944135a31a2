// What a button can carry: a list box of files or a popup menu, made from its own section.
#include "model/CProfile.h"
#include "base/Text.h"
#include "ui/CObjManager.h"
#include "ui/CUIButton.h"
#include "ui/CUIListbox.h"
#include "ui/CUIPopupMenu.h"

#include "ParentWindow.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

class CompanionsTest : public ::testing::Test {
protected:
    void Load(const std::wstring& text, const std::wstring& baseFolder = L"") {
        ASSERT_TRUE(profile.OpenText(text));
        manager.Bind(window.Get(), {0, 0, 640, 480});
        manager.SetBaseFolder(baseFolder);
        manager.LoadObjects(profile);
    }
    CUIButton* Button(size_t index) {
        size_t seen = 0;
        for (const auto& object : manager.Objects())
            if (object->Kind() == ObjectKind::Button && seen++ == index)
                return static_cast<CUIButton*>(object.get());
        return nullptr;
    }
    std::vector<std::wstring> Items(CUIListbox& listBox) {
        std::vector<std::wstring> items;
        const LRESULT count = SendMessageW(listBox.Control(), LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[MAX_PATH] = {};
            SendMessageW(listBox.Control(), LB_GETTEXT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }

    ParentWindow window;
    CProfile profile;
    CObjManager manager;
};

std::wstring ListButton(int n, const std::wstring& listValue,
                        const std::wstring& option = L"LISTBOX") {
    return L"[BUTTON-" + DecimalText(n, 3) + L"]\r\nTYPE=COLOR\r\nPOSITION=(300," +
           std::to_wstring(n * 40) + L",400," + std::to_wstring(n * 40 + 30) + L")\r\nOPTION=" +
           option + L"\r\nLINK=FUNC=OPENDOC\u00A6DOC_FILE=%LISTBOX%\u00A6\r\nLISTBOX=" + listValue +
           L"\r\n";
}

} // namespace

TEST_F(CompanionsTest, ListBoxListsTheFilesOfOneTypeSortedWithTheFirstSelected) {
    ScratchFolder folder;
    for (const wchar_t* name : {L"b.pdf", L"a.pdf", L"c.PDF", L"notes.txt"})
        folder.Write(name, "x");
    CreateDirectoryW((folder.Path() + L"\\sub.pdf").c_str(), nullptr); // folders are not listed
    const std::wstring value = L"POSITION=(10,10,200,120)\u00B6FOLDER=%CURRENTDIR%\u00B6FILETYPE=";
    Load(ListButton(0, value + L"*.pdf\u00B6") + ListButton(1, value + L".pdf\u00B6") +
             ListButton(2, value + L"pdf\u00B6"),
         folder.Path());
    for (size_t i = 0; i < 3; ++i) {
        CUIButton* button = Button(i);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->ListBox(), nullptr);
        EXPECT_EQ(button->Option(), L"LISTBOX");
        CUIListbox& listBox = *button->ListBox();
        EXPECT_EQ(listBox.Id(), 4910 + static_cast<int>(i));
        EXPECT_EQ(GetDlgCtrlID(listBox.Control()), listBox.Id());
        EXPECT_EQ(Items(listBox), (std::vector<std::wstring>{L"a.pdf", L"b.pdf", L"c.PDF"}));
        std::wstring path;
        ASSERT_TRUE(listBox.SelectedPath(path));
        EXPECT_EQ(path, folder.Path() + L"\\a.pdf");
        const CLink* link = listBox.LinkForSelection();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->DocFile(), folder.Path() + L"\\a.pdf");
        EXPECT_EQ(button->Link().DocFile(), L"%LISTBOX%") << "the button's own link stays";
        EXPECT_EQ(manager.FindListBox(listBox.Id()), &listBox);
    }
    EXPECT_EQ(manager.FindListBox(4913), nullptr);
}

TEST_F(CompanionsTest, EmptyOrMissingFolderGivesAnEmptyListAndNoLink) {
    Load(ListButton(0, L"FOLDER=C:\\no\\such\\folder\u00B6FILETYPE=pdf\u00B6") +
         ListButton(1, L"FILETYPE=pdf\u00B6"));
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_NE(Button(i)->ListBox(), nullptr);
        EXPECT_EQ(SendMessageW(Button(i)->ListBox()->Control(), LB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(Button(i)->ListBox()->LinkForSelection(), nullptr);
        CLink link;
        link.CopyFrom(Button(i)->Link());
        Button(i)->ListBox()->ApplyToLink(link);
        EXPECT_EQ(link.DocFile(), L"%LISTBOX%") << "nothing selected: the placeholder stays";
    }
}

TEST_F(CompanionsTest, ListBoxWithoutPositionIs200By200AtTheTopLeft) {
    Load(ListButton(0, L"FOLDER=C:\\\u00B6FILETYPE=txt\u00B6") + ListButton(1, L""));
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_NE(Button(i), nullptr);
        CUIListbox* listBox = Button(i)->ListBox();
        ASSERT_NE(listBox, nullptr);
        EXPECT_EQ(listBox->Position(), (Rect{0, 0, 200, 200})) << i;
        RECT control{};
        GetWindowRect(listBox->Control(), &control);
        MapWindowPoints(nullptr, window.Get(), reinterpret_cast<POINT*>(&control), 2);
        EXPECT_EQ(control.left, 0) << i;
        EXPECT_EQ(control.top, 0) << i;
        EXPECT_EQ(control.right, 200) << i;
        // The control keeps to whole lines: up to one line less high.
        EXPECT_LE(control.bottom, 200) << i;
        EXPECT_GT(control.bottom, 180) << i;
    }
}

TEST_F(CompanionsTest, EleventhListBoxIsNotMadeAndBothWordsGiveAPopupOnly) {
    std::wstring text;
    for (int n = 0; n < 11; ++n)
        text += ListButton(n, L"FOLDER=C:\\\u00B6FILETYPE=txt\u00B6");
    text += L"[BUTTON-011]\r\nTYPE=COLOR\r\nOPTION=LISTBOX POPUPMENU\r\n"
            L"Item-00=TEXT=Only\u00B6FUNC=MESSAGEBOX\u00B6\r\n";
    Load(text);
    EXPECT_NE(Button(9)->ListBox(), nullptr);
    EXPECT_EQ(Button(10)->ListBox(), nullptr);
    EXPECT_EQ(Button(10)->Option(), L"LISTBOX");
    ASSERT_NE(Button(11), nullptr);
    EXPECT_NE(Button(11)->PopupMenu(), nullptr);
    EXPECT_EQ(Button(11)->ListBox(), nullptr);
    EXPECT_EQ(Button(11)->Option(), L"POPUPMENU");
}

TEST_F(CompanionsTest, PopupItemsWithGapsGetConsecutiveIdsOnce) {
    Load(L"[BUTTON-000]\r\nTYPE=COLOR\r\nPOSITION=(50,60,150,90)\r\nOPTION=xPOPUPMENUx\r\n"
         L"Item-00=TEXT=First\u00B6FUNC=OPENDOC\u00B6DOC_FILE=one.pdf\u00B6\r\n"
         L"Item-03=FUNC=OPENDOC\u00B6\r\n" // no text: no item
         L"Item-05=TEXT=Second\u00B6FUNC=STARTEXE\u00B6EXE_FILE=two.exe\u00B6\r\n"
         L"Item-07=TEXT=Third\u00B6FUNC=SUBMENU\u00B6DOC_FILE=three.menu\u00B6\r\n");
    CUIButton* button = Button(0);
    ASSERT_NE(button->PopupMenu(), nullptr);
    EXPECT_EQ(button->Option(), L"POPUPMENU");
    POINT point{};
    HMENU menu = manager.GetPopupMenu(button->Id(), point);
    ASSERT_NE(menu, nullptr);
    POINT expected{70, 90};
    ClientToScreen(window.Get(), &expected);
    EXPECT_EQ(point.x, expected.x);
    EXPECT_EQ(point.y, expected.y);
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    const wchar_t* texts[] = {L"First", L"Second", L"Third"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, i)), 5200 + i);
        wchar_t text[32] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 32, MF_BYPOSITION);
        EXPECT_STREQ(text, texts[i]);
    }
    EXPECT_EQ(button->PopupMenu()->FindByCommand(5201)->link.ExeFile(), L"two.exe");
    EXPECT_EQ(button->PopupMenu()->FindByCommand(5203), nullptr);
    EXPECT_EQ(manager.GetPopupMenu(button->Id(), point), menu) << "made once, kept";
    EXPECT_EQ(GetMenuItemCount(menu), 3);
}
