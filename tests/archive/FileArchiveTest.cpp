#include "MemoryFileSystem.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "archive/ExtractedFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace {

using Entries = std::vector<std::pair<std::wstring, std::vector<uint8_t>>>;

std::vector<uint8_t> MakeArchive(const Entries& entries, const std::wstring& password = L"") {
    CArchiveWriter writer;
    for (const auto& entry : entries)
        EXPECT_TRUE(writer.AddEntry(entry.first, entry.second)) << writer.Error();
    return writer.Write(password);
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + size);
    return bytes;
}

void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Serves the first kept bytes of a file, at most piece bytes a read, while reporting the size
// the whole file had when it was opened.
class PieceStream final : public IReadStream {
public:
    PieceStream(std::vector<uint8_t> bytes, size_t piece, size_t kept)
        : bytes_(std::move(bytes)), piece_(piece), kept_(std::min(kept, bytes_.size())) {}
    size_t Read(void* buffer, size_t size) override {
        const size_t count = std::min({size, piece_, kept_ - position_});
        std::copy_n(bytes_.data() + position_, count, static_cast<uint8_t*>(buffer));
        position_ += count;
        return count;
    }
    uint64_t Size() const override { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
    size_t piece_, kept_;
    size_t position_ = 0;
};

// The in-memory file system, counting folder creations, and with files that can be read in
// uneven pieces or cut short while they are read.
class CountingFileSystem final : public IFileSystem {
public:
    MemoryFileSystem inner;
    int createdFolders = 0;
    size_t piece = SIZE_MAX;
    size_t kept = SIZE_MAX;

    bool Exists(const std::wstring& p) override { return inner.Exists(p); }
    bool IsFolder(const std::wstring& p) override { return inner.IsFolder(p); }
    bool ReadFile(const std::wstring& p, std::vector<uint8_t>& b) override {
        return inner.ReadFile(p, b);
    }
    std::unique_ptr<IReadStream> OpenForRead(const std::wstring& p) override {
        if (piece == SIZE_MAX && kept == SIZE_MAX)
            return IFileSystem::OpenForRead(p);
        std::vector<uint8_t> bytes;
        if (!inner.ReadFile(p, bytes))
            return nullptr;
        return std::make_unique<PieceStream>(std::move(bytes), piece, kept);
    }
    bool WriteFile(const std::wstring& p, const uint8_t* d, size_t s) override {
        return inner.WriteFile(p, d, s);
    }
    bool CreateFolder(const std::wstring& p) override {
        ++createdFolders;
        return inner.CreateFolder(p);
    }
    std::wstring CurrentFolder() override { return inner.CurrentFolder(); }
    bool SetCurrentFolder(const std::wstring& p) override { return inner.SetCurrentFolder(p); }
    bool GetEnvironment(const std::wstring& n, std::wstring& v) override {
        return inner.GetEnvironment(n, v);
    }
    std::wstring DisplayName(const std::wstring& p) override { return inner.DisplayName(p); }
    bool ListFolder(const std::wstring& f, std::vector<FolderEntry>& e) override {
        return inner.ListFolder(f, e);
    }
};

class FileArchiveTest : public ::testing::Test {
protected:
    CountingFileSystem fs;
    MemoryFileSystem& files = fs.inner;
    ScopedPlatform platform{Platform{&fs, nullptr, nullptr, nullptr}};
    CFileArchive archive;

