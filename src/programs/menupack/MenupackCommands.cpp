// menupack list, extract and verify: an archive read back, entry by entry.
#include "programs/menupack/Menupack.h"
#include "programs/menupack/ResultText.h"

#include "archive/CArchiveStream.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "archive/EntryNameRule.h"
#include "archive/ExtractedFile.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "medium/FolderFiles.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace {

// Files are compared in pieces of this length, so memory stays flat however large.
constexpr size_t kPieceBytes = 1024 * 1024;

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

int Fail(ICommandOutput& output, const std::wstring& message) {
    output.Err(L"menupack: " + message);
    return kExitFailure;
}

std::wstring QuotedName(const std::wstring& name) {
    return Quoted(Printable(name));
}

std::wstring QuotedPathName(const std::wstring& path, const PathStyle& paths) {
    return Quoted(Printable(paths.Shown(path)));
}

// Opens an archive file to be read in one pass. A password on an archive without one is dropped
// with a note (the menu's reader would garble every entry with it).
bool OpenArchive(CArchiveStream& archive, const std::wstring& path, const std::wstring& password,
                 const PathStyle& paths, ICommandOutput& output) {
    const PathKind kind = Files().KindOf(path);
    if (kind == PathKind::kFolder) {
        Fail(output, paths.Quoted(path) + L" is a folder, not an archive.");
        return false;
    }
    switch (archive.Open(path, password)) {
    case CArchiveStream::OpenResult::kOk:
        if (archive.PasswordIgnored())
            output.Err(L"menupack: note: " + paths.Quoted(path) +
                       L" has no password; the password is ignored.");
        return true;
    case CArchiveStream::OpenResult::kWrongPassword:
        Fail(output, paths.Quoted(path) + L": wrong or missing password.");
        return false;
    case CArchiveStream::OpenResult::kCannotRead:
        Fail(output, kind == PathKind::kSpecial
                         ? paths.Quoted(path) + L" is not a regular file (a pipe, a device or a " +
                               L"socket); it is not read."
                         : L"Cannot read " + paths.Quoted(path) + L".");
        return false;
    case CArchiveStream::OpenResult::kDamaged:
        break;
    }
    Fail(output, paths.Quoted(path) + L" is not a resource archive, or it is damaged.");
    return false;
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

} // namespace

int ListArchive(const std::wstring& archiveArg, const std::wstring& password,
                const PathStyle& paths, ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    CArchiveStream archive;
    if (!OpenArchive(archive, archivePath, password, paths, output))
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
                           const PathStyle& paths, std::wstring& path) {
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
            return QuotedPathName(path, paths) + L" is a link; links are not followed.";
        case PathKind::kNone:
            if (Files().CreateFolder(path) && Files().KindOf(path) == PathKind::kFolder)
                continue;
            return L"cannot create the folder " + QuotedPathName(path, paths) + L".";
        default:
            return QuotedPathName(path, paths) + L" is not a folder.";
        }
    }
    switch (Files().KindOf(path)) {
    case PathKind::kNone:
        return {};
    case PathKind::kFile:
        return overwrite ? std::wstring()
                         : QuotedPathName(path, paths) + L" exists; --overwrite replaces it.";
    case PathKind::kLink:
        return QuotedPathName(path, paths) + L" is a link; links are not followed.";
    case PathKind::kFolder:
        return QuotedPathName(path, paths) + L" is a folder.";
    case PathKind::kSpecial:
        break;
    }
    return QuotedPathName(path, paths) + L" is not a regular file.";
}

} // namespace

