#include "programs/menupack/ConsoleProgress.h"

#include "base/Text.h"

namespace {

std::wstring MegaBytes(int64_t bytes) {
    const int64_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return DecimalText(tenths / 10) + L"." + DecimalText(tenths % 10) + L" MB";
}

std::wstring Count(size_t count) {
    return DecimalText(static_cast<int64_t>(count));
}

} // namespace

void ConsoleProgress::Copying(size_t files, size_t total) {
    output_.Progress(L"Copying: " + Count(files) + L" of " + Count(total) + L" files");
}

void ConsoleProgress::Packing(size_t files, size_t total, int64_t bytes) {
    output_.Progress(L"Packing: " + Count(files) + L" of " + Count(total) + L" files, " +
                     MegaBytes(bytes));
}

void ConsoleProgress::SkippedSpecialFile(const std::wstring& path) {
    output_.Err(L"menupack: note: skipped " + paths_.Quoted(path) + L": not a regular file.");
}
