#include "programs/menupack/Menupack.h"

#include "archive/ArchiveFormat.h"
#include "archive/CArchiveStream.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "base/PathUtil.h"
#include "archive/PeResources.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "medium/FolderFiles.h"
#include "cli/ShownPath.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr size_t kProgressFiles = 100;
constexpr int64_t kProgressBytes = 8 * 1024 * 1024;
// Files are read and written in pieces of this length, so memory stays flat however large.
constexpr size_t kPieceBytes = 1024 * 1024;

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

int Fail(ICommandOutput& output, const std::wstring& message) {
    output.Err(L"menupack: " + message);
    return kExitFailure;
}

std::wstring MegaBytes(int64_t bytes) {
    const int64_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return DecimalText(tenths / 10) + L"." + DecimalText(tenths % 10) + L" MB";
}

// The names an archive can hold and list: a form in the ANSI code page that converts back
// unchanged, at most 239 bytes, and no "|" (the reader lists names separated by it).
bool CheckEntryName(const std::wstring& name, std::wstring& error) {
    if (name.find(L'|') != std::wstring::npos) {
        error = L"Cannot pack " + Quoted(name) + L": archives cannot list a name with \"|\".";
        return false;
    }
    std::string ansi;
    if (!CodePage().ToAnsi(name, ansi) || CodePage().ToWide(ansi.data(), ansi.size()) != name) {
        error = L"Cannot pack " + Quoted(name) + L": the name has no form in the ANSI code page.";
        return false;
    }
    if (ansi.size() > CArchiveWriter::kMaxNameBytes) {
        error = L"Cannot pack " + Quoted(name) + L": the name takes " +
                DecimalText(static_cast<int64_t>(ansi.size())) +
                L" bytes in the ANSI code page; an archive allows at most 239.";
        return false;
    }
    return true;
}

// A name as it can be shown: control characters (which could move the cursor, clear the line or
// hide what follows) as \xNN.
std::wstring Printable(const std::wstring& name) {
    static const wchar_t kHex[] = L"0123456789ABCDEF";
    std::wstring result;
    for (wchar_t c : name) {
        const auto code = static_cast<uint32_t>(c);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            result += L"\\x";
            result += kHex[(code >> 4) & 0xF];
            result += kHex[code & 0xF];
        } else {
            result += c;
        }
    }
    return result;
}

std::wstring QuotedName(const std::wstring& name) {
    return Quoted(Printable(name));
}

std::wstring QuotedPathName(const std::wstring& path) {
    return Quoted(Printable(ShownPath(path)));
}

// Opens an archive file to be read in one pass. A password on an archive without one is dropped
// with a note (the menu's reader would garble every entry with it).
bool OpenArchive(CArchiveStream& archive, const std::wstring& path, const std::wstring& password,
                 ICommandOutput& output) {
    const PathKind kind = Files().KindOf(path);
    if (kind == PathKind::kFolder) {
        Fail(output, QuotedPath(path) + L" is a folder, not an archive.");
        return false;
    }
    switch (archive.Open(path, password)) {
    case CArchiveStream::OpenResult::kOk:
        if (archive.PasswordIgnored())
            output.Err(L"menupack: note: " + QuotedPath(path) +
                       L" has no password; the password is ignored.");
        return true;
    case CArchiveStream::OpenResult::kWrongPassword:
        Fail(output, QuotedPath(path) + L": wrong or missing password.");
        return false;
    case CArchiveStream::OpenResult::kCannotRead:
        Fail(output, kind == PathKind::kSpecial
                         ? QuotedPath(path) + L" is not a regular file (a pipe, a device or a " +
                               L"socket); it is not read."
                         : L"Cannot read " + QuotedPath(path) + L".");
        return false;
    case CArchiveStream::OpenResult::kDamaged:
        break;
    }
    Fail(output, QuotedPath(path) + L" is not a resource archive, or it is damaged.");
    return false;
}

