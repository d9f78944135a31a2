// A packed project given to Designer.exe is offered to be unpacked into a new folder beside it and
// then opened from there; the archive itself is never written, nor is an existing folder.
#include "Driver.h"
#include "Fixture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using driver::Process;
using fixture::FileBytes;
using fixture::Medium;
using fixture::ProjectText;

namespace {

std::vector<uint8_t> PackedProject() {
    return fixture::PackedProject(
        ProjectText(L"Packed", L"From the archive", 320, 200, L"(0,128,0)"));
}

struct PackedCase {
    const wchar_t* name;
    const wchar_t* packed;   // relative to the medium
    const wchar_t* unpacked; // the folder proposed beside it
};

// The medium holds the case's packed project; true when written.
bool AddPacked(const Medium& medium, const PackedCase& packed) {
    const std::vector<uint8_t> archive = PackedProject();
    if (std::wstring(packed.packed).find(L".exe") == std::wstring::npos)
        return medium.AddFile(packed.packed, archive);
    return fixture::AddSingleFileMenu(medium, packed.packed, archive);
}

// Starts the designer on the packed file and answers its question; the message box's text.
std::wstring StartAndAnswer(Process& designer, const std::wstring& path, int answer) {
    EXPECT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe", L"\"" + path + L"\""));
    HWND box = driver::WaitForMessageBox(designer.Id(), 20000);
    EXPECT_NE(box, nullptr);
    if (!box)
        return L"";
    const std::wstring text = driver::ControlText(box, 0xFFFF);
    EXPECT_TRUE(driver::ClickControl(box, answer));
    return text;
}

} // namespace

TEST(DesignerUnpack, PackedProjectIsUnpackedIntoANewFolderAndOpened) {
    const PackedCase cases[] = {
        {L"MENU.DAT", L"Menu\\MENU.DAT", L"Menu\\MENU-unpacked"},
        {L"single-file menu", L"DemoMenu.exe", L"DemoMenu-unpacked"},
    };
    for (const PackedCase& packed : cases) {
        SCOPED_TRACE(packed.name);
        Medium medium;
        ASSERT_TRUE(AddPacked(medium, packed));
        const std::wstring path = medium.Path(packed.packed);
        const std::vector<uint8_t> before = FileBytes(path);
        const std::wstring folder = medium.Path(packed.unpacked);

        // No: nothing is written, and the designer opens nothing.
        {
            Process designer;
            const std::wstring text = StartAndAnswer(designer, path, IDNO);
            EXPECT_NE(text.find(folder), std::wstring::npos) << "the folder is named: " << text;
            Sleep(500);
            EXPECT_EQ(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES);
            designer.Kill();
        }
        // Yes: unpacked and opened from the new folder.
        {
            Process designer;
            StartAndAnswer(designer, path, IDYES);
            HWND window = driver::WaitForWindow(designer.Id(), L"START.MENU - Designer");
            ASSERT_NE(window, nullptr);
            HWND canvas = FindWindowExW(window, nullptr, L"DesignerCanvas", nullptr);
            ASSERT_NE(canvas, nullptr);
            EXPECT_EQ(driver::WaitForClientPixel(canvas, 5, 5, RGB(0, 128, 0)), RGB(0, 128, 0));
            EXPECT_EQ(FileBytes(folder + L"\\RESOURCE\\filler.bin"), std::vector<uint8_t>(300, 7));
            designer.Kill();
        }
        // Again: the unpacked folder is left alone and a new one is proposed.
        const std::wstring marker = folder + L"\\RESOURCE\\START.MENU";
        const std::vector<uint8_t> unpacked = FileBytes(marker);
        {
            Process designer;
            const std::wstring text = StartAndAnswer(designer, path, IDYES);
            EXPECT_NE(text.find(folder + L"-2"), std::wstring::npos) << text;
            EXPECT_NE(driver::WaitForWindow(designer.Id(), L"START.MENU - Designer"), nullptr);
            designer.Kill();
        }
        EXPECT_EQ(FileBytes(marker), unpacked);
        EXPECT_EQ(FileBytes(path), before) << "the packed project is never written";
    }
}
