#pragma once
// The console of the command-line tools: results to standard output, messages to standard error,
// and progress lines that a terminal redraws in place. A Windows console gets UTF-16 as it is; a
// pipe or a file gets UTF-8.
#include "cli/ICommandOutput.h"

#include <cstddef>
#include <string>
#include <vector>

// The command line without the program name (UTF-8 arguments on Linux).
#ifdef _WIN32
std::vector<std::wstring> CommandArguments(int argc, wchar_t** argv);
#else
std::vector<std::wstring> CommandArguments(int argc, char** argv);
#endif

class ConsoleOutput final : public ICommandOutput {
public:
    ConsoleOutput();
    void Out(const std::wstring& line) override;
    void Err(const std::wstring& line) override;
    void Progress(const std::wstring& line) override;
    void EndProgress() override;

private:
    bool terminal_;
    size_t shownLength_ = 0;
};