void NoteSpecialFiles(const std::vector<std::wstring>& special, const std::wstring& folder,
                      ICommandOutput& output) {
    for (const auto& name : special)
        output.Err(L"menupack: note: skipped " + QuotedPathName(JoinPath(folder, name)) +
                   L": not a regular file (a pipe, a device, a socket or a broken link).");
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

// Windows folds names that differ only in letter case, and drops dots and blanks at the end of
// each component: all the names that give one key are one file there.
std::wstring FoldedName(const std::wstring& name) {
    std::wstring key;
    size_t begin = 0;
    while (begin <= name.size()) {
        size_t end = name.find_first_of(L"\\/", begin);
        if (end == std::wstring::npos)
            end = name.size();
        std::wstring part = name.substr(begin, end - begin);
        while (!part.empty() && (part.back() == L'.' || part.back() == L' '))
            part.pop_back();
        if (!part.empty())
            key += (key.empty() ? L"" : L"\\") + ToLower(part);
        begin = end + 1;
    }
    return key;
}

// The device name a component of the path is on Windows ("CON", "NUL.txt", "com1 .log"), or
// empty: such a file opens the device instead.
std::wstring DeviceNameIn(const std::wstring& name) {
    static const wchar_t* const kDevices[] = {L"CON", L"PRN",    L"AUX",
                                              L"NUL", L"CONIN$", L"CONOUT$"};
    size_t begin = 0;
    while (begin <= name.size()) {
        size_t end = name.find_first_of(L"\\/", begin);
        if (end == std::wstring::npos)
            end = name.size();
        std::wstring base = name.substr(begin, std::min(name.find(L'.', begin), end) - begin);
        while (!base.empty() && base.back() == L' ')
            base.pop_back();
        const std::wstring upper = ToUpper(base);
        for (const wchar_t* device : kDevices) {
            if (upper == device)
                return base;
        }
        // COM1 to COM9 and LPT1 to LPT9, also with the superscript digits 1, 2 and 3.
        if (upper.size() == 4 &&
            (upper.compare(0, 3, L"COM") == 0 || upper.compare(0, 3, L"LPT") == 0) &&
            ((upper[3] >= L'1' && upper[3] <= L'9') || upper[3] == L'\u00B9' ||
             upper[3] == L'\u00B2' || upper[3] == L'\u00B3'))
            return base;
        begin = end + 1;
    }
    return {};
}

// Creates the folder and every missing folder above it.
bool MakeFolders(const std::wstring& path) {
    if (Files().IsFolder(path))
        return true;
    std::wstring parent;
    if (GetFolder(path, parent) && parent.size() < path.size())
        MakeFolders(parent);
    return Files().CreateFolder(path) || Files().IsFolder(path);
}

// Progress lines every 100 files or 8 MB, so only large folders show any.
class PackProgress {
public:
    PackProgress(ICommandOutput& output, size_t total) : output_(output), total_(total) {}
    ~PackProgress() {
        if (shown_)
            output_.EndProgress();
    }
    void Add(size_t files, int64_t bytes) {
        if (files < nextFiles_ && bytes < nextBytes_)
            return;
        output_.Progress(L"Packing: " + DecimalText(static_cast<int64_t>(files)) + L" of " +
                         DecimalText(static_cast<int64_t>(total_)) + L" files, " +
                         MegaBytes(bytes));
        shown_ = true;
        nextFiles_ = (files / kProgressFiles + 1) * kProgressFiles;
        nextBytes_ = (bytes / kProgressBytes + 1) * kProgressBytes;
    }

private:
    ICommandOutput& output_;
    size_t total_;
    size_t nextFiles_ = kProgressFiles;
    int64_t nextBytes_ = kProgressBytes;
    bool shown_ = false;
};

} // namespace

