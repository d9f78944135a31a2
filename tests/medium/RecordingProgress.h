#pragma once
// The medium's progress as lines, one an event, for tests to compare.
#include "base/Text.h"
#include "medium/IMediumProgress.h"

#include <string>
#include <vector>

class RecordingProgress : public IMediumProgress {
public:
    std::vector<std::wstring> events;

    void Copying(size_t files, size_t total) override {
        events.push_back(L"copying " + Count(files) + L"/" + Count(total));
    }
    void Packing(size_t files, size_t total, int64_t bytes) override {
        events.push_back(L"packing " + Count(files) + L"/" + Count(total) + L" " +
                         DecimalText(bytes));
    }
    void StepDone() override { events.push_back(L"done"); }
    void SkippedSpecialFile(const std::wstring& path) override {
        events.push_back(L"skipped " + path);
    }

private:
    static std::wstring Count(size_t count) { return DecimalText(static_cast<int64_t>(count)); }
};
