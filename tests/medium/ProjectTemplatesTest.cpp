// A project from a template: refused with the name that is in the way, or with the staging
// folder's reason (and then the folder is as it was); made, it lists every file written.
#include "medium/ProjectTemplates.h"
#include "MemoryFileSystem.h"
#include "base/Text.h"
#include "model/CProfile.h"
#include "model/KeyFileDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ProjectTemplatesTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};

    void SetUp() override { files.AddFolder(L"C:\\w"); }

    std::vector<std::wstring> Names(const std::wstring& folder) {
        std::vector<FolderEntry> entries;
        files.ListFolder(folder, entries);
        std::vector<std::wstring> names;
        for (const auto& entry : entries)
            names.push_back(entry.name);
        return names;
    }
};

} // namespace

TEST_F(ProjectTemplatesTest, RefusalsNameWhatIsInTheWay) {
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> fill;
        std::wstring folder;
        std::wstring templateName;
        TemplateOutcome outcome;
        std::wstring name;
        StagingOutcome staging;
        std::wstring stagingPath;
    };
    const Case cases[] = {
        {"unknown template", [](MemoryFileSystem&) {}, L"C:\\w\\p", L"nosuch",
         TemplateOutcome::kUnknownTemplate, L"", StagingOutcome::kDone, L""},
        {"a packed project", [](MemoryFileSystem& fs) { fs.AddFile(L"C:\\w\\p\\MENU.DAT", {1}); },
         L"C:\\w\\p", L"single", TemplateOutcome::kHoldsProject, L"MENU.DAT", StagingOutcome::kDone,
         L""},
        {"a folder the template writes",
         [](MemoryFileSystem& fs) { fs.AddFolder(L"C:\\w\\p\\Docs"); }, L"C:\\w\\p", L"single",
         TemplateOutcome::kHoldsName, L"Docs", StagingOutcome::kDone, L""},
        {"a file", [](MemoryFileSystem& fs) { fs.AddFile(L"C:\\w\\p", {1}); }, L"C:\\w\\p",
         L"single", TemplateOutcome::kStagingFailed, L"", StagingOutcome::kTargetNotFolder,
         L"C:\\w\\p"},
        {"no parent", [](MemoryFileSystem&) {}, L"C:\\w\\none\\p", L"single",
         TemplateOutcome::kStagingFailed, L"", StagingOutcome::kNoParentFolder, L"C:\\w\\none"},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        files.AddFolder(L"C:\\w");
        c.fill(files);
        const CreateProjectResult result =
            CreateProjectFromTemplate(c.folder, c.templateName, L"Title");
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.folder, c.folder) << c.what;
        EXPECT_EQ(result.name, c.name) << c.what;
        EXPECT_EQ(result.staging.outcome, c.staging) << c.what;
        EXPECT_EQ(result.staging.path, c.stagingPath) << c.what;
        EXPECT_TRUE(result.written.empty()) << c.what;
        EXPECT_EQ(files.writes, 0) << c.what;
    }
}

// A move into an existing folder that fails half-way moves back what was moved: the folder holds
// only what it held (and, as the staging folder cannot go either, that), and the reason names
// both places.
TEST_F(ProjectTemplatesTest, FailedMoveLeavesTheFolderAsItWas) {
    files.AddFile(L"C:\\w\\p\\notes.txt", {1});
    files.Lock(L"C:\\w\\p\\~menupack-1.tmp\\RESOURCE");
    const CreateProjectResult result = CreateProjectFromTemplate(L"C:\\w\\p", L"single", L"T");
    ASSERT_EQ(result.outcome, TemplateOutcome::kStagingFailed);
    EXPECT_EQ(result.staging.outcome, StagingOutcome::kCannotMove);
    EXPECT_EQ(result.staging.path, L"C:\\w\\p\\~menupack-1.tmp\\RESOURCE");
    EXPECT_EQ(result.staging.to, L"C:\\w\\p\\RESOURCE");
    EXPECT_EQ(result.staging.target, L"C:\\w\\p");
    EXPECT_EQ(Names(L"C:\\w\\p"), (std::vector<std::wstring>{L"notes.txt", L"~menupack-1.tmp"}));
}

TEST_F(ProjectTemplatesTest, CreatedProjectListsEveryFileWritten) {
    const CreateProjectResult result = CreateProjectFromTemplate(L"C:\\w\\p", L"Installer", L"T");
    ASSERT_TRUE(result.Created()) << static_cast<int>(result.outcome);
    ASSERT_FALSE(result.written.empty());
    EXPECT_EQ(result.written.front(), L"C:\\w\\p\\RESOURCE\\START.MENU");
    for (const auto& path : result.written)
        EXPECT_NE(files.FileBytes(path), nullptr) << ToUtf8(path);
    EXPECT_EQ(Names(L"C:\\w"), std::vector<std::wstring>{L"p"}) << "no staging folder is left";
}

// The title goes into the pages as both of the menu's readers read it alike: blanks at its ends
// are dropped (the loose page reads them away), a title in quotes is refused (the loose page
// reads them away, MENU.DAT shows them).
TEST_F(ProjectTemplatesTest, TitleIsWrittenAsBothReadersReadIt) {
    const struct {
        const wchar_t* title;
        TemplateOutcome outcome;
        const wchar_t* shown;
    } cases[] = {
        {L"  My Menu ", TemplateOutcome::kCreated, L"My Menu"},
        {L"My \"big\" Menu", TemplateOutcome::kCreated, L"My \"big\" Menu"},
        {L"   ", TemplateOutcome::kCreated, L"My Menu"},
        {L"\"My Menu\"", TemplateOutcome::kTitleInQuotes, nullptr},
        {L" 'My Menu'", TemplateOutcome::kTitleInQuotes, nullptr},
    };
    for (const auto& c : cases) {
        files = MemoryFileSystem();
        files.AddFolder(L"C:\\w");
        for (const wchar_t* name : {L"single", L"subpages"}) {
            const std::wstring folder = std::wstring(L"C:\\w\\") + name;
            const CreateProjectResult result = CreateProjectFromTemplate(folder, name, c.title);
            ASSERT_EQ(result.outcome, c.outcome) << ToUtf8(c.title);
            if (!c.shown) {
                EXPECT_FALSE(files.Exists(folder)) << ToUtf8(c.title);
                continue;
            }
            CKeyFileDocument page;
            ASSERT_TRUE(page.Load(folder + L"\\RESOURCE\\START.MENU"));
            CProfile archive;
            ASSERT_TRUE(
                archive.OpenText(DecodeText(page.Serialize().data(), page.Serialize().size())));
            EXPECT_EQ(page.Get(L"WINDOW", L"TITLE"), c.shown) << ToUtf8(c.title);
            EXPECT_EQ(archive.ReadString(L"WINDOW", L"TITLE", L""), c.shown) << ToUtf8(c.title);
        }
    }
}
