#include "actions/CopyAppParameters.h"

#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kTemp[] = L"C:\\Documents\\Temp";

} // namespace

TEST(CopyAppParameters, SwitchesAreTakenOutOfTheParameters) {
    struct Case {
        const wchar_t* parameters;
        bool withTemp;
        const wchar_t* source;
        const wchar_t* run;
        const wchar_t* other;
        const wchar_t* sourceName;
        bool userChoice;
        const wchar_t* destination;
    } cases[] = {
        {L"/SRC=\"X:\\Tool\" /SILENT /RUN=\"X:\\Tool\\tool.exe\" /DST=%USER%", true, L"X:\\Tool",
         L"X:\\Tool\\tool.exe", L" /SILENT ", L"Tool", true, L""},
        // A blank and a slash end a value ...
        {L"/SRC=X:\\A /B", true, L"X:\\A", L"", L" /B", L"A", false, L"C:\\Documents\\Temp\\A"},
        // ... but not right at its start.
        {L"/SRC= /X /Y", true, L" /X", L"", L" /Y", L"", false, kTemp},
        // Text after a quoted value that is not a new switch is cut off with the closing quote.
        {L"/RUN=\"X:\\Tool\\tool.exe\" -q", true, L"", L"X:\\Tool\\tool.exe", L"", L"", false,
         kTemp},
        // Switch names are case-sensitive.
        {L"/src=X:\\A", true, L"", L"", L"/src=X:\\A", L"", false, kTemp},
        // A destination in the link is never used: the temporary folder is proposed.
        {L"/SRC=X:\\Tool /DST=D:\\Mine", true, L"X:\\Tool", L"", L" ", L"Tool", false,
         L"C:\\Documents\\Temp\\Tool"},
        {L"/SRC=X:\\Tool /DST=D:\\Mine", false, L"X:\\Tool", L"", L" ", L"Tool", true, L""},
        {L"/SRC=X:\\Tool", false, L"X:\\Tool", L"", L"", L"Tool", true, L""},
        {L"/DST=\"%USER%\\Apps\" /SRC=\"X:\\Tool\\\"", true, L"X:\\Tool\\", L"", L"", L"", true,
         L""},
        // A source without a backslash past its first character has no name.
        {L"/SRC=\\Tool", true, L"\\Tool", L"", L"", L"", false, kTemp},
        {L"", true, L"", L"", L"", L"", false, kTemp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameters: " << c.parameters);
        // The temporary folder as TEMP names it (a short name) and as the shell shows it.
        MemoryFileSystem files;
        files.SetDisplayName(L"C:\\DOCUME~1", L"Documents");
        files.AddFolder(L"C:\\DOCUME~1\\Temp");
        files.AddFolder(kTemp);
        if (c.withTemp)
            files.SetEnvironment(L"TEMP", L"C:\\DOCUME~1\\Temp");
        ScopedPlatform scoped(Platform{&files, nullptr, nullptr, nullptr});

        const CopyAppParameters p = ParseCopyParameters(c.parameters);
        EXPECT_EQ(p.source, c.source);
        EXPECT_EQ(p.run, c.run);
        EXPECT_EQ(p.otherSwitches, c.other);
        EXPECT_EQ(p.sourceName, c.sourceName);
        EXPECT_EQ(p.userChoice, c.userChoice);
        EXPECT_EQ(p.proposed, !c.userChoice);
        EXPECT_EQ(p.destination, c.destination);
    }
}

TEST(CopyAppParameters, CommandLineMovesTheRunPathIntoTheDestination) {
    MemoryFileSystem files; // no temporary folder: the user chooses
    ScopedPlatform scoped(Platform{&files, nullptr, nullptr, nullptr});
    struct Case {
        const wchar_t* parameters;
        const wchar_t* commandLine;
    } cases[] = {
        {L"/SRC=\"X:\\Tool\" /SILENT /RUN=\"X:\\Tool\\tool.exe\"",
         L"/SRC=\"X:\\Tool\" /DST=\"D:\\Apps\\Tool\" /RUN=\"D:\\Apps\\Tool\\tool.exe\"  /SILENT "},
        {L"/SRC=X:\\Tool /RUN=\"X:\\Tool\\tool.exe\" -q",
         L"/SRC=\"X:\\Tool\" /DST=\"D:\\Apps\\Tool\" /RUN=\"D:\\Apps\\Tool\\tool.exe\"  "},
        // A run path outside the source loses as many characters as the source has.
        {L"/SRC=X:\\Tool /RUN=C:\\Other\\t.exe",
         L"/SRC=\"X:\\Tool\" /DST=\"D:\\Apps\\Tool\" /RUN=\"D:\\Apps\\Toolr\\t.exe\"  "},
        {L"/SRC=X:\\Tool /RUN=C:\\t",
         L"/SRC=\"X:\\Tool\" /DST=\"D:\\Apps\\Tool\" /RUN=\"D:\\Apps\\Tool\"  "},
        {L"/KEEP /DST=%USER% -x", L"/SRC=\"\" /DST=\"D:\\Apps\\Tool\" /KEEP "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameters: " << c.parameters);
        CopyAppParameters p = ParseCopyParameters(c.parameters);
        p.destination = L"D:\\Apps\\Tool";
        EXPECT_EQ(BuildCopyCommandLine(p), c.commandLine);
    }
}
