// A project packed into an archive: pages, pictures, texts and files for outside programs come
// out of the archive first and from the disk only when the archive lacks them.
#include "MemoryFileSystem.h"
#include "archive/CArchiveWriter.h"
#include "base/CByteBuffer2.h"
#include "archive/CFileArchive.h"
#include "model/CMenuDoc.h"
#include "base/Clock.h"
#include "model/IPictureTarget.h"
#include "base/PortableProfileStore.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class RecordingPicture final : public IPictureTarget {
public:
    bool memoryWorks = true;
    std::string loadedFrom;
    bool LoadFromMemory(const uint8_t* data, size_t size) override {
        if (!memoryWorks)
            return false;
        loadedFrom = "memory:" + std::string(data, data + size);
        return true;
    }
    bool LoadFromFile(const std::wstring& path) override {
        loadedFrom = "file:" + ToUtf8(path);
        return Files().Exists(path);
    }
};

class MenuDocArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs.AddFolder(L"C:\\Temp");
        fs.SetEnvironment(L"TEMP", L"C:\\Temp");
        CArchiveWriter writer;
        writer.AddEntry(L"START.MENU",
                        EncodeUtf16LeWithBom(L"[MENU]\r\nNAME=Packed\r\nPAGETYPE=MAINPAGE\r\n"
                                             L"[WINDOW]\r\nWIDTH=500\r\nTITLE=From archive\r\n"
                                             L"BGIMAGEFILE=%CURRENTDIR%\\pics\\bg.png\r\n"
                                             L"[SUBMENUS]\r\nSUBMENU-000=sub.menu\r\n"));
        writer.AddEntry(L"SUB.MENU",
                        Bytes("[MENU]\r\nNAME=Sub\r\n[WINDOW]\r\nTITLE=Packed sub\r\n"));
        writer.AddEntry(L"logo.png", Bytes("LOGO"));
        writer.AddEntry(L"doc\\manual.pdf", Bytes("%PDF"));
        image = writer.Write();
        ASSERT_TRUE(archive.OpenMemory(image.data(), image.size()));
        ASSERT_TRUE(doc.Load(L"START.MENU", L"E:", &archive));
    }

    MemoryFileSystem fs;
    PortableProfileStore store;
    ScopedPlatform platform{{&fs, &store}};
    std::vector<uint8_t> image;
    CFileArchive archive;
    CMenuDoc doc;
};

} // namespace

TEST_F(MenuDocArchiveTest, PagesAreReadFromTheArchiveByTheirFileName) {
    EXPECT_EQ(doc.MainPage().Title(), L"From archive");
    EXPECT_EQ(doc.MainPage().Width(), 500);
    EXPECT_EQ(doc.MainPage().BgImageFile(), L"E:\\pics\\bg.png");
    CMenuPage* sub = doc.LoadSubPage(L"sub.menu", L"E:\\RESOURCE\\sub.MENU");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Title(), L"Packed sub") << "found by its file name in any case";
    EXPECT_EQ(sub->Width(), 500);
}

TEST_F(MenuDocArchiveTest, ArchiveDataByNameThenByFileNamePart) {
    int32_t size = 0;
    ASSERT_NE(doc.GetArchiveData(L"pics\\logo.png", size), nullptr);
    EXPECT_EQ(size, 4);
    EXPECT_NE(doc.GetArchiveData(L"DOC\\MANUAL.PDF", size), nullptr);
    EXPECT_EQ(doc.GetArchiveData(L"missing.png", size), nullptr);
    EXPECT_EQ(size, 0);

    CByteBuffer2 buffer;
    ASSERT_TRUE(doc.ReadFileBytes(L"E:\\x\\logo.png", buffer));
    EXPECT_EQ(std::string(buffer.Data(), buffer.Data() + buffer.Size()), "LOGO");
    fs.AddTextFile(L"E:\\readme.txt", "disk");
    ASSERT_TRUE(doc.ReadFileBytes(L"E:\\readme.txt", buffer)) << "not packed: from the disk";
    EXPECT_EQ(buffer.Size(), 6);
}

TEST_F(MenuDocArchiveTest, PicturesFromTheArchiveElseFromTheDisk) {
    RecordingPicture picture;
    EXPECT_TRUE(doc.LoadPicture(L"%CURRENTDIR%\\logo.png", picture));
    EXPECT_EQ(picture.loadedFrom, "memory:LOGO");

    picture.memoryWorks = false; // bytes that are no picture: the disk file is tried
    fs.AddTextFile(L"E:\\logo.png", "x");
    EXPECT_TRUE(doc.LoadPicture(L"E:\\logo.png", picture));
    EXPECT_EQ(picture.loadedFrom, "file:E:\\logo.png");

    CMenuDoc plain;
    EXPECT_FALSE(plain.LoadPicture(L"E:\\none.png", picture));
    EXPECT_EQ(picture.loadedFrom, "file:E:\\none.png");
}

