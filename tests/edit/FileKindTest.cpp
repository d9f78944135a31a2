// The kind of file a key names, and the folder each kind was last picked from.
#include "edit/FileKind.h"
#include "MemoryFileSystem.h"
#include "edit/LastFolders.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kFile[] = L"C:\\Users\\me\\AppData\\Kestrane\\Designer\\folders.txt";

} // namespace

TEST(FileKind, ReadFromTheKeysName) {
    const struct {
        const wchar_t* key;
        FileKind kind;
    } cases[] = {
        {L"BGIMAGEFILE", FileKind::Picture},  {L"IMAGEFILE", FileKind::Picture},
        {L"bitmap", FileKind::Picture},       {L"ICONFILE", FileKind::Icon},
        {L"BGSOUNDFILE", FileKind::Sound},    {L"EXE_FILE", FileKind::Program},
        {L"DOC_FILE", FileKind::Document},    {L"TEXTFILE", FileKind::Document},
        {L"LICENSEFILE", FileKind::Document}, {L"NOTEFILE", FileKind::Document},
        {L"PARAM_FILE", FileKind::Any},       {L"", FileKind::Any},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FileKindOfKey(test.key), test.kind) << test.key;
}

TEST(LastFolders, EachKindKeepsItsOwn) {
    MemoryFileSystem files;
    files.AddFolder(L"C:\\Users\\me");
    EXPECT_EQ(ReadLastFolder(files, kFile, FileKind::Picture), L"") << "no file yet";
    ASSERT_TRUE(WriteLastFolder(files, kFile, FileKind::Picture, L"C:\\Bilder\\\u00C4pfel"))
        << "the folders are made";
    ASSERT_TRUE(WriteLastFolder(files, kFile, FileKind::Sound, L"D:\\Sounds"));
    ASSERT_TRUE(WriteLastFolder(files, kFile, FileKind::Picture, L"C:\\Other pictures"));
    EXPECT_EQ(ReadLastFolder(files, kFile, FileKind::Picture), L"C:\\Other pictures");
    EXPECT_EQ(ReadLastFolder(files, kFile, FileKind::Sound), L"D:\\Sounds");
    EXPECT_EQ(ReadLastFolder(files, kFile, FileKind::Program), L"");

    // Lines someone else wrote: unknown names and lines without "=" change nothing.
    files.AddTextFile(kFile, "x\r\nold=C:\\O\r\nprograms=C:\\T\r\n");
    EXPECT_EQ(ReadLastFolder(files, kFile, FileKind::Program), L"C:\\T");
    EXPECT_EQ(ReadLastFolder(files, kFile, FileKind::Picture), L"");

    // A file that cannot be replaced stays as it was.
    files.Lock(kFile);
    EXPECT_FALSE(WriteLastFolder(files, kFile, FileKind::Program, L"C:\\U"));
    EXPECT_EQ(ReadLastFolder(files, kFile, FileKind::Program), L"C:\\T");
}