    bool OpenImage(const std::vector<uint8_t>& image, const std::wstring& password = L"") {
        files.AddFile(L"D:\\media\\MENU.DAT", image);
        return archive.OpenFile(L"D:\\media\\MENU.DAT", password);
    }
};

TEST_F(FileArchiveTest, RoundTripKeepsEveryEntrySize) {
    const size_t sizes[] = {0, 1, 31, 32, 33, 64, 3 * 1024 * 1024 + 5};
    Entries entries;
    int64_t total = 0;
    for (size_t size : sizes) {
        entries.push_back({L"data\\entry" + std::to_wstring(size) + L".bin", Pattern(size)});
        total += static_cast<int64_t>(size);
    }
    const std::vector<uint8_t> image = MakeArchive(entries);

    ASSERT_TRUE(OpenImage(image));
    EXPECT_TRUE(archive.IsLoaded());
    EXPECT_EQ(archive.LastError(), 0);
    EXPECT_EQ(archive.EntryCount(), 7);
    EXPECT_EQ(archive.TotalSize(), total);
    EXPECT_EQ(archive.ArchivePath(), L"D:\\media\\MENU.DAT");
    EXPECT_EQ(archive.ArchiveFolder(), L"D:\\media");

    CFileArchive memory;
    ASSERT_TRUE(memory.OpenMemory(image.data(), image.size()));
    EXPECT_TRUE(memory.ArchivePath().empty());
    for (const auto& entry : entries) {
        for (const CFileArchive* reader : {&archive, &memory}) {
            int32_t size = -1;
            const uint8_t* data = reader->GetEntryData(entry.first, size);
            ASSERT_NE(data, nullptr);
            ASSERT_EQ(static_cast<size_t>(size), entry.second.size());
            EXPECT_TRUE(std::equal(entry.second.begin(), entry.second.end(), data))
                << entry.second.size();
            // The padding comes out as zeros (and is readable: ASan checks).
            for (size_t i = entry.second.size(); i < (entry.second.size() / 32 + 1) * 32; ++i)
                ASSERT_EQ(data[i], 0);
        }
    }
}

TEST_F(FileArchiveTest, ProtectedArchiveNeedsTheRightPassword) {
    const std::vector<uint8_t> content = Pattern(100);
    const std::vector<uint8_t> image = MakeArchive({{L"START.MENU", content}}, L"geheim");

    for (const wchar_t* password : {L"", L"Geheim", L"geheim!"}) {
        EXPECT_FALSE(OpenImage(image, password)) << password;
        EXPECT_EQ(archive.LastError(), CFileArchive::kErrorPassword);
        EXPECT_FALSE(archive.IsLoaded());
        int32_t size = 0;
        EXPECT_EQ(archive.GetEntryData(L"START.MENU", size), nullptr);
        std::wstring names;
        EXPECT_EQ(archive.ListEntryNames(names), 0);
        EXPECT_TRUE(archive.EntryName(0).empty());
    }

    ASSERT_TRUE(OpenImage(image, L"geheim"));
    EXPECT_EQ(archive.LastError(), 0);
    int32_t size = 0;
    const uint8_t* data = archive.GetEntryData(L"START.MENU", size);
    ASSERT_EQ(size, 100);
    EXPECT_TRUE(std::equal(content.begin(), content.end(), data));

    // A memory image has no password to offer unless one was set before.
    CFileArchive memory;
    EXPECT_FALSE(memory.OpenMemory(image.data(), image.size()));
    EXPECT_EQ(memory.LastError(), CFileArchive::kErrorPassword);
    memory.SetPassword(L"geheim");
    ASSERT_TRUE(memory.OpenMemory(image.data(), image.size()));
    data = memory.GetEntryData(L"start.menu", size);
    ASSERT_EQ(size, 100);
    EXPECT_TRUE(std::equal(content.begin(), content.end(), data));
}

TEST_F(FileArchiveTest, FindsNamesInAnyLetterCase) {
    ASSERT_TRUE(OpenImage(MakeArchive({{L"START.MENU", Bytes("[WINDOW]")},
                                       {L"Bilder\\\u00C4rger.bmp", Bytes("BM")},
                                       {L"start.menu.bak", Bytes("old")}})));
    EXPECT_EQ(archive.FindEntry(L"start.menu"), 0);
    EXPECT_EQ(archive.FindEntry(L"Start.Menu"), 0);
    EXPECT_EQ(archive.FindEntry(L"bilder\\\u00E4RGER.BMP"), 1);
    EXPECT_EQ(archive.FindEntry(L"START"), -1);
    EXPECT_EQ(archive.FindEntry(L""), -1);
    EXPECT_EQ(archive.EntryName(1), L"Bilder\\\u00C4rger.bmp") << "as stored";
    for (int outside : {-1, 3, CFileArchive::kMaxEntries})
        EXPECT_TRUE(archive.EntryName(outside).empty()) << outside;
    std::wstring text;
    EXPECT_TRUE(archive.GetEntryText(L"start.MENU", text));
    EXPECT_EQ(text, L"[WINDOW]");
}

// Decoded as the platform reads a loose project file, so a page reads the same packed and loose.
TEST_F(FileArchiveTest, TextIsDecodedByItsByteOrderMarkAndAnsiOtherwise) {
    const std::vector<uint8_t> utf16{0xFF, 0xFE, 'A', 0, 0x00, 0x4E, 0, 0, 'c', 0};
    const std::vector<uint8_t> bigEndian{0xFE, 0xFF, 0, 'B', 0x4E, 0x00, 0, 0, 0, 'c'};
    const std::vector<uint8_t> utf8{0xEF, 0xBB, 0xBF, '[', 'M', ']', 0xC3, 0xA4, 0xE2, 0x82, 0xAC};
    const std::vector<uint8_t> ansi{'A', 0, 0x00, 0x4E};
    const std::vector<uint8_t> latin{'G', 'r', 0xFC, 0xDF, 0x80};
    ASSERT_TRUE(OpenImage(MakeArchive({{L"u.txt", utf16},
                                       {L"be.txt", bigEndian},
                                       {L"u8.txt", utf8},
                                       {L"a.txt", ansi},
                                       {L"l.txt", latin},
                                       {L"empty.txt", {}}})));
    const std::pair<const wchar_t*, std::wstring> expected[] = {
        {L"u.txt", L"A\u4E00"},  // ends at the NUL character
        {L"be.txt", L"B\u4E00"}, // big-endian after FE FF, also up to the NUL
        {L"u8.txt", L"[M]\u00E4\u20AC"},
        {L"a.txt", L"A"}, // the same bytes without the mark: ANSI up to the NUL byte
        {L"l.txt", L"Gr\u00FC\u00DF\u20AC"},
        {L"empty.txt", L""},
    };
    for (const auto& row : expected) {
        std::wstring text = L"stale";
        EXPECT_TRUE(archive.GetEntryText(row.first, text)) << row.first;
        EXPECT_EQ(text, row.second) << row.first;
    }
    std::wstring text = L"stale";
    EXPECT_FALSE(archive.GetEntryText(L"missing.txt", text));
    EXPECT_TRUE(text.empty());
}

TEST_F(FileArchiveTest, EmptyArchiveOpensButYieldsNothing) {
    ASSERT_TRUE(OpenImage(MakeArchive({})));
    EXPECT_TRUE(archive.IsLoaded());
    EXPECT_EQ(archive.EntryCount(), 0);
    std::wstring text;
    EXPECT_FALSE(archive.GetEntryText(L"START.MENU", text));
    files.AddFolder(L"D:\\out");
    EXPECT_FALSE(archive.ExtractEntry(L"START.MENU", L"D:\\out\\START.MENU"));
    archive.ExtractAll(L"D:\\out");
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(fs.createdFolders, 0);
}

TEST_F(FileArchiveTest, ExtractAllCreatesEachFolderOnceAndWritesEveryFile) {
    ASSERT_TRUE(OpenImage(MakeArchive({{L"images\\a.bmp", Bytes("AAAA")},
                                       {L"images\\b.bmp", Bytes("")},
                                       {L"START.MENU", Bytes("[WINDOW]")}})));
    files.AddFolder(L"D:\\out");
    archive.ExtractAll(L"D:\\out");
    EXPECT_EQ(fs.createdFolders, 1);
    EXPECT_TRUE(files.IsFolder(L"D:\\out\\images"));
    EXPECT_EQ(files.writes, 3);
    ASSERT_NE(files.FileBytes(L"D:\\out\\images\\a.bmp"), nullptr);
    EXPECT_EQ(*files.FileBytes(L"D:\\out\\images\\a.bmp"), Bytes("AAAA"));
    ASSERT_NE(files.FileBytes(L"D:\\out\\images\\b.bmp"), nullptr);
    EXPECT_TRUE(files.FileBytes(L"D:\\out\\images\\b.bmp")->empty());
    EXPECT_EQ(*files.FileBytes(L"D:\\out\\START.MENU"), Bytes("[WINDOW]"));

    // A missing target folder is made too.
    archive.ExtractAll(L"D:\\new\\deep");
    EXPECT_NE(files.FileBytes(L"D:\\new\\deep\\images\\b.bmp"), nullptr);
}

// Windows drops trailing blanks and dots and ignores letter case: such names are one file, and
// the first entry of them is the one that stays. A file that holds the bytes is not written again.
TEST_F(FileArchiveTest, ExtractAllWritesNamesThatWindowsFoldsTogetherOnce) {
    ASSERT_TRUE(OpenImage(MakeArchive({{L"good.txt", Bytes("first")},
                                       {L"good.txt ", Bytes("blank")},
                                       {L"GOOD.TXT.", Bytes("dot")},
                                       {L"sub\\x.txt", Bytes("x")},
                                       {L"Sub. \\X.TXT", Bytes("other x")}})));
    files.AddFolder(L"D:\\out");
    archive.ExtractAll(L"D:\\out");
    EXPECT_EQ(files.writes, 2);
    EXPECT_EQ(*files.FileBytes(L"D:\\out\\good.txt"), Bytes("first"));
    EXPECT_EQ(*files.FileBytes(L"D:\\out\\sub\\x.txt"), Bytes("x"));

    archive.ExtractAll(L"D:\\out");
    EXPECT_EQ(files.writes, 2) << "the files hold the entries' bytes already";
    files.AddFile(L"D:\\out\\good.txt", Bytes("swapped"));
    archive.ExtractAll(L"D:\\out");
    EXPECT_EQ(*files.FileBytes(L"D:\\out\\good.txt"), Bytes("first"));
}

TEST(FoldedFileName, EachPartWithoutTrailingBlanksAndDotsInLowerCase) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Good.TXT", L"good.txt"},
        {L"good.txt ", L"good.txt"},
        {L"good.txt. .", L"good.txt"},
        {L"A. \\b.txt", L"a\\b.txt"},
        {L"a/B ", L"a\\b"},
        {L".hidden", L".hidden"},
        {L".\\a", L"a"},
        {L"a\\\\b", L"a\\b"},
        {L"x\\... \\Y.", L"x\\y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldedFileName(c.first), c.second) << c.first;
}

TEST_F(FileArchiveTest, ExtractAllSkipsNamesThatLeaveTheTarget) {
    ASSERT_TRUE(OpenImage(MakeArchive({{L"..\\x", Bytes("1")},
                                       {L"C:\\x", Bytes("2")},
                                       {L"\\abs", Bytes("3")},
                                       {L"a/../../b", Bytes("4")},
                                       {L"ok\\fine.txt", Bytes("5")},
                                       {L"D:rel", Bytes("6")},
                                       {L"sub\\.. \\y", Bytes("7")},
                                       {L"top.txt", Bytes("8")}})));
    files.AddFolder(L"D:\\out\\target");
    archive.ExtractAll(L"D:\\out\\target");
    EXPECT_EQ(files.writes, 2);
    EXPECT_NE(files.FileBytes(L"D:\\out\\target\\ok\\fine.txt"), nullptr);
    EXPECT_NE(files.FileBytes(L"D:\\out\\target\\top.txt"), nullptr);
}

TEST_F(FileArchiveTest, ReadsAFileHandedOutInUnevenPieces) {
    // Pieces of 1000 bytes never line up with the 32-byte pattern nor with the blocks.
    const Entries entries{{L"a.bin", Pattern(5)},
                          {L"big.bin", Pattern(2 * 1024 * 1024 + 77)},
                          {L"b.bin", Pattern(64)}};
    const std::vector<uint8_t> image = MakeArchive(entries, L"pw");
    fs.piece = 1000;
    ASSERT_TRUE(OpenImage(image, L"pw"));
    for (const auto& entry : entries) {
        int32_t size = -1;
        const uint8_t* data = archive.GetEntryData(entry.first, size);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(static_cast<size_t>(size), entry.second.size());
        EXPECT_TRUE(std::equal(entry.second.begin(), entry.second.end(), data)) << entry.first;
    }
}

TEST_F(FileArchiveTest, FailsOnAFileCutShortWhileItIsRead) {
    const std::vector<uint8_t> image =
        MakeArchive({{L"one.bin", Pattern(40)}, {L"two.bin", Pattern(100)}});
    // Cut in the header, the info block, the directory, the first and the last block.
    for (size_t kept :
         {size_t{20}, size_t{60}, size_t{300}, size_t{96 + 512 + 10}, image.size() - 1}) {
        fs.kept = kept;
        EXPECT_FALSE(OpenImage(image)) << kept;
        EXPECT_FALSE(archive.IsLoaded()) << kept;
        EXPECT_EQ(archive.FindEntry(L"one.bin"), -1) << kept;
        EXPECT_EQ(archive.LastError(), 0) << kept;
    }
    fs.kept = image.size();
    EXPECT_TRUE(OpenImage(image));
}

TEST(FileArchiveNameTest, ContainedNames) {
    const std::pair<const wchar_t*, bool> rows[] = {
        {L"a.txt", true},       {L"images\\a.bmp", true}, {L"a..b", true},    {L"..a\\b..", true},
        {L".\\a", true},        {L".hidden", true},       {L"..", false},     {L"a\\..", false},
        {L"a/..\\b", false},    {L"...\\a", false},       {L".. \\a", false}, {L"/abs", false},
        {L"\\\\srv\\x", false}, {L"C:x", false},          {L"", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CFileArchive::IsContainedName(row.first), row.second) << row.first;
}

TEST_F(FileArchiveTest, RefusesMalformedImagesWithoutReadingPastThem) {
    const std::vector<uint8_t> good =
        MakeArchive({{L"one.bin", Pattern(40)}, {L"two.bin", Pattern(100)}});
    const size_t slot0 = 96, slot1 = 96 + 256;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> change;
        bool fileOpens, memoryOpens;
    };
    const Case cases[] = {
        {"unchanged", [](std::vector<uint8_t>&) {}, true, true},
        {"no magic", [](std::vector<uint8_t>& b) { b[6] = 'X'; }, false, false},
        {"more than 1000 entries", [](std::vector<uint8_t>& b) { PutInt32(b, 12, 1001); }, false,
         false},
        {"negative count", [](std::vector<uint8_t>& b) { PutInt32(b, 12, -1); }, false, false},
        {"directory past the end", [](std::vector<uint8_t>& b) { PutInt32(b, 12, 4); }, false,
         false},
        {"last block cut short", [](std::vector<uint8_t>& b) { b.pop_back(); }, false, false},
        {"only the header", [](std::vector<uint8_t>& b) { b.resize(32); }, false, false},
        {"block past the end",
         [=](std::vector<uint8_t>& b) {
             PutInt32(b, slot1 + 240, 129);
             PutInt32(b, slot1 + 244, 129);
         },
         false, false},
        {"negative size", [=](std::vector<uint8_t>& b) { PutInt32(b, slot0 + 240, -5); }, false,
         false},
        {"size of 2 GB in a small image",
         [=](std::vector<uint8_t>& b) { PutInt32(b, slot0 + 240, 0x7FFFFFF0); }, false, false},
        // A stored size is only read from files; memory images go by the size.
        {"stored block larger than the buffer",
         [=](std::vector<uint8_t>& b) { PutInt32(b, slot0 + 244, 64); }, false, true},
        {"negative stored size", [=](std::vector<uint8_t>& b) { PutInt32(b, slot0 + 244, -1); },
         false, true},
        {"stored block shorter than the buffer",
         [=](std::vector<uint8_t>& b) { PutInt32(b, slot0 + 244, 31); }, false, true},
        {"stored size within the same block",
         [=](std::vector<uint8_t>& b) { PutInt32(b, slot0 + 244, 33); }, true, true},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> image = good;
        c.change(image);
        EXPECT_EQ(OpenImage(image), c.fileOpens) << c.what;
        EXPECT_EQ(archive.IsLoaded(), c.fileOpens) << c.what;
        // An exact-size copy, so that any read past the image is caught by ASan.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[image.size()]);
        std::copy(image.begin(), image.end(), exact.get());
        CFileArchive memory;
        EXPECT_EQ(memory.OpenMemory(exact.get(), image.size()), c.memoryOpens) << c.what;
        EXPECT_EQ(memory.LastError(), 0) << c.what;
    }
}

TEST_F(FileArchiveTest, MemoryImagesNeedAtLeast196Bytes) {
    std::vector<uint8_t> image = MakeArchive({});
    ASSERT_EQ(image.size(), 96u);
    EXPECT_FALSE(archive.OpenMemory(image.data(), image.size()));
    image.resize(196);
    EXPECT_TRUE(archive.OpenMemory(image.data(), image.size()));
}

TEST_F(FileArchiveTest, AnotherOpenReplacesTheArchive) {
    ASSERT_TRUE(OpenImage(MakeArchive({{L"a", Bytes("1")}, {L"b", Bytes("2")}})));
    const std::vector<uint8_t> image = MakeArchive({{L"c", Pattern(300)}});
    ASSERT_TRUE(archive.OpenMemory(image.data(), image.size()));
    std::wstring names;
    EXPECT_EQ(archive.ListEntryNames(names), 1);
    EXPECT_EQ(names, L"c|");
    EXPECT_TRUE(archive.ArchivePath().empty());
    EXPECT_EQ(archive.TotalSize(), 300);

    EXPECT_FALSE(archive.OpenFile(L"D:\\missing.dat"));
    EXPECT_EQ(archive.EntryCount(), 0);
    EXPECT_EQ(archive.FindEntry(L"c"), -1);
}

class StandInResources final : public IProgramResources {
public:
    std::vector<uint8_t> bytes;
    bool honourMaxSize = true;
    std::wstring type, name;
    size_t maxSize = 0;
    bool Read(const std::wstring& t, const std::wstring& n, size_t max,
              std::vector<uint8_t>& out) override {
        type = t;
        name = n;
        maxSize = max;
        if (bytes.empty() || (honourMaxSize && bytes.size() > max))
            return false;
        out = bytes;
        return true;
    }
};

TEST(FileArchiveResourceTest, BuiltInArchiveMustHaveAPlausibleSize) {
    StandInResources resources;
    ScopedPlatform platform{Platform{nullptr, nullptr, nullptr, nullptr, &resources}};
    CFileArchive archive;
    EXPECT_FALSE(archive.OpenResource()); // none built in

    resources.bytes = MakeArchive({});
    resources.bytes.resize(256); // an image OpenMemory would take
    EXPECT_TRUE(archive.OpenMemory(resources.bytes.data(), resources.bytes.size()));
    EXPECT_FALSE(archive.OpenResource());
    EXPECT_EQ(resources.type, L"PROJECTFILE");
    EXPECT_EQ(resources.name, L"FILE_1");
    EXPECT_EQ(resources.maxSize, CFileArchive::kMaxResourceSize);

    resources.bytes = MakeArchive({});
    resources.bytes.resize(257);
    EXPECT_TRUE(archive.OpenResource());

    resources.bytes = MakeArchive({{L"START.MENU", Bytes("[WINDOW]")}});
    ASSERT_TRUE(archive.OpenResource());
    std::wstring text;
    EXPECT_TRUE(archive.GetEntryText(L"start.menu", text));
    EXPECT_EQ(text, L"[WINDOW]");

    resources.bytes = MakeArchive({{L"START.MENU", Bytes("[WINDOW]")}}, L"pw");
    EXPECT_FALSE(archive.OpenResource());
    EXPECT_EQ(archive.LastError(), CFileArchive::kErrorPassword);

    // A platform that ignores the limit still cannot hand over a larger archive.
    resources.honourMaxSize = false;
    resources.bytes = MakeArchive({});
    resources.bytes.resize(CFileArchive::kMaxResourceSize + 1);
    EXPECT_FALSE(archive.OpenResource());
}

} // namespace
