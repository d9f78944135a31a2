#include "medium/ArchivePacking.h"

#include "archive/ArchiveFormat.h"
#include "archive/CArchiveWriter.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "model/KeyFileDocument.h"

#include <functional>
#include <memory>

namespace {

constexpr size_t kProgressFiles = 100;
constexpr int64_t kProgressBytes = 8 * 1024 * 1024;
// Files are read and written in pieces of this length, so memory stays flat however large.
constexpr size_t kPieceBytes = 1024 * 1024;

// The names an archive can hold and list: a form in the ANSI code page that converts back
// unchanged, at most 239 bytes, and no "|" (the reader lists names separated by it).
PackOutcome CheckEntryName(const std::wstring& name, int64_t& ansiBytes) {
    if (name.find(L'|') != std::wstring::npos)
        return PackOutcome::kNameWithBar;
    std::string ansi;
    if (!CodePage().ToAnsi(name, ansi) || CodePage().ToWide(ansi.data(), ansi.size()) != name)
        return PackOutcome::kNameNotAnsi;
    ansiBytes = static_cast<int64_t>(ansi.size());
    if (ansi.size() > CArchiveWriter::kMaxNameBytes)
        return PackOutcome::kNameTooLong;
    return PackOutcome::kPacked;
}

// Reads a whole file in pieces (through piece, kept for the next file) to sink; false when it
// cannot be opened or read, or its length is not size (it changed since it was measured).
bool ReadInPieces(const std::wstring& path, uint64_t size, std::vector<uint8_t>& piece,
                  const std::function<void(const uint8_t*, size_t)>& sink) {
    const std::unique_ptr<IReadStream> input = Files().OpenForRead(path);
    if (!input)
        return false;
    piece.resize(kPieceBytes);
    uint64_t total = 0;
    for (;;) {
        const size_t got = input->Read(piece.data(), piece.size());
        if (got == 0)
            break;
        total += got;
        if (total > size)
            return false;
        sink(piece.data(), got);
    }
    return total == size;
}

// A page file larger than this is no page the menu would read whole; it is packed as it is.
constexpr uint64_t kLargestPage = 16 * 1024 * 1024;

// The bytes a page file is packed as: with every line ended by CR LF, since the archive's reader
// ends a value at the next CR, and every key's line as both readers read it, since the archive's
// reader keeps blanks and quotes that the disk reader takes away. False when the page already is
// so (it is packed as it lies).
bool PackedPage(const FolderFile& file, uint64_t size, std::vector<uint8_t>& bytes) {
    if (!HasExtension(file.name, L"menu") || size > kLargestPage)
        return false;
    CKeyFileDocument page;
    if (!page.Load(file.path))
        return false;
    const uint64_t before = page.Revision();
    page.EndLinesWithCrLf();
    page.WriteLinesAsBothReadersRead();
    if (page.Revision() == before)
        return false;
    bytes = page.Serialize();
    return true;
}

// Progress every 100 files or 8 MB, so only large folders show any.
class PackProgress {
public:
    PackProgress(IMediumProgress& progress, size_t total) : progress_(progress), total_(total) {}
    ~PackProgress() {
        if (shown_)
            progress_.StepDone();
    }
    PackProgress(const PackProgress&) = delete;
    PackProgress& operator=(const PackProgress&) = delete;
    void Add(size_t files, int64_t bytes) {
        if (files < nextFiles_ && bytes < nextBytes_)
            return;
        progress_.Packing(files, total_, bytes);
        shown_ = true;
        nextFiles_ = (files / kProgressFiles + 1) * kProgressFiles;
        nextBytes_ = (bytes / kProgressBytes + 1) * kProgressBytes;
    }

private:
    IMediumProgress& progress_;
    size_t total_;
    size_t nextFiles_ = kProgressFiles;
    int64_t nextBytes_ = kProgressBytes;
    bool shown_ = false;
};

} // namespace

namespace {

PackResult Refused(PackResult result, PackOutcome outcome, const std::wstring& path) {
    result.outcome = outcome;
    result.path = path;
    return result;
}

} // namespace

