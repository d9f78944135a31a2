// Archives written and read in pieces: the same bytes as the whole-archive writer, and the same
// entries as the whole-archive reader, whatever the pieces' lengths.
#include "MemoryFileSystem.h"
#include "archive/CArchiveStream.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Steps a linear congruential generator and takes bits 16 to 23 of each state. Unsigned
// wrap-around is well defined, so equal size and seed give equal bytes, and the tests can
// regenerate an entry's data instead of storing it.
Bytes Pattern(size_t size, unsigned seed) {
    Bytes bytes(size);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return bytes;
}

} // namespace

TEST(ArchiveStream, WrittenInAnyPiecesAndReadBackAsTheWholeReaderReadsIt) {
    // Covers an empty entry, both sides of the 32-byte pattern and one entry just over 2 MB.
    const std::vector<size_t> sizes = {0, 1, 31, 32, 33, 1000, 2 * 1024 * 1024 + 7};
    for (const std::wstring password : {L"", L"pw", L"\u00E9\u00E9\u00E9"}) {
        CArchiveWriter whole, pieces;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const std::wstring name = L"dir\\e" + std::to_wstring(i);
            ASSERT_TRUE(whole.AddEntry(name, Pattern(sizes[i], static_cast<unsigned>(i))));
            // Only the size is registered here, because the head is written before any data is
            // supplied.
            ASSERT_TRUE(pieces.AddEntrySize(name, sizes[i]));
        }
        Bytes written = pieces.WriteHead(password);
        CArchiveWriter::BlockWriter blocks(password);
        Bytes out;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const Bytes data = Pattern(sizes[i], static_cast<unsigned>(i));
            // One block writer serves the whole archive, in the order the entries were registered;
            // Begin and Finish bracket each entry, even the empty one, for which the loop below
            // never runs.
            blocks.Begin();
            // Pieces of 7, 13, 19, ... bytes: never on the 32-byte pattern.
            for (size_t done = 0, step = 7; done < data.size(); done += step, step += 6) {
                // The last piece is clipped to what remains: 33 bytes go in as 7, 13 and 13.
                const size_t length = std::min(step, data.size() - done);
                blocks.Add(data.data() + done, length, out);
                // Appending out after every call gives the right archive only if Add leaves in it
                // just the bytes that call produced.
                written.insert(written.end(), out.begin(), out.end());
            }
            blocks.Finish(out);
            written.insert(written.end(), out.begin(), out.end());
        }
        ASSERT_EQ(written, whole.Write(password));

        MemoryFileSystem files;
        ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
        files.AddFile(L"C:\\a.dat", written);
        CFileArchive reader;
        ASSERT_TRUE(reader.OpenFile(L"C:\\a.dat", password));
        CArchiveStream stream;
        ASSERT_EQ(stream.Open(L"C:\\a.dat", password), CArchiveStream::OpenResult::kOk);
        EXPECT_EQ(stream.IsProtected(), !password.empty());
        ASSERT_EQ(stream.EntryCount(), reader.EntryCount());
        EXPECT_EQ(stream.TotalSize(), reader.TotalSize());
        for (int i = 0; i < stream.EntryCount(); ++i) {
            Bytes read;
            ASSERT_TRUE(stream.ReadNext([&](const uint8_t* data, size_t size) {
                // Appends, so the entry may arrive in one or several calls.
                read.insert(read.end(), data, data + size);
                return true;
            }));
            int32_t size = 0;
            const uint8_t* expected = reader.GetEntryData(stream.EntryName(i), size);
            // Holds for the empty entry too: its data pointer must be non-null although its size
            // is 0.
            ASSERT_NE(expected, nullptr);
            EXPECT_EQ(read, Bytes(expected, expected + size)) << i;
        }
        // Once every entry has been read, a further call must fail rather than start over.
        EXPECT_FALSE(stream.ReadNext([](const uint8_t*, size_t) { return true; }));
    }
}

TEST(ArchiveStream, RefusesWhatTheWholeReaderRefuses) {
    CArchiveWriter writer;
    ASSERT_TRUE(writer.AddEntry(L"a", Pattern(100, 1)));
    ASSERT_TRUE(writer.AddEntry(L"b", Pattern(5000, 2)));
    const Bytes good = writer.Write(L"pw");
    MemoryFileSystem files;
    ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr}};
    // The same stream is reused for every attempt, so a failed Open must not affect the result of
    // the next.
    CArchiveStream stream;
    EXPECT_EQ(stream.Open(L"C:\\none.dat", L""), CArchiveStream::OpenResult::kCannotRead);

    files.AddFile(L"C:\\a.dat", good);
    EXPECT_EQ(stream.Open(L"C:\\a.dat", L"wrong"), CArchiveStream::OpenResult::kWrongPassword);
    // A protected archive opened with no password counts as a wrong password, not as damage.
    EXPECT_EQ(stream.Open(L"C:\\a.dat", L""), CArchiveStream::OpenResult::kWrongPassword);

    // Cut anywhere inside the blocks, or a size that promises more than the file holds.
    for (size_t cut : {size_t{10}, size_t{200}, good.size() - 1}) {
        files.AddFile(L"C:\\cut.dat", Bytes(good.begin(), good.begin() + cut));
        EXPECT_EQ(stream.Open(L"C:\\cut.dat", L"pw"), CArchiveStream::OpenResult::kDamaged) << cut;
    }
    Bytes big = good;
    // The third byte of a low-byte-first number weighs 65536, so 0x10 adds 16 * 65536 = 1048576
    // and 5000 becomes 1053576. The field four bytes on gets the same change.
    big[96 + 256 + 240 + 2] = 0x10; // entry b's size grows by 1 MB
    big[96 + 256 + 244 + 2] = 0x10;
    files.AddFile(L"C:\\big.dat", big);
    EXPECT_EQ(stream.Open(L"C:\\big.dat", L"pw"), CArchiveStream::OpenResult::kDamaged);
}
