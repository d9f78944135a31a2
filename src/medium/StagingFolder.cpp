#include "medium/StagingFolder.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"

namespace {

constexpr int kMaxStagingTries = 1000;

std::wstring ParentOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L'\\');
    if (slash == std::wstring::npos)
        return Files().CurrentFolder();
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

} // namespace

bool RemoveTree(const std::wstring& path) {
    if (Files().KindOf(path) == PathKind::kFolder) {
        std::vector<FolderEntry> entries;
        Files().ListFolder(path, entries);
        for (const auto& entry : entries)
            RemoveTree(JoinPath(path, entry.name));
    }
    return Files().Remove(path);
}

StagingFolder::~StagingFolder() {
    if (!path_.empty() && !committed_)
        RemoveTree(path_);
}

StagingResult StagingFolder::Result(StagingOutcome outcome, const std::wstring& path,
                                    const std::wstring& to) const {
    StagingResult result;
    result.outcome = outcome;
    result.path = path;
    result.to = to;
    result.target = target_;
    return result;
}

namespace {

// A new folder in home, named ~menupack-N.tmp; empty when none could be made.
std::wstring NewFolderIn(const std::wstring& home) {
    for (int i = 1; i <= kMaxStagingTries; ++i) {
        const std::wstring candidate = JoinPath(home, L"~menupack-" + DecimalText(i) + L".tmp");
        if (Files().KindOf(candidate) == PathKind::kNone && Files().CreateFolder(candidate))
            return candidate;
    }
    return {};
}

} // namespace

StagingResult StagingFolder::Begin(const std::wstring& target) {
    target_ = target;
    const PathKind kind = Files().KindOf(target);
    if (kind != PathKind::kNone && kind != PathKind::kFolder)
        return Result(StagingOutcome::kTargetNotFolder, target);
    targetExisted_ = kind == PathKind::kFolder;
    const std::wstring home = targetExisted_ ? target : ParentOf(target);
    if (!Files().IsFolder(home))
        return Result(StagingOutcome::kNoParentFolder, home);
    path_ = NewFolderIn(home);
    return path_.empty() ? Result(StagingOutcome::kCannotCreate, home)
                         : Result(StagingOutcome::kDone, std::wstring());
}

std::wstring StagingFolder::PathOf(const std::wstring& relative) const {
    return JoinPath(path_, relative);
}

bool StagingFolder::MakeFolders(const std::wstring& relative) {
    std::wstring path = path_;
    size_t begin = 0;
    while (begin < relative.size()) {
        size_t end = relative.find(L'\\', begin);
        if (end == std::wstring::npos)
            end = relative.size();
        path = JoinPath(path, relative.substr(begin, end - begin));
        if (!Files().IsFolder(path) && !Files().CreateFolder(path))
            return false;
        begin = end + 1;
    }
    return true;
}

bool StagingFolder::WriteFile(const std::wstring& relative, const std::vector<uint8_t>& bytes) {
    const size_t slash = relative.find_last_of(L'\\');
    if (slash != std::wstring::npos && !MakeFolders(relative.substr(0, slash)))
        return false;
    const auto out = Files().OpenForWrite(PathOf(relative), WriteMode::kCreateNew);
    if (!out)
        return false;
    const bool written = bytes.empty() || out->Write(bytes.data(), bytes.size());
    return out->Close() && written;
}

StagingResult StagingFolder::Commit() {
    if (!targetExisted_) {
        if (!Files().Rename(path_, target_))
            return Result(StagingOutcome::kCannotRename, path_, target_);
        committed_ = true;
        return Result(StagingOutcome::kDone, std::wstring());
    }
    std::vector<FolderEntry> entries;
    if (!Files().ListFolder(path_, entries))
        return Result(StagingOutcome::kCannotList, path_);
    const StagingResult aside = MoveAside();
    if (!aside.Done())
        return aside;
    std::vector<std::wstring> moved;
    for (const auto& entry : entries) {
        const std::wstring to = JoinPath(target_, entry.name);
        if (!Files().Rename(PathOf(entry.name), to)) {
            for (const auto& name : moved)
                Files().Rename(JoinPath(target_, name), PathOf(name));
            PutBack(replaced_);
            return Result(StagingOutcome::kCannotMove, PathOf(entry.name), to);
        }
        moved.push_back(entry.name);
    }
    Files().Remove(path_);
    committed_ = true;
    StagingResult done = Result(StagingOutcome::kDone, std::wstring());
    if (!aside_.empty() && !RemoveTree(aside_))
        done.leftOver = aside_;
    return done;
}

StagingResult StagingFolder::MoveAside() {
    std::vector<std::wstring> present;
    for (const auto& name : replaced_) {
        if (Files().KindOf(JoinPath(target_, name)) != PathKind::kNone)
            present.push_back(name);
    }
    replaced_ = present;
    if (replaced_.empty())
        return Result(StagingOutcome::kDone, std::wstring());
    aside_ = NewFolderIn(target_);
    if (aside_.empty())
        return Result(StagingOutcome::kCannotCreate, target_);
    std::vector<std::wstring> moved;
    for (const auto& name : replaced_) {
        const std::wstring from = JoinPath(target_, name);
        if (!Files().Rename(from, JoinPath(aside_, name))) {
            PutBack(moved);
            return Result(StagingOutcome::kCannotMove, from, JoinPath(aside_, name));
        }
        moved.push_back(name);
    }
    return Result(StagingOutcome::kDone, std::wstring());
}

// The replaced names back from aside, and the folder aside removed once it is empty.
void StagingFolder::PutBack(const std::vector<std::wstring>& aside) {
    for (const auto& name : aside)
        Files().Rename(JoinPath(aside_, name), JoinPath(target_, name));
    Files().Remove(aside_);
    aside_.clear();
}
