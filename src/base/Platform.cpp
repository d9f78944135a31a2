#include "base/Platform.h"

#include "base/NoFileSystem.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

class BufferedStream final : public IReadStream {
public:
    explicit BufferedStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    size_t Read(void* buffer, size_t size) override {
        const size_t count = std::min(size, bytes_.size() - position_);
        if (count > 0)
            std::memcpy(buffer, bytes_.data() + position_, count);
        position_ += count;
        return count;
    }
    uint64_t Size() const override { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

class NoProfiles final : public IProfileStore {
public:
    std::wstring ReadString(const std::wstring&, const std::wstring&, const std::wstring&,
                            const std::wstring& defaultValue) override {
        return defaultValue;
    }
    int ReadInt(const std::wstring&, const std::wstring&, const std::wstring&,
                int defaultValue) override {
        return defaultValue;
    }
};

class NoMessageBox final : public IMessageBox {
public:
    int Show(const std::wstring&, const std::wstring&, unsigned) override { return kIdOk; }
};

class NoResources final : public IProgramResources {
public:
    bool Read(const std::wstring&, const std::wstring&, size_t, std::vector<uint8_t>&) override {
        return false;
    }
};

// Windows-1252: the ANSI code page of western Windows systems.
const char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

class Cp1252 final : public ICodePage {
public:
    std::wstring ToWide(const char* bytes, size_t size) override {
        std::wstring text;
        text.reserve(size);
        for (size_t i = 0; i < size; ++i) {
            auto b = static_cast<unsigned char>(bytes[i]);
            text.push_back(b >= 0x80 && b < 0xA0 ? static_cast<wchar_t>(kCp1252High[b - 0x80])
                                                 : static_cast<wchar_t>(b));
        }
        return text;
    }
    bool ToAnsi(const std::wstring& text, std::string& bytes) override {
        bytes.clear();
        bool exact = true;
        for (wchar_t c : text) {
            auto code = static_cast<uint32_t>(c);
            char b = '?';
            if (code < 0x80 || (code >= 0xA0 && code < 0x100)) {
                b = static_cast<char>(code);
            } else {
                bool found = false;
                for (int i = 0; i < 32; ++i) {
                    if (kCp1252High[i] == code && code != 0xFFFD) {
                        b = static_cast<char>(0x80 + i);
                        found = true;
                        break;
                    }
                }
                exact = exact && found;
            }
            bytes.push_back(b);
        }
        return exact;
    }
};

NoFileSystem gNoFiles;
NoProfiles gNoProfiles;
NoMessageBox gNoMessageBox;
Cp1252 gCp1252;
NoResources gNoResources;
Platform gPlatform{&gNoFiles, &gNoProfiles, &gNoMessageBox, &gCp1252, &gNoResources};

} // namespace

bool ReadExactly(IReadStream& input, uint8_t* target, size_t length) {
    while (length > 0) {
        const size_t got = input.Read(target, length);
        if (got == 0 || got > length)
            return false;
        target += got;
        length -= got;
    }
    return true;
}

std::unique_ptr<IReadStream> MakeMemoryStream(std::vector<uint8_t> bytes) {
    return std::make_unique<BufferedStream>(std::move(bytes));
}

std::unique_ptr<IReadStream> IFileSystem::OpenForRead(const std::wstring& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes))
        return nullptr;
    return MakeMemoryStream(std::move(bytes));
}

namespace {

class CollectingWriteStream final : public IWriteStream {
public:
    CollectingWriteStream(IFileSystem& files, std::wstring path)
        : files_(files), path_(std::move(path)) {}
    bool Write(const void* data, size_t size) override {
        const auto* bytes = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), bytes, bytes + size);
        return true;
    }
    bool Close() override {
        if (closed_)
            return ok_;
        closed_ = true;
        ok_ = files_.WriteFile(path_, bytes_.data(), bytes_.size());
        std::vector<uint8_t>().swap(bytes_);
        return ok_;
    }

private:
    IFileSystem& files_;
    std::wstring path_;
    std::vector<uint8_t> bytes_;
    bool closed_ = false;
    bool ok_ = false;
};

} // namespace

std::unique_ptr<IWriteStream> IFileSystem::OpenForWrite(const std::wstring& path, WriteMode mode) {
    if (path.empty() || (mode == WriteMode::kCreateNew && Exists(path)))
        return nullptr;
    return std::make_unique<CollectingWriteStream>(*this, path);
}

IFileSystem& Files() {
    return *gPlatform.files;
}
namespace {
thread_local IProfileStore* tThreadProfiles = nullptr;
} // namespace

ScopedThreadProfiles::ScopedThreadProfiles(IProfileStore& store) : previous_(tThreadProfiles) {
    tThreadProfiles = &store;
}
ScopedThreadProfiles::~ScopedThreadProfiles() {
    tThreadProfiles = previous_;
}

IProfileStore& Profiles() {
    return tThreadProfiles ? *tThreadProfiles : *gPlatform.profiles;
}
IMessageBox& MessageBoxes() {
    return *gPlatform.messageBox;
}
ICodePage& CodePage() {
    return *gPlatform.codePage;
}
IProgramResources& ProgramResources() {
    return *gPlatform.resources;
}

Platform InstallPlatform(const Platform& platform) {
    Platform previous = gPlatform;
    if (platform.files)
        gPlatform.files = platform.files;
    if (platform.profiles)
        gPlatform.profiles = platform.profiles;
    if (platform.messageBox)
        gPlatform.messageBox = platform.messageBox;
    if (platform.codePage)
        gPlatform.codePage = platform.codePage;
    if (platform.resources)
        gPlatform.resources = platform.resources;
    return previous;
}
