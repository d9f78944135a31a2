#include "tools/menupack/Menupack.h"

#include "core/ArchiveFormat.h"
#include "core/CArchiveWriter.h"
#include "core/CFileArchive.h"
#include "core/PathUtil.h"
#include "core/PeResources.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "tools/menupack/FolderFiles.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace {

constexpr size_t kProgressFiles = 100;
constexpr int64_t kProgressBytes = 8 * 1024 * 1024;

// Adds the quotes only. Names that come from an archive go through QuotedName instead, because
// they may hold control characters.
std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// Lets a command end with "return Fail(...)". OpenArchive drops the result, as it reports failure
// with false.
int Fail(ICommandOutput& output, const std::wstring& message) {
    output.Err(L"menupack: " + message);
    return kExitFailure;
}

// Computes whole tenths, rounded to the nearest by adding half the divisor: 1,572,864 bytes give
// 15 tenths, shown as "1.5 MB".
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
    // Converting back catches a name whose conversion succeeded but changed a character; such a
    // file would be listed under another name than it has in the folder.
    if (!CodePage().ToAnsi(name, ansi) || CodePage().ToWide(ansi.data(), ansi.size()) != name) {
        error = L"Cannot pack " + Quoted(name) + L": the name has no form in the ANSI code page.";
        return false;
    }
    // The limit applies to the converted bytes, not to the characters of the wide string.
    if (ansi.size() > CArchiveWriter::kMaxNameBytes) {
        error = L"Cannot pack " + Quoted(name) + L": the name takes " +
                DecimalText(static_cast<int64_t>(ansi.size())) +
                L" bytes in the ANSI code page; an archive allows at most 239.";
        return false;
    }
    return true;
}

// Opens an archive file as the menu does. A password on an archive without one would garble
// every entry (the reader applies any key it is given), so it is dropped with a note.
bool OpenArchive(CFileArchive& archive, const std::wstring& path, const std::wstring& password,
                 ICommandOutput& output) {
    if (Files().IsFolder(path)) {
        Fail(output, Quoted(path) + L" is a folder, not an archive.");
        return false;
    }
    if (archive.OpenFile(path, password)) {
        if (!password.empty() && archive.Header()[archive::kProtectedOffset] == 0) {
            output.Err(L"menupack: note: " + Quoted(path) +
                       L" has no password; the password is ignored.");
            return archive.OpenFile(path);
        }
        return true;
    }
    std::vector<uint8_t> bytes;
    if (archive.LastError() == CFileArchive::kErrorPassword)
        Fail(output, Quoted(path) + L": wrong or missing password.");
    else if (!Files().ReadFile(path, bytes))
        Fail(output, L"Cannot read " + Quoted(path) + L".");
    else
        Fail(output, Quoted(path) + L" is not a resource archive, or it is damaged.");
    return false;
}

std::vector<std::wstring> EntryNames(const CFileArchive& archive) {
    std::wstring names;
    archive.ListEntryNames(names);
    std::vector<std::wstring> result;
    for (;;) {
        std::wstring name;
        TakeToken(names, L"|", name);
        if (name.empty())
            break;
        result.push_back(name);
    }
    return result;
}

// Creates the folder and every missing folder above it.
bool MakeFolders(const std::wstring& path) {
    if (Files().IsFolder(path))
        return true;
    // Climbs until a folder exists and creates the missing ones on the way back down. Demanding a
    // shorter parent at each step ends the recursion even where GetFolder gives a root back
    // unchanged. The inner result is not needed, since it is the state of path itself that
    // decides.
    std::wstring parent;
    if (GetFolder(path, parent) && parent.size() < path.size())
        MakeFolders(parent);
    // The second question accepts a folder that came into being between the first test and the
    // creation.
    return Files().CreateFolder(path) || Files().IsFolder(path);
}

