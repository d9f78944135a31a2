#pragma once
// The medium's progress as menupack's progress lines and notes.
#include "cli/ICommandOutput.h"
#include "cli/PathStyle.h"
#include "medium/IMediumProgress.h"

class ConsoleProgress final : public IMediumProgress {
public:
    ConsoleProgress(const PathStyle& paths, ICommandOutput& output)
        : paths_(paths), output_(output) {}
    void Copying(size_t files, size_t total) override;
    void Packing(size_t files, size_t total, int64_t bytes) override;
    void StepDone() override { output_.EndProgress(); }
    void SkippedSpecialFile(const std::wstring& path) override;

private:
    const PathStyle& paths_;
    ICommandOutput& output_;
};
