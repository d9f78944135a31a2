// Opening a resource archive of about 64 MB against the floor of reading its bytes from the file,
// and the descrambling loop against memcpy of the same bytes. Best of several runs each.
// Targets: the open within 1.5x the plain read; descrambling at least half as fast as memcpy.
#include "archive/ArchiveFormat.h"
#include "archive/CArchiveWriter.h"
#include "archive/CFileArchive.h"
#include "base/NoFileSystem.h"
#include "base/Platform.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kRuns = 15;

// The whole file in one new buffer, as a platform's ReadFile hands it over: the floor.
bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = ok && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok;
}

// A file read as the POSIX platform streams it: read() into the caller's buffer.
class FdStream final : public IReadStream {
public:
    FdStream(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~FdStream() override { close(fd_); }
    FdStream(const FdStream&) = delete;
    FdStream& operator=(const FdStream&) = delete;
    size_t Read(void* buffer, size_t size) override {
        const ssize_t got = read(fd_, buffer, size);
        return got > 0 ? static_cast<size_t>(got) : 0;
    }
    uint64_t Size() const override { return size_; }

private:
    int fd_;
    uint64_t size_;
};

// Only what opening an archive needs: paths are UTF-8 on this side.
class PosixReadOnlyFiles final : public NoFileSystem {
public:
    std::unique_ptr<IReadStream> OpenForRead(const std::wstring& path) override {
        const int fd = open(ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            if (fd >= 0)
                close(fd);
            return nullptr;
        }
        posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        return std::make_unique<FdStream>(fd, static_cast<uint64_t>(info.st_size));
    }
    bool Exists(const std::wstring& path) override {
        return access(ToUtf8(path).c_str(), F_OK) == 0;
    }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) override {
        return ReadWhole(ToUtf8(path), bytes);
    }
};

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

std::vector<uint8_t> MakeArchive(size_t& payload) {
    CArchiveWriter writer;
    payload = 0;
    uint32_t seed = 12345;
    auto add = [&](const std::wstring& name, size_t size) {
        std::vector<uint8_t> bytes(size);
        for (auto& b : bytes) {
            seed = seed * 1103515245u + 12345u;
            b = static_cast<uint8_t>(seed >> 24);
        }
        payload += size;
        if (!writer.AddEntry(name, std::move(bytes))) {
            std::fprintf(stderr, "AddEntry: %s\n", ToUtf8(writer.Error()).c_str());
            std::exit(1);
        }
    };
    // 990 small entries of 1 to 32 KB (about 16 MB) and four large ones of 12 MB.
    for (int i = 0; i < 990; ++i)
        add(L"small\\file" + std::to_wstring(i) + L".bin", 1024 + (i * 7919) % (31 * 1024));
    for (int i = 0; i < 4; ++i)
        add(L"large\\part" + std::to_wstring(i) + L".bin", 12u * 1024 * 1024 + i);
    return writer.Write();
}

} // namespace

int main() {
    size_t payload = 0;
    const std::vector<uint8_t> image = MakeArchive(payload);

    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/archive_bench_XXXXXX";
    const int fd = mkstemp(&path[0]);
    if (fd < 0 || write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size())) {
        std::perror("archive_bench: temporary file");
        return 1;
    }
    close(fd);

    PosixReadOnlyFiles files;
    ScopedPlatform platform({&files});
    const std::wstring widePath = FromUtf8(path);

    std::vector<uint8_t> bytes;
    if (!ReadWhole(path, bytes))
        return 1;
    std::vector<uint8_t> target(bytes.size(), 1);
    const archive::Mask mask = archive::ScrambleMask();

    // The four measurements take turns, so that a busy moment of the machine does not favour
    // one of them; each keeps its best run.
    double read = 1e30, open = 1e30, copy = 1e30, descramble = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        read = std::min(read, Seconds([&] {
                            std::vector<uint8_t> fresh;
                            if (!ReadWhole(path, fresh))
                                std::exit(1);
                        }));
        open = std::min(open, Seconds([&] {
                            CFileArchive archive;
                            if (!archive.OpenFile(widePath) || archive.EntryCount() != 994) {
                                std::fprintf(stderr, "archive_bench: the archive did not open\n");
                                std::exit(1);
                            }
                        }));
        copy = std::min(copy,
                        Seconds([&] { std::memcpy(target.data(), bytes.data(), bytes.size()); }));
        descramble = std::min(
            descramble,
            Seconds([&] { archive::ApplyMask(mask, bytes.data(), target.data(), bytes.size()); }));
    }
    unlink(path.c_str());

    const double mb = static_cast<double>(image.size()) / (1024.0 * 1024.0);
    std::printf("archive: %.1f MB, 994 entries, %.1f MB of content; best of %d runs\n", mb,
                static_cast<double>(payload) / (1024.0 * 1024.0), kRuns);
    std::printf("  read file (floor)   %8.2f ms  %7.0f MB/s\n", read * 1e3, mb / read);
    std::printf("  OpenFile            %8.2f ms  %7.0f MB/s\n", open * 1e3, mb / open);
    std::printf("  memcpy              %8.2f ms  %7.0f MB/s\n", copy * 1e3, mb / copy);
    std::printf("  descramble          %8.2f ms  %7.0f MB/s\n", descramble * 1e3, mb / descramble);
    std::printf("  open/read           %8.2f    (target <= 1.5)\n", open / read);
    std::printf("  descramble/memcpy   %8.2f    (target <= 2.0)\n", descramble / copy);
    return 0;
}
