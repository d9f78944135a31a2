#include "posix/PosixPlatform.h"

#include "base/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Core keeps "\" as the separator of the paths it builds, so folders coming back to it use "\".
std::wstring CorePath(const std::string& native) {
    std::wstring path = FromUtf8(native);
    for (wchar_t& c : path) {
        if (c == L'/')
            c = L'\\';
    }
    return path;
}

bool StatPath(const std::wstring& path, struct stat& info) {
    return !path.empty() && ::stat(NativePath(path).c_str(), &info) == 0;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Reads to the end rather than trusting the size: the file may grow or shrink meanwhile.
bool ReadToEnd(int fd, off_t expected, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (expected > 0)
        bytes.reserve(static_cast<size_t>(expected));
    uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0)
                bytes.clear();
            return got == 0;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

class PosixReadStream final : public IReadStream {
public:
    PosixReadStream(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~PosixReadStream() override { ::close(fd_); }
    PosixReadStream(const PosixReadStream&) = delete;
    PosixReadStream& operator=(const PosixReadStream&) = delete;

    size_t Read(void* buffer, size_t size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, size);
            if (got >= 0)
                return static_cast<size_t>(got);
            if (errno != EINTR)
                return 0;
        }
    }
    uint64_t Size() const override { return size_; }

private:
    int fd_;
    uint64_t size_;
};

class PosixWriteStream final : public IWriteStream {
public:
    explicit PosixWriteStream(int fd) : fd_(fd) {}
    ~PosixWriteStream() override { Close(); }
    PosixWriteStream(const PosixWriteStream&) = delete;
    PosixWriteStream& operator=(const PosixWriteStream&) = delete;

    bool Write(const void* data, size_t size) override {
        ok_ = ok_ && fd_ >= 0 && WriteAll(fd_, static_cast<const uint8_t*>(data), size);
        return ok_;
    }
    bool Close() override {
        if (fd_ >= 0) {
            ok_ = ::close(fd_) == 0 && ok_;
            fd_ = -1;
        }
        return ok_;
    }

private:
    int fd_;
    bool ok_ = true;
};

// Opens a regular file for reading. A pipe, a device or a socket is refused: reading one may
// block for ever (a pipe without a writer) or never end (/dev/zero). The open itself does not
// block on a pipe.
int OpenRegular(const std::wstring& path, off_t& size) {
    if (path.empty())
        return -1;
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = info.st_size;
    return fd;
}