int CreateArchive(const std::wstring& folderArg, const std::wstring& archiveArg,
                  const std::wstring& password, ICommandOutput& output) {
    const std::wstring folder = CorePathOf(folderArg);
    const std::wstring archivePath = CorePathOf(archiveArg);
    if (password.size() > archive::kMaxPasswordLength) {
        output.Err(L"menupack: the password has " +
                   DecimalText(static_cast<int64_t>(password.size())) +
                   L" characters; an archive keeps only the first 30 in its key, so any " +
                   L"password that starts with them would open it. Use at most 30 characters.");
        return kExitUsage;
    }
    if (!Files().IsFolder(folder))
        return Fail(output, QuotedPath(folder) + L" is not a folder.");
    if (Files().IsFolder(archivePath))
        return Fail(output,
                    QuotedPath(archivePath) + L" is a folder; name the archive file to write.");

    std::vector<FolderFile> files;
    std::vector<std::wstring> special;
    bool skippedArchive = false;
    std::wstring error;
    if (!CollectFolderFiles(folder, archivePath, CArchiveWriter::kMaxEntries, files, skippedArchive,
                            special, error))
        return Fail(output, error);
    // Every name is checked, and every file measured, before anything is written.
    for (const auto& file : files) {
        if (!CheckEntryName(file.name, error))
            return Fail(output, error);
    }
    CArchiveWriter writer;
    std::vector<uint64_t> sizes;
    for (const auto& file : files) {
        const std::unique_ptr<IReadStream> input = Files().OpenForRead(file.path);
        if (!input)
            return Fail(output, L"Cannot read " + QuotedPath(file.path) + L".");
        sizes.push_back(input->Size());
        if (!writer.AddEntrySize(file.name, input->Size()))
            return Fail(output, writer.Error());
    }

    // The archive is written as the files are read, one piece at a time.
    const std::unique_ptr<IWriteStream> out =
        Files().OpenForWrite(archivePath, WriteMode::kReplace);
    if (!out)
        return Fail(output, L"Cannot write " + QuotedPath(archivePath) + L".");
    const std::vector<uint8_t> head = writer.WriteHead(password);
    bool written = out->Write(head.data(), head.size());
    CArchiveWriter::BlockWriter blocks(password);
    std::vector<uint8_t> piece;
    std::vector<uint8_t> filePiece;
    int64_t totalBytes = 0;
    {
        PackProgress progress(output, files.size());
        for (size_t i = 0; i < files.size() && written; ++i) {
            blocks.Begin();
            const bool read = ReadInPieces(
                files[i].path, sizes[i], filePiece, [&](const uint8_t* data, size_t size) {
                    blocks.Add(data, size, piece);
                    written = written && out->Write(piece.data(), piece.size());
                });
            if (!read) {
                out->Close();
                return Fail(output, L"Cannot read " + QuotedPath(files[i].path) +
                                        L", or it changed while it was packed; " +
                                        QuotedPath(archivePath) + L" is incomplete.");
            }
            blocks.Finish(piece);
            written = written && out->Write(piece.data(), piece.size());
            totalBytes += static_cast<int64_t>(sizes[i]);
            progress.Add(i + 1, totalBytes);
        }
    }
    if (!out->Close() || !written)
        return Fail(output, L"Cannot write " + QuotedPath(archivePath) + L".");
    if (skippedArchive)
        output.Err(L"menupack: note: " + QuotedPath(archivePath) +
                   L" lies inside the folder and was not packed into itself.");
    NoteSpecialFiles(special, folder, output);
    output.Out(L"Packed " + DecimalText(static_cast<int64_t>(files.size())) + L" files (" +
               DecimalText(totalBytes) + L" bytes) into " + QuotedPath(archivePath) +
               (password.empty() ? L"." : L", protected with a password."));
    return kExitOk;
}

int ListArchive(const std::wstring& archiveArg, const std::wstring& password,
                ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    CArchiveStream archive;
    if (!OpenArchive(archive, archivePath, password, output))
        return kExitFailure;
    int listed = 0;
    for (int i = 0; i < archive.EntryCount(); ++i) {
        if (archive.EntryName(i).empty())
            continue;
        std::wstring sizeText = DecimalText(archive.EntrySize(i));
        sizeText.insert(0, sizeText.size() < 12 ? 12 - sizeText.size() : 0, L' ');
        output.Out(sizeText + L"  " + Printable(archive.EntryName(i)));
        ++listed;
    }
    output.Out(DecimalText(archive.EntryCount()) + L" entries, " +
               DecimalText(archive.TotalSize()) + L" bytes" +
               (archive.IsProtected() ? L", protected with a password" : L""));
    if (listed != archive.EntryCount())
        output.Err(L"menupack: note: " +
                   DecimalText(static_cast<int64_t>(archive.EntryCount() - listed)) +
                   L" entries have no name.");
    return kExitOk;
}

