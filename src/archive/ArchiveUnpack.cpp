#include "archive/ArchiveUnpack.h"

#include "archive/CFileArchive.h"
#include "archive/ExtractedFile.h"
#include "base/PathUtil.h"
#include "base/Platform.h"

#include <algorithm>

namespace {

// What one unpacking made, in the order made; removed again in the reverse order.
class CMadeFiles {
public:
    void Add(const std::wstring& path) { made_.push_back(path); }
    bool RemoveAll() {
        bool all = true;
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            all = (Files().Remove(*it) || !Files().Exists(*it)) && all;
        made_.clear();
        return all;
    }

private:
    std::vector<std::wstring> made_;
};

// The error of a call that failed just now, asked before anything else touches the file system.
struct Failed {
    std::wstring path;
    unsigned long error = 0;
};

// Makes folder and the missing folders above it; false, with the one that failed, when it cannot.
bool MakeFolderChain(const std::wstring& folder, CMadeFiles& made, Failed& failed) {
    if (Files().IsFolder(folder))
        return true;
    std::wstring parent;
    if (GetFolder(folder, parent)) {
        // "D:" is the current folder of the drive; its root is "D:\".
        if (parent.size() == 2 && parent[1] == L':')
            parent += L'\\';
        if (parent.size() < folder.size() && !MakeFolderChain(parent, made, failed))
            return false;
    }
    if (!Files().CreateFolder(folder)) {
        failed = {folder, Files().LastError()};
        return false;
    }
    made.Add(folder);
    return true;
}

// Writes the bytes as a new file and reads them back.
UnpackFailure WriteNewFile(const std::wstring& path, const uint8_t* data, size_t size,
                           CMadeFiles& made, Failed& failed) {
    failed = {path, 0};
    std::unique_ptr<IWriteStream> out = Files().OpenForWrite(path, WriteMode::kCreateNew);
    if (!out) {
        failed.error = Files().LastError();
        return UnpackFailure::kCannotWrite;
    }
    made.Add(path);
    if (!out->Write(data, size) || !out->Close()) {
        failed.error = Files().LastError();
        return UnpackFailure::kCannotWrite;
    }
    out.reset();
    return FileHoldsBytes(path, data, size) ? UnpackFailure::kNone : UnpackFailure::kWrittenDiffers;
}

} // namespace

ArchiveUnpackResult UnpackArchive(const CFileArchive& archive, const std::wstring& folder) {
    ArchiveUnpackResult result;
    CMadeFiles made;
    const auto fail = [&](UnpackFailure failure, const Failed& failed) {
        result.failure = failure;
        result.failedPath = failed.path;
        result.systemError = failed.error;
        result.removedAll = made.RemoveAll();
        result.written = 0;
        return result;
    };
    if (Files().Exists(folder)) {
        result.failure = UnpackFailure::kFolderExists;
        result.failedPath = folder;
        return result;
    }
    Failed failed;
    if (!MakeFolderChain(folder, made, failed))
        return fail(UnpackFailure::kCannotCreateFolder, failed);

    CEntryNameRule rule;
    for (int i = 0; i < archive.EntryCount(); ++i) {
        const std::wstring name = archive.EntryName(i);
        const EntryVerdict verdict = rule.Admit(name);
        if (verdict.reason != EntryLeftOut::kNone) {
            result.leftOut.push_back({name, verdict});
            continue;
        }
        std::wstring relative = name;
        std::replace(relative.begin(), relative.end(), L'/', L'\\');
        const std::wstring path = JoinPath(folder, relative);
        std::wstring parent;
        if (GetFolder(path, parent) && !MakeFolderChain(parent, made, failed))
            return fail(UnpackFailure::kCannotCreateFolder, failed);
        int32_t size = 0;
        const uint8_t* data = archive.GetEntryData(name, size);
        static const uint8_t kNothing = 0;
        const UnpackFailure failure = WriteNewFile(
            path, data ? data : &kNothing, data ? static_cast<size_t>(size) : 0, made, failed);
        if (failure != UnpackFailure::kNone)
            return fail(failure, failed);
        ++result.written;
    }
    return result;
}