TEST_F(MenuDocArchiveTest, ExtractToTempWritesOncePerDayAndName) {
    std::wstring name = L"doc\\manual.pdf";
    ASSERT_TRUE(doc.ExtractToTemp(name));
    EXPECT_EQ(name, L"C:\\Temp\\TQV\\RES-" + TodayStamp() + L"_manual.pdf");
    ASSERT_NE(fs.FileBytes(name), nullptr);
    EXPECT_EQ(*fs.FileBytes(name), Bytes("%PDF"));

    int writes = fs.writes;
    std::wstring again = L"%CURRENTDIR%\\doc\\manual.pdf";
    EXPECT_FALSE(doc.ExtractToTemp(again)) << "neither the name nor its file-name part is an entry";
    // The file is named after the entry as the archive stores it, whatever the spelling asked.
    for (const wchar_t* asked : {L"doc\\manual.pdf", L"DOC\\Manual.PDF"}) {
        again = asked;
        ASSERT_TRUE(doc.ExtractToTemp(again)) << asked;
        EXPECT_EQ(again, name) << asked;
    }
    EXPECT_EQ(fs.writes, writes) << "the file of today is used as it is";

    std::wstring byFileName = L"E:\\pics\\LOGO.PNG";
    ASSERT_TRUE(doc.ExtractToTemp(byFileName));
    EXPECT_EQ(byFileName, L"C:\\Temp\\TQV\\RES-" + TodayStamp() + L"_logo.png");

    std::wstring missing = L"none.pdf";
    EXPECT_FALSE(doc.ExtractToTemp(missing));
    EXPECT_EQ(missing, L"none.pdf");
}

// The temporary folder is shared with other media and programs: a file of the right name is
// trusted only when it holds the entry's bytes.
TEST_F(MenuDocArchiveTest, ExtractToTempReusesAFileOnlyWithTheEntrysBytes) {
    const std::wstring path = L"C:\\Temp\\TQV\\RES-" + TodayStamp() + L"_manual.pdf";
    fs.AddFile(path, Bytes("another medium's manual"));
    std::wstring name = L"doc\\manual.pdf";
    ASSERT_TRUE(doc.ExtractToTemp(name));
    EXPECT_EQ(name, path);
    EXPECT_EQ(*fs.FileBytes(path), Bytes("%PDF")) << "written again";

    // Open in a program, with other bytes: this entry gets a name of its own beside it.
    fs.AddFile(path, Bytes("swapped"));
    fs.Lock(path);
    const std::wstring second = L"C:\\Temp\\TQV\\RES-" + TodayStamp() + L"_manual-2.pdf";
    name = L"doc\\manual.pdf";
    ASSERT_TRUE(doc.ExtractToTemp(name));
    EXPECT_EQ(name, second);
    EXPECT_EQ(*fs.FileBytes(second), Bytes("%PDF"));
    EXPECT_EQ(*fs.FileBytes(path), Bytes("swapped"));

    // Open in a program with the entry's bytes: nothing to write, the file is used.
    fs.AddFile(path, Bytes("%PDF"));
    const int writes = fs.writes;
    name = L"doc\\manual.pdf";
    ASSERT_TRUE(doc.ExtractToTemp(name));
    EXPECT_EQ(name, path);
    EXPECT_EQ(fs.writes, writes);
}

TEST_F(MenuDocArchiveTest, ExtractToTempNeedsATemporaryFolder) {
    MemoryFileSystem bare; // no TEMP, no TMP
    ScopedPlatform noTemp({&bare});
    std::wstring name = L"logo.png";
    EXPECT_FALSE(doc.ExtractToTemp(name));
    EXPECT_EQ(bare.writes, 0);
    // A TEMP that depends on the current folder or drive would put the file there.
    for (const wchar_t* relative : {L"Temp", L"\\", L"\\Temp"}) {
        bare.AddFolder(relative);
        bare.SetEnvironment(L"TEMP", relative);
        EXPECT_FALSE(doc.ExtractToTemp(name)) << relative;
        EXPECT_EQ(bare.writes, 0) << relative;
    }
}

TEST(DateStamp, TwoDigitsEach) {
    EXPECT_EQ(DateStamp(2014, 3, 5), L"140305");
    EXPECT_EQ(DateStamp(2026, 12, 15), L"261215");
    EXPECT_EQ(TodayStamp().size(), 6u);
}
