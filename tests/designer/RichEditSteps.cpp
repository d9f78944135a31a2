#include "RichEditSteps.h"

#include <vector>

namespace steps {

namespace {

constexpr size_t kMemorySize = 1 << 21;

} // namespace

RemoteRichEdit::RemoteRichEdit(HWND control) : control_(control) {
    DWORD id = 0;
    GetWindowThreadProcessId(control, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_)
        memory_ = static_cast<char*>(VirtualAllocEx(process_, nullptr, kMemorySize,
                                                    MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

RemoteRichEdit::~RemoteRichEdit() {
    if (memory_)
        VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
    if (process_)
        CloseHandle(process_);
}

bool RemoteRichEdit::Put(const void* data, size_t size, size_t offset) const {
    SIZE_T written = 0;
    return memory_ && WriteProcessMemory(process_, memory_ + offset, data, size, &written) &&
           written == size;
}

bool RemoteRichEdit::Get(void* data, size_t size, size_t offset) const {
    SIZE_T read = 0;
    return memory_ && ReadProcessMemory(process_, memory_ + offset, data, size, &read) &&
           read == size;
}

void RemoteRichEdit::Select(long begin, long end) const {
    SendMessageW(control_, EM_SETSEL, static_cast<WPARAM>(begin), static_cast<LPARAM>(end));
}

std::wstring RemoteRichEdit::Text() const {
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
    if (!Put(&length, sizeof length))
        return std::wstring();
    const auto count = static_cast<long>(
        SendMessageW(control_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(memory_), 0));
    const size_t textOffset = 64;
    if (count <= 0 || (static_cast<size_t>(count) + 1) * sizeof(wchar_t) + textOffset > kMemorySize)
        return std::wstring();
    TEXTRANGEW range{{0, count}, reinterpret_cast<wchar_t*>(memory_ + textOffset)};
    if (!Put(&range, sizeof range))
        return std::wstring();
    const auto copied = static_cast<long>(
        SendMessageW(control_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(memory_)));
    std::vector<wchar_t> text(static_cast<size_t>(copied > 0 ? copied : 0) + 1, L'\0');
    if (copied <= 0 || !Get(text.data(), static_cast<size_t>(copied) * sizeof(wchar_t), textOffset))
        return std::wstring();
    return std::wstring(text.data(), static_cast<size_t>(copied));
}

CHARFORMAT2W RemoteRichEdit::Format(long begin, long end) const {
    Select(begin, end);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    if (Put(&format, sizeof format)) {
        SendMessageW(control_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(memory_));
        Get(&format, sizeof format);
    }
    return format;
}

PARAFORMAT2 RemoteRichEdit::Paragraph(long position) const {
    Select(position, position);
    PARAFORMAT2 format{};
    format.cbSize = sizeof format;
    if (Put(&format, sizeof format)) {
        SendMessageW(control_, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(memory_));
        Get(&format, sizeof format);
    }
    return format;
}

POINT RemoteRichEdit::PointOf(long position) const {
    POINTL point{-1, -1};
    if (Put(&point, sizeof point)) {
        SendMessageW(control_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(memory_),
                     static_cast<LPARAM>(position));
        Get(&point, sizeof point);
    }
    return {point.x, point.y};
}

long RemoteRichEdit::LineOf(long position) const {
    return static_cast<long>(SendMessageW(control_, EM_EXLINEFROMCHAR, 0, position));
}

long RemoteRichEdit::FirstVisibleLine() const {
    return static_cast<long>(SendMessageW(control_, EM_GETFIRSTVISIBLELINE, 0, 0));
}

HWND RichEditOf(HWND window) {
    for (const wchar_t* name : {L"RICHEDIT50W", L"RichEdit20W"})
        if (HWND control = FindWindowExW(window, nullptr, name, nullptr))
            return control;
    return nullptr;
}

} // namespace steps