int ExtractArchive(const std::wstring& archiveArg, const std::wstring& folderArg,
                   const std::wstring& password, bool overwrite, const PathStyle& paths,
                   ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    const std::wstring folder = CorePathOf(folderArg);
    CArchiveStream archive;
    if (!OpenArchive(archive, archivePath, password, paths, output))
        return kExitFailure;
    if (!MakeFolders(folder))
        return Fail(output, L"Cannot create the folder " + paths.Quoted(folder) + L".");

    const auto skipEntry = [&archive] {
        return archive.ReadNext([](const uint8_t*, size_t) { return true; });
    };
    CEntryNameRule rule;
    size_t written = 0;
    const auto total = static_cast<size_t>(archive.EntryCount());
    for (int i = 0; i < archive.EntryCount(); ++i) {
        const std::wstring& name = archive.EntryName(i);
        std::wstring relative = name;
        std::replace(relative.begin(), relative.end(), L'/', L'\\');
        const EntryVerdict verdict = rule.Admit(name);
        std::wstring reason;
        switch (verdict.reason) {
        case EntryLeftOut::kNone:
            break;
        case EntryLeftOut::kNoFileName:
            reason =
                L"entry " + DecimalText(i + 1) + L" " + QuotedName(name) + L" has no file name.";
            break;
        case EntryLeftOut::kOutsideFolder:
            // The same rule as the menu's own unpacking: nothing lands outside the target folder.
            reason = QuotedName(name) + L": the name would place it outside the folder.";
            break;
        case EntryLeftOut::kDeviceName:
            reason = QuotedName(name) + L": " + Quoted(verdict.device) +
                     L" is a device name on Windows.";
            break;
        case EntryLeftOut::kBadCharacter:
            reason = QuotedName(name) + L": Windows allows no " +
                     QuotedName(std::wstring(1, verdict.character)) + L" in a file name.";
            break;
        case EntryLeftOut::kSameFile:
            reason = QuotedName(name) + L" lands on the same file as " +
                     QuotedName(verdict.earlier) + L" (on Windows).";
            break;
        case EntryLeftOut::kUnderFile:
            reason = QuotedName(name) + L": a folder on its way is the file of " +
                     QuotedName(verdict.earlier) + L".";
            break;
        case EntryLeftOut::kOverFolder:
            reason = QuotedName(name) + L": its file is a folder of " +
                     QuotedName(verdict.earlier) + L".";
            break;
        }
        if (!reason.empty()) {
            output.Err(L"menupack: skipped " + reason);
            if (!skipEntry())
                break;
            continue;
        }

        std::wstring path;
        reason = PrepareTarget(folder, relative, overwrite, paths, path);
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
            output.Err(L"menupack: cannot write " + QuotedPathName(path, paths) + L".");
            continue;
        }
        ++written;
    }
    output.Out(L"Extracted " + DecimalText(static_cast<int64_t>(written)) + L" of " +
               DecimalText(static_cast<int64_t>(total)) + L" entries into " + paths.Quoted(folder) +
               L".");
    if (written != total)
        return Fail(output, DecimalText(static_cast<int64_t>(total - written)) +
                                L" entries were not extracted.");
    return kExitOk;
}

int VerifyArchive(const std::wstring& archiveArg, const std::wstring& folderArg,
                  const std::wstring& password, const PathStyle& paths, ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    CArchiveStream archive;
    if (!OpenArchive(archive, archivePath, password, paths, output))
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
            return Fail(output, paths.Quoted(folder) + L" is not a folder.");
        FolderListing listing =
            CollectFolderFiles(folder, archivePath, CArchiveWriter::kMaxEntries);
        if (!listing.Listed())
            return Fail(output, ListingText(listing, paths));
        WriteSpecialFileNotes(listing.special, folder, paths, output);
        WriteLinkNotes(listing.links, folder, paths, output);
        for (auto& file : listing.files)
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
                problem(L"Cannot read " + paths.Quoted(found->second.path) + L".");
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
        return Fail(output, L"Verification of " + paths.Quoted(archivePath) + L" failed: " +
                                DecimalText(problems) + L" problems.");
    output.Out(L"OK: " + paths.Quoted(archivePath) + L" holds " + DecimalText(named) +
               L" entries (" + DecimalText(archive.TotalSize()) + L" bytes), " +
               (folder.empty() ? L"all readable."
                               : L"identical to the files of " + paths.Quoted(folder) + L"."));
    return kExitOk;
}