namespace {

// Why an entry cannot be written to path below folder (relative is the entry's path below it),
// creating the folders on the way; empty when it can. No link is followed: a folder on the way
// or a file at the end that is a link refuses the entry.
std::wstring PrepareTarget(const std::wstring& folder, const std::wstring& relative, bool overwrite,
                           std::wstring& path) {
    path = folder;
    size_t begin = 0;
    for (;;) {
        const size_t end = relative.find(L'\\', begin);
        const std::wstring part =
            relative.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin);
        if (end == std::wstring::npos) {
            path += L"\\" + part;
            break;
        }
        begin = end + 1;
        if (part.empty() || part == L".")
            continue;
        path += L"\\" + part;
        switch (Files().KindOf(path)) {
        case PathKind::kFolder:
            continue;
        case PathKind::kLink:
            return QuotedPathName(path) + L" is a link; links are not followed.";
        case PathKind::kNone:
            if (Files().CreateFolder(path) && Files().KindOf(path) == PathKind::kFolder)
                continue;
            return L"cannot create the folder " + QuotedPathName(path) + L".";
        default:
            return QuotedPathName(path) + L" is not a folder.";
        }
    }
    switch (Files().KindOf(path)) {
    case PathKind::kNone:
        return {};
    case PathKind::kFile:
        return overwrite ? std::wstring()
                         : QuotedPathName(path) + L" exists; --overwrite replaces it.";
    case PathKind::kLink:
        return QuotedPathName(path) + L" is a link; links are not followed.";
    case PathKind::kFolder:
        return QuotedPathName(path) + L" is a folder.";
    case PathKind::kSpecial:
        break;
    }
    return QuotedPathName(path) + L" is not a regular file.";
}

} // namespace

int ExtractArchive(const std::wstring& archiveArg, const std::wstring& folderArg,
                   const std::wstring& password, bool overwrite, ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    const std::wstring folder = CorePathOf(folderArg);
    CArchiveStream archive;
    if (!OpenArchive(archive, archivePath, password, output))
        return kExitFailure;
    if (!MakeFolders(folder))
        return Fail(output, L"Cannot create the folder " + QuotedPath(folder) + L".");

    const auto skipEntry = [&archive] {
        return archive.ReadNext([](const uint8_t*, size_t) { return true; });
    };
    // The folded names written so far, each with the entry that took it.
    std::map<std::wstring, std::wstring> landed;
    size_t written = 0;
    const auto total = static_cast<size_t>(archive.EntryCount());
    for (int i = 0; i < archive.EntryCount(); ++i) {
        const std::wstring& name = archive.EntryName(i);
        std::wstring relative = name;
        std::replace(relative.begin(), relative.end(), L'/', L'\\');
        std::wstring reason;
        const std::wstring folded = FoldedName(name);
        const std::wstring device = DeviceNameIn(name);
        if (name.empty() || relative.back() == L'\\') {
            reason =
                L"entry " + DecimalText(i + 1) + L" " + QuotedName(name) + L" has no file name.";
        } else if (!CFileArchive::IsContainedName(name)) {
            // The same rule as the menu's own unpacking: nothing lands outside the target folder.
            reason = QuotedName(name) + L": the name would place it outside the folder.";
        } else if (!device.empty()) {
            reason = QuotedName(name) + L": " + Quoted(device) + L" is a device name on Windows.";
        } else if (landed.count(folded) != 0) {
            reason = QuotedName(name) + L" lands on the same file as " +
                     QuotedName(landed[folded]) + L" (on Windows).";
        }
        if (!reason.empty()) {
            output.Err(L"menupack: skipped " + reason);
            if (!skipEntry())
                break;
            continue;
        }
        landed[folded] = name;

        std::wstring path;
        reason = PrepareTarget(folder, relative, overwrite, path);
        if (!reason.empty()) {
            output.Err(L"menupack: skipped " + QuotedName(name) + L": " + reason);
            if (!skipEntry())
                break;
            continue;
        }
        const std::unique_ptr<IWriteStream> out =
            Files().OpenForWrite(path, overwrite ? WriteMode::kReplace : WriteMode::kCreateNew);
        bool ok = out != nullptr;
        const bool read = archive.ReadNext([&](const uint8_t* data, size_t size) {
            ok = ok && out->Write(data, size);
            return true;
        });
        ok = ok && out->Close();
        if (!read) {
            output.Err(L"menupack: " + QuotedName(name) +
                       L" cannot be read: the archive is "
                       L"damaged.");
            break;
        }
        if (!ok) {
            output.Err(L"menupack: cannot write " + QuotedPathName(path) + L".");
            continue;
        }
        ++written;
    }
    output.Out(L"Extracted " + DecimalText(static_cast<int64_t>(written)) + L" of " +
               DecimalText(static_cast<int64_t>(total)) + L" entries into " + QuotedPath(folder) +
               L".");
    if (written != total)
        return Fail(output, DecimalText(static_cast<int64_t>(total - written)) +
                                L" entries were not extracted.");
    return kExitOk;
}

