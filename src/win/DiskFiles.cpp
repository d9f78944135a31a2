#include "win/DiskFiles.h"

#include "win/WinReadStream.h"

UniqueFile OpenFileForReading(const std::wstring& path, DWORD flags) {
    return UniqueFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | flags, nullptr));
}

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
    const UniqueFile file = OpenFileForReading(path);
    if (!file)
        return false;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 || size.QuadPart >= 0x7FFFFFFF)
        return false;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    return bytes.empty() || (::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()),
                                        &read, nullptr) &&
                             read == bytes.size());
}

std::unique_ptr<IReadStream> OpenReadStream(const std::wstring& path, DWORD flags) {
    UniqueFile file = OpenFileForReading(path, flags);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0)
        return nullptr;
    return std::make_unique<WinReadStream>(std::move(file), static_cast<uint64_t>(size.QuadPart));
}
