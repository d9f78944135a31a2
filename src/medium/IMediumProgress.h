#pragma once
// What the long steps of the medium tell while they run: how far they got, and what they leave
// out. Each front end words these in its own language.
#include <cstddef>
#include <cstdint>
#include <string>

class IMediumProgress {
public:
    virtual ~IMediumProgress() = default;
    // files of total copied so far: every 100 files, so only large projects show any.
    virtual void Copying(size_t files, size_t total) = 0;
    // files of total packed so far, bytes their size: every 100 files or 8 MB.
    virtual void Packing(size_t files, size_t total, int64_t bytes) = 0;
    // The step that told Copying or Packing last is over.
    virtual void StepDone() = 0;
    // A project's path that is not a regular file (a pipe, a device, a socket): not copied.
    virtual void SkippedSpecialFile(const std::wstring& path) = 0;
};