// Progress lines every 100 files or 8 MB, so only large folders show any.
class PackProgress {
public:
    PackProgress(ICommandOutput& output, size_t total) : output_(output), total_(total) {}
    // Closes the progress display only when a line was shown. CreateArchive keeps the object in a
    // block of its own, so that the display has ended before its closing messages.
    ~PackProgress() {
        if (shown_)
            output_.EndProgress();
    }
    // Both arguments are running totals, not the amount added since the last call.
    void Add(size_t files, int64_t bytes) {
        if (files < nextFiles_ && bytes < nextBytes_)
            return;
        output_.Progress(L"Packing: " + DecimalText(static_cast<int64_t>(files)) + L" of " +
                         DecimalText(static_cast<int64_t>(total_)) + L" files, " +
                         MegaBytes(bytes));
        shown_ = true;
        // Moves each threshold to the next multiple above the current total: at 20 MB the next
        // line is due at 24 MB. A large file that passes several steps at once therefore gives one
        // line, not several.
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
    if (!Files().IsFolder(folder))
        return Fail(output, Quoted(folder) + L" is not a folder.");
    if (Files().IsFolder(archivePath))
        return Fail(output, Quoted(archivePath) + L" is a folder; name the archive file to write.");

    std::vector<FolderFile> files;
    bool skippedArchive = false;
    std::wstring error;
    if (!CollectFolderFiles(folder, archivePath, CArchiveWriter::kMaxEntries, files, skippedArchive,
                            error))
        return Fail(output, error);
    // Every name is checked before any file is read.
    for (const auto& file : files) {
        if (!CheckEntryName(file.name, error))
            return Fail(output, error);
    }

    CArchiveWriter writer;
    int64_t totalBytes = 0;
    {
        PackProgress progress(output, files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            std::vector<uint8_t> bytes;
            if (!Files().ReadFile(files[i].path, bytes))
                return Fail(output, L"Cannot read " + Quoted(files[i].path) + L".");
            totalBytes += static_cast<int64_t>(bytes.size());
            if (!writer.AddEntry(files[i].name, std::move(bytes)))
                return Fail(output, writer.Error());
            progress.Add(i + 1, totalBytes);
        }
    }

    const std::vector<uint8_t> image = writer.Write(password);
    if (!Files().WriteFile(archivePath, image.data(), image.size()))
        return Fail(output, L"Cannot write " + Quoted(archivePath) + L".");
    if (skippedArchive)
        output.Err(L"menupack: note: " + Quoted(archivePath) +
                   L" lies inside the folder and was not packed into itself.");
    output.Out(L"Packed " + DecimalText(static_cast<int64_t>(files.size())) + L" files (" +
               DecimalText(totalBytes) + L" bytes) into " + Quoted(archivePath) +
               (password.empty() ? L"." : L", protected with a password."));
    return kExitOk;
}

int ListArchive(const std::wstring& archiveArg, const std::wstring& password,
                ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    CFileArchive archive;
    if (!OpenArchive(archive, archivePath, password, output))
        return kExitFailure;
    const std::vector<std::wstring> names = EntryNames(archive);
    for (const auto& name : names) {
        int32_t size = 0;
        archive.GetEntryData(name, size);
        std::wstring sizeText = DecimalText(size);
        sizeText.insert(0, sizeText.size() < 12 ? 12 - sizeText.size() : 0, L' ');
        output.Out(sizeText + L"  " + name);
    }
    const bool isProtected = archive.Header()[archive::kProtectedOffset] != 0;
    output.Out(DecimalText(archive.EntryCount()) + L" entries, " +
               DecimalText(archive.TotalSize()) + L" bytes" +
               (isProtected ? L", protected with a password" : L""));
    return kExitOk;
}

int ExtractArchive(const std::wstring& archiveArg, const std::wstring& folderArg,
                   const std::wstring& password, ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    const std::wstring folder = CorePathOf(folderArg);
    CFileArchive archive;
    if (!OpenArchive(archive, archivePath, password, output))
        return kExitFailure;
    if (!MakeFolders(folder))
        return Fail(output, L"Cannot create the folder " + Quoted(folder) + L".");

    const std::vector<std::wstring> names = EntryNames(archive);
    size_t written = 0;
    for (const auto& name : names) {
        // The same rule as the menu's own unpacking: nothing lands outside the target folder.
        if (!CFileArchive::IsContainedName(name)) {
            output.Err(L"menupack: skipped " + Quoted(name) +
                       L": the name would place it outside the folder.");
            continue;
        }
        std::wstring relative = name;
        std::replace(relative.begin(), relative.end(), L'/', L'\\');
        const std::wstring path = folder + L"\\" + relative;
        std::wstring parent;
        if (GetFolder(path, parent))
            MakeFolders(parent);
        if (!archive.ExtractEntry(name, path)) {
            output.Err(L"menupack: cannot write " + Quoted(path) + L".");
            continue;
        }
        ++written;
    }
    output.Out(L"Extracted " + DecimalText(static_cast<int64_t>(written)) + L" of " +
               DecimalText(static_cast<int64_t>(names.size())) + L" entries into " +
               Quoted(folder) + L".");
    if (written != names.size())
        return Fail(output, DecimalText(static_cast<int64_t>(names.size() - written)) +
                                L" entries were not extracted.");
    return kExitOk;
}

int VerifyArchive(const std::wstring& archiveArg, const std::wstring& folderArg,
                  const std::wstring& password, ICommandOutput& output) {
    const std::wstring archivePath = CorePathOf(archiveArg);
    CFileArchive archive;
    if (!OpenArchive(archive, archivePath, password, output))
        return kExitFailure;

    int problems = 0;
    auto problem = [&](const std::wstring& text) {
        output.Err(L"menupack: " + text);
        ++problems;
    };
    const std::vector<std::wstring> names = EntryNames(archive);
    if (static_cast<int>(names.size()) != archive.EntryCount())
        problem(L"The archive has " + DecimalText(archive.EntryCount()) + L" entries but lists " +
                DecimalText(static_cast<int64_t>(names.size())) + L" names.");
    std::set<std::wstring> archiveNames;
    for (const auto& name : names) {
        int32_t size = 0;
        if (!archiveNames.insert(ToLower(name)).second)
            problem(Quoted(name) + L" occurs twice; only the first can be read.");
        else if (archive.GetEntryData(name, size) == nullptr || size < 0)
            problem(Quoted(name) + L" cannot be read.");
    }

    if (!folderArg.empty()) {
        const std::wstring folder = CorePathOf(folderArg);
        if (!Files().IsFolder(folder))
            return Fail(output, Quoted(folder) + L" is not a folder.");
        std::vector<FolderFile> files;
        bool skippedArchive = false;
        std::wstring error;
        if (!CollectFolderFiles(folder, archivePath, CArchiveWriter::kMaxEntries, files,
                                skippedArchive, error))
            return Fail(output, error);
        std::set<std::wstring> folderNames;
        for (const auto& file : files) {
            folderNames.insert(ToLower(file.name));
            int32_t size = 0;
            const uint8_t* data = archive.GetEntryData(file.name, size);
            std::vector<uint8_t> bytes;
            if (data == nullptr) {
                problem(Quoted(file.name) + L" is in the folder but not in the archive.");
            } else if (!Files().ReadFile(file.path, bytes)) {
                problem(L"Cannot read " + Quoted(file.path) + L".");
            } else if (bytes.size() != static_cast<size_t>(size) ||
                       (size > 0 && std::memcmp(bytes.data(), data, bytes.size()) != 0)) {
                problem(Quoted(file.name) + L" differs from the file in the folder.");
            }
        }
        for (const auto& name : names) {
            if (folderNames.count(ToLower(name)) == 0)
                problem(Quoted(name) + L" is in the archive but not in the folder.");
        }
    }

    if (problems > 0)
        return Fail(output, L"Verification of " + Quoted(archivePath) + L" failed: " +
                                DecimalText(problems) + L" problems.");
    output.Out(L"OK: " + Quoted(archivePath) + L" holds " +
               DecimalText(static_cast<int64_t>(names.size())) + L" entries (" +
               DecimalText(archive.TotalSize()) + L" bytes), " +
               (folderArg.empty()
                    ? L"all readable."
                    : L"identical to the files of " + Quoted(CorePathOf(folderArg)) + L"."));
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
        return Fail(output, L"Cannot read " + Quoted(archivePath) + L".");
    // The menu ignores a built-in project outside these sizes.
    if (image.size() < CFileArchive::kMinResourceSize ||
        image.size() > CFileArchive::kMaxResourceSize)
        return Fail(output, Quoted(archivePath) + L" has " +
                                DecimalText(static_cast<int64_t>(image.size())) +
                                L" bytes; a built-in project must have 257 to 83,886,080.");
    CFileArchive archive;
    if (!archive.OpenMemory(image.data(), image.size())) {
        if (archive.LastError() == CFileArchive::kErrorPassword)
            return Fail(output, Quoted(archivePath) +
                                    L" is protected with a password; the menu cannot open a " +
                                    L"protected built-in project.");
        return Fail(output, Quoted(archivePath) + L" is not a resource archive, or it is damaged.");
    }
    std::wstring project;
    if (!archive.GetEntryText(L"START.MENU", project))
        return Fail(output,
                    Quoted(archivePath) + L" holds no START.MENU; the menu would ignore it.");
    // The menu takes a built-in project only when both marks follow its first character.
    for (const wchar_t* mark : {L"MIRO-KestraneMenu", L"[WINDOW]"}) {
        if (project.find(mark, 1) == std::wstring::npos)
            return Fail(output, L"START.MENU in " + Quoted(archivePath) + L" lacks " +
                                    Quoted(mark) + L"; the menu would ignore it.");
    }

    std::vector<uint8_t> program;
    if (Files().IsFolder(menuPath) || !Files().ReadFile(menuPath, program))
        return Fail(output, L"Cannot read " + Quoted(menuPath) + L".");
    std::vector<uint8_t> result;
    std::wstring error;
    if (!EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, image, result, error))
        return Fail(output, Quoted(menuPath) + L": " + error);
    if (!Files().WriteFile(outPath, result.data(), result.size()))
        return Fail(output, L"Cannot write " + Quoted(outPath) + L".");
    output.Out(L"Wrote " + Quoted(outPath) + L": " + Quoted(menuPath) + L" with " +
               Quoted(archivePath) + L" (" + DecimalText(static_cast<int64_t>(image.size())) +
               L" bytes) as its built-in project.");
    return kExitOk;
}
