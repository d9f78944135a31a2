// Peak memory of menupack create, verify, list and extract against the size of the archive: each
// command runs as its own process on folders of 16, 64 and 256 MB (files of 4 MB each), and its
// peak resident size is taken from the kernel when it ends. The floor is the peak of menupack
// showing its help. Target: every command stays under 16 MB above the floor plus the largest
// entry, whatever the archive's size.
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kEntryBytes = 4L * 1024 * 1024;
constexpr long kMiB = 1024 * 1024;

// Peak resident size in bytes of the program run with these arguments; -1 when it failed.
long PeakOf(const std::vector<std::string>& args) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (freopen("/dev/null", "w", stdout) == nullptr ||
            freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss * 1024L;
}

bool WriteFolder(const std::string& folder, long bytes) {
    if (std::system(("mkdir -p '" + folder + "'").c_str()) != 0)
        return false;
    std::vector<unsigned char> block(static_cast<size_t>(kEntryBytes));
    unsigned state = 12345;
    for (long i = 0; i * kEntryBytes < bytes; ++i) {
        for (auto& b : block)
            b = static_cast<unsigned char>((state = state * 1103515245u + 12345u) >> 24);
        const std::string path = folder + "/file" + std::to_string(i) + ".bin";
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool ok = std::fwrite(block.data(), 1, block.size(), file) == block.size();
        if (std::fclose(file) != 0 || !ok)
            return false;
    }
    return true;
}

std::string Beside(const char* self, const std::string& name) {
    std::string path = self;
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" + name;
}

} // namespace

int main(int, char** argv) {
    const std::string menupack = Beside(argv[0], "menupack");
    char scratch[] = "/tmp/menupack-memory-XXXXXX";
    if (access(menupack.c_str(), X_OK) != 0 || mkdtemp(scratch) == nullptr) {
        std::printf("menupack memory: needs %s and a scratch folder\n", menupack.c_str());
        return 1;
    }
    const std::string root = scratch;
    const long floor = PeakOf({menupack, "--help"});
    std::printf("menupack peak memory (MB) above the floor of %.1f MB, largest entry %ld MB; "
                "target < 16 + entry:\n",
                static_cast<double>(floor) / kMiB, kEntryBytes / kMiB);
    std::printf("%10s %8s %8s %8s %8s\n", "archive", "create", "verify", "list", "extract");
    int status = 0;
    long firstWorst = 0, lastWorst = 0;
    for (long megabytes : {16L, 64L, 256L}) {
        const std::string folder = root + "/src" + std::to_string(megabytes);
        const std::string archive = root + "/a" + std::to_string(megabytes) + ".dat";
        const std::string target = root + "/out" + std::to_string(megabytes);
        if (!WriteFolder(folder, megabytes * kMiB)) {
            status = 1;
            break;
        }
        const long peaks[] = {PeakOf({menupack, "create", folder, archive}),
                              PeakOf({menupack, "verify", archive, folder}),
                              PeakOf({menupack, "list", archive}),
                              PeakOf({menupack, "extract", archive, target})};
        std::printf("%7ld MB", megabytes);
        long worst = 0;
        for (long peak : peaks) {
            if (peak < 0) {
                std::printf(" %8s", "failed");
                status = 1;
                continue;
            }
            const long above = peak - floor;
            worst = above > worst ? above : worst;
            std::printf(" %8.1f", static_cast<double>(above) / kMiB);
        }
        std::printf("\n");
        firstWorst = firstWorst == 0 ? worst : firstWorst;
        lastWorst = worst;
        std::system(("rm -rf '" + folder + "' '" + archive + "' '" + target + "'").c_str());
    }
    if (status == 0)
        std::printf("worst above the floor: %.1f MB at 256 MB against %.1f MB at 16 MB "
                    "(%.2fx for 16x the archive)\n",
                    static_cast<double>(lastWorst) / kMiB, static_cast<double>(firstWorst) / kMiB,
                    firstWorst > 0 ? static_cast<double>(lastWorst) / firstWorst : 0.0);
    std::system(("rm -rf '" + root + "'").c_str());
    return status;
}
