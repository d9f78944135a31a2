#include "cli/ConsoleOutput.h"

#include "base/Text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
constexpr wchar_t kLineEnd[] = L"\r\n";

// A console gets UTF-16 as it is; a pipe or a file gets UTF-8.
void Write(DWORD stream, const std::wstring& text) {
    HANDLE handle = GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = ToUtf8(text);
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void WriteOut(const std::wstring& text) {
    Write(STD_OUTPUT_HANDLE, text);
}
void WriteErr(const std::wstring& text) {
    Write(STD_ERROR_HANDLE, text);
}
bool ErrIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}
#else
constexpr wchar_t kLineEnd[] = L"\n";

void WriteOut(const std::wstring& text) {
    const std::string bytes = ToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}
void WriteErr(const std::wstring& text) {
    std::fflush(stdout);
    const std::string bytes = ToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}
bool ErrIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
#endif

std::wstring WithLineEnds(const std::wstring& text) {
    std::wstring result;
    for (wchar_t c : text) {
        if (c == L'\n')
            result += kLineEnd;
        else
            result += c;
    }
    return result + kLineEnd;
}

} // namespace

#ifdef _WIN32
std::vector<std::wstring> CommandArguments(int argc, wchar_t** argv) {
    return std::vector<std::wstring>(argv + (argc > 0 ? 1 : 0), argv + argc);
}
#else
std::vector<std::wstring> CommandArguments(int argc, char** argv) {
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(FromUtf8(argv[i]));
    return args;
}
#endif

ConsoleOutput::ConsoleOutput() : terminal_(ErrIsTerminal()) {}

void ConsoleOutput::Out(const std::wstring& line) {
    WriteOut(WithLineEnds(line));
}

void ConsoleOutput::Err(const std::wstring& line) {
    EndProgress();
    WriteErr(WithLineEnds(line));
}

// A terminal shows one progress line, redrawn in place.
void ConsoleOutput::Progress(const std::wstring& line) {
    if (!terminal_) {
        WriteErr(WithLineEnds(line));
        return;
    }
    std::wstring text = L"\r" + line;
    if (line.size() < shownLength_)
        text.append(shownLength_ - line.size(), L' ');
    shownLength_ = line.size();
    WriteErr(text);
}

void ConsoleOutput::EndProgress() {
    if (shownLength_ > 0)
        WriteErr(kLineEnd);
    shownLength_ = 0;
}
