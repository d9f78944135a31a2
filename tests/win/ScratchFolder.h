#pragma once
// A fresh folder below the system's temporary folder for one test, removed with everything in it
// at the end of the test. Files are written with the raw Win32 calls so that the code under test
// has no part in setting up its own input.
#include <windows.h>

#include <shellapi.h>

#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        wchar_t temp[MAX_PATH + 1] = {};
        DWORD length = GetTempPathW(MAX_PATH + 1, temp);
        std::wstring base(temp, length);
        if (!base.empty() && base.back() == L'\\')
            base.pop_back();
        for (unsigned n = 0; n < 1000 && path_.empty(); ++n) {
            std::wstring candidate = base + L"\\wintest-" + std::to_wstring(GetCurrentProcessId()) +
                                     L"-" + std::to_wstring(GetTickCount() + n);
            if (CreateDirectoryW(candidate.c_str(), nullptr))
                path_ = candidate;
        }
    }
    ~ScratchFolder() {
        if (path_.empty())
            return;
        // SHFileOperationW wants a list ended by two NULs.
        std::wstring from = path_ + L'\0';
        SHFILEOPSTRUCTW op{};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
        SHFileOperationW(&op);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring Path(const std::wstring& name) const { return path_ + L"\\" + name; }

    // Writes the bytes to a file of the folder; returns its full path (empty on failure).
    std::wstring Write(const std::wstring& name, const std::string& bytes) const {
        const std::wstring path = Path(name);
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return {};
        DWORD written = 0;
        BOOL ok = bytes.empty() || ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()),
                                               &written, nullptr);
        CloseHandle(file);
        return ok && written == bytes.size() ? path : std::wstring();
    }

private:
    std::wstring path_;
};

// UTF-16 little endian with byte-order mark.
inline std::string Utf16File(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
    }
    return bytes;
}

// The system's ANSI code page; false when a character has no form there.
inline bool AnsiFile(const std::wstring& text, std::string& bytes) {
    bytes.clear();
    if (text.empty())
        return true;
    BOOL lossy = FALSE;
    int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(),
                                     static_cast<int>(text.size()), nullptr, 0, nullptr, &lossy);
    bytes.resize(static_cast<size_t>(length));
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()),
                        bytes.data(), length, nullptr, &lossy);
    return !lossy;
}