int VerifyArchive(const std::wstring& archiveArg, const std::wstring& folderArg,
                  const std::wstring& password, ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    CArchiveStream archive;
    if (!OpenArchive(archive, archivePath, password, output))
        return kExitFailure;

    int problems = 0;
    auto problem = [&](const std::wstring& text) {
        output.Err(L"menupack: " + text);
        ++problems;
    };
    // The folder's files by the name an archive finds them by.
    std::map<std::wstring, FolderFile> folderFiles;
    const std::wstring folder = folderArg.empty() ? std::wstring() : CorePathOf(folderArg);
    if (!folder.empty()) {
        if (!Files().IsFolder(folder))
            return Fail(output, QuotedPath(folder) + L" is not a folder.");
        std::vector<FolderFile> files;
        std::vector<std::wstring> special;
        bool skippedArchive = false;
        std::wstring error;
        if (!CollectFolderFiles(folder, archivePath, CArchiveWriter::kMaxEntries, files,
                                skippedArchive, special, error))
            return Fail(output, error);
        NoteSpecialFiles(special, folder, output);
        for (auto& file : files)
            folderFiles.emplace(ToLower(file.name), std::move(file));
    }

    std::set<std::wstring> archiveNames;
    int named = 0;
    std::vector<uint8_t> expected(kPieceBytes);
    for (int i = 0; i < archive.EntryCount(); ++i) {
        const std::wstring& name = archive.EntryName(i);
        const std::wstring lower = ToLower(name);
        const bool first = archiveNames.insert(lower).second;
        if (!name.empty())
            ++named;
        if (!name.empty() && !first)
            problem(QuotedName(name) + L" occurs twice; only the first can be read.");
        // Compared piece by piece with the folder's file as both are read.
        const auto found = first && !folder.empty() ? folderFiles.find(lower) : folderFiles.end();
        std::unique_ptr<IReadStream> file;
        bool same = true;
        if (found != folderFiles.end()) {
            file = Files().OpenForRead(found->second.path);
            if (!file)
                problem(L"Cannot read " + QuotedPath(found->second.path) + L".");
            else
                same = file->Size() == static_cast<uint64_t>(archive.EntrySize(i));
        }
        const bool read = archive.ReadNext([&](const uint8_t* data, size_t size) {
            if (file && same) {
                size_t done = 0;
                while (same && done < size) {
                    const size_t got = file->Read(expected.data(), size - done);
                    same = got > 0 && std::memcmp(expected.data(), data + done, got) == 0;
                    done += got;
                }
            }
            return true;
        });
        if (!read) {
            problem(QuotedName(name) + L" cannot be read.");
            break;
        }
        if (file && same && file->Read(expected.data(), 1) != 0)
            same = false;
        if (file && !same)
            problem(QuotedName(name) + L" differs from the file in the folder.");
        if (found != folderFiles.end())
            folderFiles.erase(found);
        else if (first && !folder.empty() && !name.empty())
            problem(QuotedName(name) + L" is in the archive but not in the folder.");
    }
    if (named != archive.EntryCount())
        problem(L"The archive has " + DecimalText(archive.EntryCount()) + L" entries but lists " +
                DecimalText(named) + L" names.");
    for (const auto& rest : folderFiles)
        problem(QuotedName(rest.second.name) + L" is in the folder but not in the archive.");

    if (problems > 0)
        return Fail(output, L"Verification of " + QuotedPath(archivePath) + L" failed: " +
                                DecimalText(problems) + L" problems.");
    output.Out(L"OK: " + QuotedPath(archivePath) + L" holds " + DecimalText(named) + L" entries (" +
               DecimalText(archive.TotalSize()) + L" bytes), " +
               (folder.empty() ? L"all readable."
                               : L"identical to the files of " + QuotedPath(folder) + L"."));
    return kExitOk;
}

