#pragma once
// A disk of its own for a test: a small file system in memory (tmpfs), mounted below /tmp through
// Wine's way of starting Unix programs, which needs the right to mount. It fills as a small stick
// does, and can be made read-only as a CD is.
#include <string>

class SmallDisk {
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk(); // unmounts it, with everything on it
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    // Z:\tmp\..., the disk's root as Windows programs under Wine see it.
    const std::wstring& Root() const { return root_; }
    std::wstring Path(const std::wstring& relative) const { return root_ + L"\\" + relative; }
    // From now on nothing on the disk can be written, made or removed.
    bool MakeReadOnly();

private:
    // Runs the script with /bin/sh to its end; true when it ended well.
    bool Shell(const std::string& script);

    std::string unixRoot_;
    std::wstring root_;
    bool mounted_ = false;
};
