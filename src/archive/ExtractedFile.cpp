#include "archive/ExtractedFile.h"

#include "base/Platform.h"
#include "base/Text.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kMostNames = 100;

// "a\b.pdf" + 2 gives "a\b-2.pdf"; a dot in a folder's name or at the name's start is no extension.
std::wstring NumberedName(const std::wstring& path, int number) {
    const size_t slash = path.find_last_of(L"\\/");
    const size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
    size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos || dot <= nameStart)
        dot = path.size();
    return path.substr(0, dot) + L"-" + std::to_wstring(number) + path.substr(dot);
}

bool WriteChecked(const std::wstring& path, const uint8_t* data, size_t size) {
    return Files().WriteFile(path, data, size) && FileHoldsBytes(path, data, size);
}

} // namespace

bool FileHoldsBytes(const std::wstring& path, const uint8_t* data, size_t size) {
    if (Files().IsFolder(path))
        return false;
    const std::unique_ptr<IReadStream> input = Files().OpenForRead(path);
    if (!input || input->Size() != size)
        return false;
    std::vector<uint8_t> chunk(64 * 1024);
    size_t done = 0;
    while (done < size) {
        const size_t want = std::min(chunk.size(), size - done);
        if (input->Read(chunk.data(), want) != want ||
            std::memcmp(chunk.data(), data + done, want) != 0)
            return false;
        done += want;
    }
    return true;
}

bool ProvideFile(const std::wstring& path, const uint8_t* data, size_t size, bool busyRename,
                 std::wstring& result) {
    for (int number = 1; number <= kMostNames; ++number) {
        const std::wstring candidate = number == 1 ? path : NumberedName(path, number);
        if (FileHoldsBytes(candidate, data, size) || WriteChecked(candidate, data, size)) {
            result = candidate;
            return true;
        }
        // A file that is not there cannot be written at all: another name will not help.
        if (!busyRename || !Files().Exists(candidate))
            return false;
    }
    return false;
}

std::wstring FoldedFileName(const std::wstring& name) {
    std::wstring folded;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of(L"\\/", start);
        if (end == std::wstring::npos)
            end = name.size();
        size_t last = end;
        while (last > start && (name[last - 1] == L' ' || name[last - 1] == L'.'))
            --last;
        // A part that is nothing but dots and blanks, or nothing at all, names no folder there.
        if (last > start)
            folded += (folded.empty() ? L"" : L"\\") + ToLower(name.substr(start, last - start));
        start = end + 1;
    }
    return folded;
}
