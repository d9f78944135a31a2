// Designer.exe asked for its command line: the text shown, in English and German, and the
// designer gone once it is read (no window, no project opened under the option's name).
#include "Driver.h"
#include "Fixture.h"
#include "Steps.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const wchar_t kEnglishUsage[] =
    L"Designer.exe [PROJECT]\n\nOpens the menu project PROJECT: a menu folder, a folder holding "
    L"START.MENU, or a .MENU file. Without PROJECT the designer asks for one.\n\nDesigner.exe "
    L"--help (or /?) shows this text.";
const wchar_t kGermanUsage[] =
    L"Designer.exe [PROJEKT]\n\n\u00D6ffnet das Men\u00FCprojekt PROJEKT: einen Men\u00FCordner, "
    L"einen Ordner mit START.MENU oder eine .MENU-Datei. Ohne PROJEKT fragt der Designer nach "
    L"einem.\n\nDesigner.exe --help (oder /?) zeigt diesen Text.";

// Starts the designer with the argument and reads the message box it shows; expects it to end
// with 0 once the box is closed.
steps::ClosedBox UsageShownFor(const std::wstring& argument) {
    driver::Process designer;
    EXPECT_TRUE(designer.Start(fixture::BinFolder() + L"\\Designer.exe", argument));
    steps::ClosedBox box = steps::CloseMessageBox(designer.Id());
    EXPECT_TRUE(designer.WaitForExit(10000)) << argument;
    EXPECT_EQ(designer.ExitCode(), 0u) << argument;
    return box;
}

} // namespace

TEST(DesignerHelp, CommandLineShown) {
    for (const wchar_t* argument : {L"--help", L"/?", L"-h", L"/HELP"}) {
        const steps::ClosedBox box = UsageShownFor(argument);
        EXPECT_EQ(box.caption, L"Designer") << argument;
        EXPECT_EQ(box.text, kEnglishUsage) << argument;
        EXPECT_TRUE(box.closed) << argument;
    }
}

TEST(DesignerHelp, GermanCommandLineShown) {
    const steps::ClosedBox box = UsageShownFor(L"--help");
    EXPECT_EQ(box.caption, L"Designer");
    EXPECT_EQ(box.text, kGermanUsage);
}
