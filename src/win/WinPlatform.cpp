#include "win/WinPlatform.h"

#include "win/DiskFiles.h"
#include "win/KernelHandles.h"
#include "win/WinProfileStore.h"

#include <shellapi.h>

#include <memory>
#include <utility>

namespace {

HWND gMessageBoxOwner = nullptr;

class WinWriteStream final : public IWriteStream {
public:
    explicit WinWriteStream(UniqueFile file) : file_(std::move(file)) {}

    bool Write(const void* data, size_t size) override {
        const auto* bytes = static_cast<const uint8_t*>(data);
        // A write that takes only part of the bytes is followed by one for the rest, which then
        // says why (a full disk) when it fails.
        while (ok_ && size > 0) {
            const DWORD ask = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
            DWORD written = 0;
            ok_ = file_ && ::WriteFile(file_.Get(), bytes, ask, &written, nullptr) && written > 0;
            bytes += written;
            size -= written;
        }
        return ok_;
    }
    bool Close() override {
        ok_ = file_.Close() && ok_;
        return ok_;
    }

private:
    UniqueFile file_;
    bool ok_ = true;
};

class WinFileSystem final : public IFileSystem {
public:
    bool Exists(const std::wstring& path) override {
        return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    bool IsFolder(const std::wstring& path) override {
        DWORD attributes = GetFileAttributesW(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) override {
        return ReadWholeFile(path, bytes);
    }
    std::unique_ptr<IReadStream> OpenForRead(const std::wstring& path) override {
        return OpenReadStream(path, FILE_FLAG_SEQUENTIAL_SCAN);
    }
    bool WriteFile(const std::wstring& path, const uint8_t* data, size_t size) override {
        UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            return false;
        DWORD written = 0;
        bool ok = size <= 0xFFFFFFFFu &&
                  (size == 0 ||
                   (::WriteFile(file.Get(), data, static_cast<DWORD>(size), &written, nullptr) &&
                    written == size));
        ok = file.Close() && ok;
        return ok;
    }
    std::unique_ptr<IWriteStream> OpenForWrite(const std::wstring& path, WriteMode mode) override {
        // A link (any reparse point) at the path is refused, never written through.
        if (path.empty() || KindOf(path) == PathKind::kLink)
            return nullptr;
        UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                    mode == WriteMode::kCreateNew ? CREATE_NEW : CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        // A device name ("NUL.txt", "COM1") opens the device, not a file.
        if (!file || GetFileType(file.Get()) != FILE_TYPE_DISK)
            return nullptr;
        return std::make_unique<WinWriteStream>(std::move(file));
    }
    PathKind KindOf(const std::wstring& path) override {
        const DWORD attributes =
            path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return PathKind::kNone;
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return PathKind::kLink;
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::kFolder : PathKind::kFile;
    }
    bool RenameOver(const std::wstring& from, const std::wstring& to) override {
        if (from.empty() || to.empty())
            return false;
        // A read-only file is not replaced: Windows refuses it, and Wine, which would replace
        // it, is told so here.
        const DWORD attributes = GetFileAttributesW(to.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        return MoveFileExW(from.c_str(), to.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    bool CreateFolder(const std::wstring& path) override {
        return CreateDirectoryW(path.c_str(), nullptr) != 0;
    }
    bool Rename(const std::wstring& from, const std::wstring& to) override {
        return !from.empty() && !to.empty() && MoveFileExW(from.c_str(), to.c_str(), 0) != 0;
    }
    bool Remove(const std::wstring& path) override {
        switch (KindOf(path)) {
        case PathKind::kFolder:
            return RemoveDirectoryW(path.c_str()) != 0;
        case PathKind::kNone:
            return false;
        default:
            // A link is removed itself (a folder link through RemoveDirectory), never its target.
            return DeleteFileW(path.c_str()) != 0 || RemoveDirectoryW(path.c_str()) != 0;
        }
    }
    unsigned long LastError() override { return GetLastError(); }
    std::wstring CurrentFolder() override {
        DWORD length = GetCurrentDirectoryW(0, nullptr);
        std::wstring folder(length, L'\0');
        length = GetCurrentDirectoryW(length, folder.data());
        folder.resize(length);
        return folder;
    }
    bool SetCurrentFolder(const std::wstring& path) override {
        return SetCurrentDirectoryW(path.c_str()) != 0;
    }
    bool GetEnvironment(const std::wstring& name, std::wstring& value) override {
        DWORD length = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
        if (length == 0)
            return false;
        std::wstring text(length, L'\0');
        length = GetEnvironmentVariableW(name.c_str(), text.data(), length);
        text.resize(length);
        value = text;
        return true;
    }
    std::wstring DisplayName(const std::wstring& path) override {
        SHFILEINFOW info{};
        if (!SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME))
            return {};
        return info.szDisplayName;
    }
    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override {
        entries.clear();
        WIN32_FIND_DATAW found{};
        const UniqueFind search(FindFirstFileW((folder + L"\\*").c_str(), &found));
        if (!search)
            return false;
        do {
            std::wstring name = found.cFileName;
            if (name != L"." && name != L"..")
                entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
        } while (FindNextFileW(search.Get(), &found));
        return true;
    }
};

class WinMessageBox final : public IMessageBox {
public:
    int Show(const std::wstring& text, const std::wstring& caption, unsigned flags) override {
        // An owner that went away would make the box fail: it is shown without one then.
        HWND owner = IsWindow(gMessageBoxOwner) ? gMessageBoxOwner : nullptr;
        return MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
    }
};

class WinCodePage final : public ICodePage {
public:
    std::wstring ToWide(const char* bytes, size_t size) override {
        if (size == 0 || size > 0x7FFFFFFF)
            return {};
        int length = MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(size), nullptr, 0);
        std::wstring text(static_cast<size_t>(length), L'\0');
        MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(size), text.data(), length);
        return text;
    }
    bool ToAnsi(const std::wstring& text, std::string& bytes) override {
        bytes.clear();
        if (text.empty())
            return true;
        BOOL lossy = FALSE;
        int length =
            WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(),
                                static_cast<int>(text.size()), nullptr, 0, nullptr, &lossy);
        bytes.resize(static_cast<size_t>(length));
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(),
                            static_cast<int>(text.size()), bytes.data(), length, nullptr, &lossy);
        return !lossy;
    }
};

class WinResources final : public IProgramResources {
public:
    bool Read(const std::wstring& type, const std::wstring& name, size_t maxSize,
              std::vector<uint8_t>& bytes) override {
        HMODULE module = GetModuleHandleW(nullptr);
        HRSRC found = FindResourceW(module, name.c_str(), type.c_str());
        if (!found)
            return false;
        HGLOBAL loaded = LoadResource(module, found);
        const void* data = loaded ? LockResource(loaded) : nullptr;
        DWORD size = SizeofResource(module, found);
        if (!data || size > maxSize)
            return false;
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes.assign(begin, begin + size);
        return true;
    }
};

WinFileSystem gFiles;
WinProfileStore gProfiles;
WinMessageBox gMessageBox;
WinCodePage gCodePage;
WinResources gResources;

} // namespace

void InstallWindowsPlatform() {
    InstallPlatform(Platform{&gFiles, &gProfiles, &gMessageBox, &gCodePage, &gResources});
}

ProfileReadBatch::ProfileReadBatch() {
    gProfiles.BeginBatch();
}

ProfileReadBatch::~ProfileReadBatch() {
    gProfiles.EndBatch();
}

HWND SetMessageBoxOwner(HWND owner) {
    HWND previous = gMessageBoxOwner;
    gMessageBoxOwner = owner;
    return previous;
}