class PosixFileSystem final : public IFileSystem {
public:
    bool Exists(const std::wstring& path) override {
        struct stat info {};
        return StatPath(path, info);
    }
    bool IsFolder(const std::wstring& path) override {
        struct stat info {};
        return StatPath(path, info) && S_ISDIR(info.st_mode);
    }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) override {
        bytes.clear();
        off_t size = 0;
        const int fd = OpenRegular(path, size);
        if (fd < 0)
            return false;
        const bool ok = ReadToEnd(fd, size, bytes);
        ::close(fd);
        return ok;
    }
    std::unique_ptr<IReadStream> OpenForRead(const std::wstring& path) override {
        off_t size = 0;
        const int fd = OpenRegular(path, size);
        if (fd < 0)
            return nullptr;
#ifdef POSIX_FADV_SEQUENTIAL
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
        return std::make_unique<PosixReadStream>(fd, static_cast<uint64_t>(size));
    }
    std::unique_ptr<IWriteStream> OpenForWrite(const std::wstring& path, WriteMode mode) override {
        if (path.empty())
            return nullptr;
        // No link is followed at the path, and a pipe without a reader fails instead of
        // blocking; what is opened must be a regular file.
        const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                          (mode == WriteMode::kCreateNew ? O_EXCL : 0);
        const int fd = ::open(NativePath(path).c_str(), flags, 0666);
        if (fd < 0)
            return nullptr;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            (mode == WriteMode::kReplace && ::ftruncate(fd, 0) != 0)) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixWriteStream>(fd);
    }
    PathKind KindOf(const std::wstring& path) override {
        struct stat info {};
        if (path.empty() || ::lstat(NativePath(path).c_str(), &info) != 0)
            return PathKind::kNone;
        if (S_ISLNK(info.st_mode))
            return PathKind::kLink;
        if (S_ISDIR(info.st_mode))
            return PathKind::kFolder;
        return S_ISREG(info.st_mode) ? PathKind::kFile : PathKind::kSpecial;
    }
    bool WriteFile(const std::wstring& path, const uint8_t* data, size_t size) override {
        if (path.empty())
            return false;
        const int fd =
            ::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        const bool ok = WriteAll(fd, data, size);
        return ::close(fd) == 0 && ok;
    }
    bool RenameOver(const std::wstring& from, const std::wstring& to) override {
        if (from.empty() || to.empty())
            return false;
        // A file that may not be written is not replaced either, as on Windows.
        struct stat info {};
        if (::lstat(NativePath(to).c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return false;
        return ::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
    }
    bool CreateFolder(const std::wstring& path) override {
        return !path.empty() && ::mkdir(NativePath(path).c_str(), 0777) == 0;
    }
    bool Rename(const std::wstring& from, const std::wstring& to) override {
        // rename() would replace a file or an empty folder at the target.
        if (from.empty() || to.empty() || KindOf(to) != PathKind::kNone)
            return false;
        return ::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
    }
    bool Remove(const std::wstring& path) override {
        const PathKind kind = KindOf(path);
        if (kind == PathKind::kNone)
            return false;
        const std::string native = NativePath(path);
        return (kind == PathKind::kFolder ? ::rmdir(native.c_str()) : ::unlink(native.c_str())) ==
               0;
    }
    unsigned long LastError() override { return static_cast<unsigned long>(errno); }
    std::wstring CurrentFolder() override {
        std::string buffer(4096, '\0');
        while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
            if (errno != ERANGE)
                return {};
            buffer.resize(buffer.size() * 2);
        }
        buffer.resize(buffer.find('\0'));
        return CorePath(buffer);
    }
    bool SetCurrentFolder(const std::wstring& path) override {
        return !path.empty() && ::chdir(NativePath(path).c_str()) == 0;
    }
    bool GetEnvironment(const std::wstring& name, std::wstring& value) override {
        const char* text = name.empty() ? nullptr : std::getenv(ToUtf8(name).c_str());
        if (text == nullptr)
            return false;
        value = FromUtf8(text);
        return true;
    }
    std::wstring DisplayName(const std::wstring& path) override {
        if (!Exists(path))
            return {};
        std::wstring name = path;
        while (name.size() > 1 && (name.back() == L'\\' || name.back() == L'/'))
            name.pop_back();
        const size_t slash = name.find_last_of(L"\\/");
        if (slash == std::wstring::npos || slash + 1 == name.size())
            return name;
        return name.substr(slash + 1);
    }
    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override {
        entries.clear();
        if (folder.empty())
            return false;
        const std::string native = NativePath(folder);
        DIR* dir = ::opendir(native.c_str());
        if (dir == nullptr)
            return false;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            // Follow links, as a Windows listing reports what a link points to.
            struct stat info {};
            const bool found = ::stat((native + "/" + name).c_str(), &info) == 0;
            const bool isFolder = found && S_ISDIR(info.st_mode);
            const bool isSpecial = !found || (!isFolder && !S_ISREG(info.st_mode));
            entries.push_back({FromUtf8(name), isFolder, isSpecial});
        }
        ::closedir(dir);
        return true;
    }
};

} // namespace

std::string NativePath(const std::wstring& path) {
    std::string native = ToUtf8(path);
    for (char& c : native) {
        if (c == '\\')
            c = '/';
    }
    return native;
}

void InstallPosixPlatform() {
    static PosixFileSystem files;
    Platform platform;
    platform.files = &files;
    InstallPlatform(platform);
}