PackResult PackFolder(const std::wstring& folder, const std::wstring& archivePath,
                      const std::wstring& password, IMediumProgress& progress) {
    PackResult result;
    result.folder = folder;
    result.archive = archivePath;
    if (password.size() > archive::kMaxPasswordLength) {
        result.value = static_cast<int64_t>(password.size());
        return Refused(std::move(result), PackOutcome::kPasswordTooLong, std::wstring());
    }
    if (!Files().IsFolder(folder))
        return Refused(std::move(result), PackOutcome::kNotAFolder, folder);
    if (Files().IsFolder(archivePath))
        return Refused(std::move(result), PackOutcome::kArchiveIsFolder, archivePath);

    FolderListing listing = CollectFolderFiles(folder, archivePath, CArchiveWriter::kMaxEntries);
    if (!listing.Listed()) {
        result.listing = std::move(listing);
        return Refused(std::move(result), PackOutcome::kFolderUnlisted, std::wstring());
    }
    PackResult packed = PackFiles(listing.files, archivePath, password, progress);
    packed.folder = folder;
    packed.skippedItself = listing.skipped;
    packed.special = std::move(listing.special);
    packed.links = std::move(listing.links);
    return packed;
}

PackResult PackFiles(const std::vector<FolderFile>& files, const std::wstring& archivePath,
                     const std::wstring& password, IMediumProgress& progress) {
    PackResult result;
    result.archive = archivePath;
    const auto refuse = [&result](PackOutcome outcome, const std::wstring& path) {
        result.outcome = outcome;
        result.path = path;
        return result;
    };
    if (password.size() > archive::kMaxPasswordLength) {
        result.value = static_cast<int64_t>(password.size());
        return refuse(PackOutcome::kPasswordTooLong, std::wstring());
    }
    if (Files().IsFolder(archivePath))
        return refuse(PackOutcome::kArchiveIsFolder, archivePath);
    if (files.size() > static_cast<size_t>(CArchiveWriter::kMaxEntries)) {
        result.listing.outcome = FolderListOutcome::kTooManyFiles;
        result.listing.path = files[CArchiveWriter::kMaxEntries].path;
        result.listing.limit = CArchiveWriter::kMaxEntries;
        return refuse(PackOutcome::kFolderUnlisted, std::wstring());
    }
    // Every name is checked, and every file measured, before anything is written.
    for (const auto& file : files) {
        const PackOutcome name = CheckEntryName(file.name, result.value);
        if (name != PackOutcome::kPacked) {
            result.name = file.name;
            return refuse(name, file.path);
        }
    }
    result.value = 0;
    CArchiveWriter writer;
    std::vector<uint64_t> sizes;
    // Pages packed in another form than they lie, by their place in files.
    std::vector<std::vector<uint8_t>> pages(files.size());
    std::vector<bool> rewritten(files.size(), false);
    for (size_t i = 0; i < files.size(); ++i) {
        const FolderFile& file = files[i];
        const std::unique_ptr<IReadStream> input = Files().OpenForRead(file.path);
        if (!input)
            return refuse(PackOutcome::kCannotRead, file.path);
        uint64_t size = input->Size();
        if (PackedPage(file, size, pages[i])) {
            rewritten[i] = true;
            size = pages[i].size();
        }
        sizes.push_back(size);
        if (!writer.AddEntrySize(file.name, size)) {
            result.detail = writer.Error();
            return refuse(PackOutcome::kEntryRefused, file.path);
        }
    }

    // The archive is written as the files are read, one piece at a time.
    const std::unique_ptr<IWriteStream> out =
        Files().OpenForWrite(archivePath, WriteMode::kReplace);
    if (!out)
        return refuse(PackOutcome::kCannotWrite, archivePath);
    const std::vector<uint8_t> head = writer.WriteHead(password);
    bool written = out->Write(head.data(), head.size());
    CArchiveWriter::BlockWriter blocks(password);
    std::vector<uint8_t> piece;
    std::vector<uint8_t> filePiece;
    int64_t totalBytes = 0;
    {
        PackProgress packing(progress, files.size());
        for (size_t i = 0; i < files.size() && written; ++i) {
            blocks.Begin();
            const auto add = [&](const uint8_t* data, size_t size) {
                blocks.Add(data, size, piece);
                written = written && out->Write(piece.data(), piece.size());
            };
            bool read = true;
            if (rewritten[i])
                add(pages[i].data(), pages[i].size());
            else
                read = ReadInPieces(files[i].path, sizes[i], filePiece, add);
            if (!read) {
                out->Close();
                return refuse(PackOutcome::kChangedWhileRead, files[i].path);
            }
            blocks.Finish(piece);
            written = written && out->Write(piece.data(), piece.size());
            totalBytes += static_cast<int64_t>(sizes[i]);
            packing.Add(i + 1, totalBytes);
        }
    }
    if (!out->Close() || !written)
        return refuse(PackOutcome::kCannotWrite, archivePath);
    result.files = files.size();
    result.bytes = totalBytes;
    result.withPassword = !password.empty();
    return result;
}
