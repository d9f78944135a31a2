#include "medium/MediumFolder.h"

#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "medium/MediumAutorun.h"

#include <memory>

namespace {

// An Autorun.inf our layout writes is far smaller; a larger one is not read.
constexpr uint64_t kLargestAutorun = 64 * 1024;

bool SameName(const std::wstring& a, const std::wstring& b) {
    return ToLower(a) == ToLower(b);
}

bool ReadSmallFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
    const std::unique_ptr<IReadStream> input = Files().OpenForRead(path);
    if (!input || input->Size() > kLargestAutorun)
        return false;
    bytes.resize(static_cast<size_t>(input->Size()));
    return ReadExactly(*input, bytes.data(), bytes.size());
}

MediumFolderState Other(OtherFileReason reason, const std::wstring& name = std::wstring()) {
    MediumFolderState state;
    state.kind = MediumFolderKind::kOtherFiles;
    state.reason = reason;
    state.name = name;
    return state;
}

} // namespace

MediumFolderState InspectMediumFolder(const std::wstring& out) {
    MediumFolderState state;
    std::vector<FolderEntry> entries;
    if (!Files().IsFolder(out) || !Files().ListFolder(out, entries))
        return state;
    const wchar_t* const ours[] = {L"Start.exe", L"Autorun.inf", L"Menu"};
    bool holdsOurs = false;
    for (const auto& entry : entries) {
        for (const wchar_t* name : ours)
            holdsOurs = holdsOurs || SameName(entry.name, name);
    }
    if (!holdsOurs)
        return state;

    const PathKind expected[] = {PathKind::kFile, PathKind::kFile, PathKind::kFolder};
    for (size_t i = 0; i < 3; ++i) {
        if (Files().KindOf(JoinPath(out, ours[i])) != expected[i])
            return Other(OtherFileReason::kNotMediumEntry, ours[i]);
    }
    if (Files().KindOf(JoinPath(out, L"Menu\\Menu.exe")) != PathKind::kFile)
        return Other(OtherFileReason::kNotMediumEntry, L"Menu\\Menu.exe");
    std::vector<uint8_t> autorun;
    std::wstring picture;
    if (!ReadSmallFile(JoinPath(out, L"Autorun.inf"), autorun) ||
        !IsMediumAutorunInf(autorun, picture))
        return Other(OtherFileReason::kOtherAutorun);
    // The picture MIRO-IMAGE names is ours only as our layout names it.
    if (!IsLauncherPictureName(picture))
        picture.clear();

    for (const auto& entry : entries) {
        bool known = false;
        for (const wchar_t* name : ours)
            known = known || SameName(entry.name, name);
        if (!known && !picture.empty() && SameName(entry.name, picture))
            known = Files().KindOf(JoinPath(out, entry.name)) == PathKind::kFile;
        if (!known)
            return Other(OtherFileReason::kOtherEntry, entry.name);
        state.entries.push_back(entry.name);
    }
    state.kind = MediumFolderKind::kOurMedium;
    return state;
}