int EmbedArchive(const std::wstring& menuArg, const std::wstring& archiveArg,
                 const std::wstring& outArg, ICommandOutput& output) {
    const std::wstring menuPath = CorePathOf(menuArg);
    const std::wstring archivePath = CorePathOf(archiveArg);
    const std::wstring outPath = CorePathOf(outArg);
    if (IsSamePath(outPath, menuPath) || IsSamePath(outPath, archivePath))
        return Fail(output, L"The program to write must not be one of the inputs.");

    std::vector<uint8_t> image;
    if (Files().IsFolder(archivePath) || !Files().ReadFile(archivePath, image))
        return Fail(output, L"Cannot read " + QuotedPath(archivePath) + L".");
    // The menu ignores a built-in project outside these sizes.
    if (image.size() < CFileArchive::kMinResourceSize ||
        image.size() > CFileArchive::kMaxResourceSize)
        return Fail(output, QuotedPath(archivePath) + L" has " +
                                DecimalText(static_cast<int64_t>(image.size())) +
                                L" bytes; a built-in project must have 257 to 83,886,080.");
    CFileArchive archive;
    if (!archive.OpenMemory(image.data(), image.size())) {
        if (archive.LastError() == CFileArchive::kErrorPassword)
            return Fail(output, QuotedPath(archivePath) +
                                    L" is protected with a password; the menu cannot open a " +
                                    L"protected built-in project.");
        return Fail(output,
                    QuotedPath(archivePath) + L" is not a resource archive, or it is damaged.");
    }
    std::wstring project;
    if (!archive.GetEntryText(L"START.MENU", project))
        return Fail(output,
                    QuotedPath(archivePath) + L" holds no START.MENU; the menu would ignore it.");
    // The menu takes a built-in project only when both marks follow its first character.
    for (const wchar_t* mark : {L"MIRO-KestraneMenu", L"[WINDOW]"}) {
        if (project.find(mark, 1) == std::wstring::npos)
            return Fail(output, L"START.MENU in " + QuotedPath(archivePath) + L" lacks " +
                                    Quoted(mark) + L"; the menu would ignore it.");
    }

    std::vector<uint8_t> program;
    if (Files().IsFolder(menuPath) || !Files().ReadFile(menuPath, program))
        return Fail(output, L"Cannot read " + QuotedPath(menuPath) + L".");
    std::vector<uint8_t> result;
    std::wstring error;
    if (!EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, image, result, error))
        return Fail(output, QuotedPath(menuPath) + L": " + error);
    if (!Files().WriteFile(outPath, result.data(), result.size()))
        return Fail(output, L"Cannot write " + QuotedPath(outPath) + L".");
    output.Out(L"Wrote " + QuotedPath(outPath) + L": " + QuotedPath(menuPath) + L" with " +
               QuotedPath(archivePath) + L" (" + DecimalText(static_cast<int64_t>(image.size())) +
               L" bytes) as its built-in project.");
    return kExitOk;
}
