#pragma once
// What core needs from the operating system. Core declares these small interfaces; the Windows
// layer installs real implementations at start-up, native tests install in-memory doubles, and
// native tools install the POSIX file system. Until something is installed, a neutral platform
// answers: no file exists, no variable is set, nothing is shown.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FolderEntry {
    std::wstring name;
    bool isFolder = false;
    // Neither a regular file nor a folder: a pipe, a device, a socket or a link to nothing.
    // Reading one may block for ever or never end.
    bool isSpecial = false;
};

// What a path names, its last component not followed when it is a link.
enum class PathKind { kNone, kFile, kFolder, kLink, kSpecial };

// A file opened for writing, written in order from its start.
class IWriteStream {
public:
    virtual ~IWriteStream() = default;
    // False when the bytes could not all be written.
    virtual bool Write(const void* data, size_t size) = 0;
    // Writes what is pending and closes the file; false when anything was not written.
    virtual bool Close() = 0;
};

enum class WriteMode {
    kReplace,   // create the file or empty the one there
    kCreateNew, // fail when anything exists at the path
};

// A file opened for reading, read in order from its start.
class IReadStream {
public:
    virtual ~IReadStream() = default;
    // Reads up to size bytes; the count read, which is 0 at the end of the file or after an
    // error. A count short of size does not by itself mean the end: read again.
    virtual size_t Read(void* buffer, size_t size) = 0;
    // The file's size when it was opened.
    virtual uint64_t Size() const = 0;
};

// A stream that serves these bytes.
std::unique_ptr<IReadStream> MakeMemoryStream(std::vector<uint8_t> bytes);

// Reads exactly length bytes, however the stream hands them out; false when it ends first.
bool ReadExactly(IReadStream& input, uint8_t* target, size_t length);

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    // True for an existing file or folder.
    virtual bool Exists(const std::wstring& path) = 0;
    virtual bool IsFolder(const std::wstring& path) = 0;
    // Whole file, opened for reading and shared. False when it cannot be opened.
    virtual bool ReadFile(const std::wstring& path, std::vector<uint8_t>& bytes) = 0;
    // The file opened for reading, shared for reading and writing; null when it cannot be
    // opened. This one reads the whole file with ReadFile and serves it from memory; real file
    // systems read from the file as they are asked, so that a large file never sits in memory
    // twice.
    virtual std::unique_ptr<IReadStream> OpenForRead(const std::wstring& path);
    // Creates or replaces the file.
    virtual bool WriteFile(const std::wstring& path, const uint8_t* data, size_t size) = 0;
    // The file opened for writing; null when it cannot be opened. Never writes through a link
    // at the path. This one collects the bytes and hands them to WriteFile at Close; real file
    // systems write as they are given bytes.
    virtual std::unique_ptr<IWriteStream> OpenForWrite(const std::wstring& path, WriteMode mode);
    // What is at the path, without following a link there. This one knows no links.
    virtual PathKind KindOf(const std::wstring& path) {
        return IsFolder(path) ? PathKind::kFolder
               : Exists(path) ? PathKind::kFile
                              : PathKind::kNone;
    }
    // Puts the file at from in the place of the one at to (in the same folder) in one step, so
    // that to names either the old file or the new one, never a part; false when it cannot (a
    // read-only or busy file at to), and then both stay as they were. This one cannot.
    virtual bool RenameOver(const std::wstring& from, const std::wstring& to) {
        (void)from;
        (void)to;
        return false;
    }
    // Creates one folder whose parent exists.
    virtual bool CreateFolder(const std::wstring& path) = 0;
    // Gives a file or folder a new path in the same volume; never replaces what is there. A file
    // system that cannot says false.
    virtual bool Rename(const std::wstring& from, const std::wstring& to) {
        (void)from;
        (void)to;
        return false;
    }
    // Removes a file, or a folder that is empty; never follows a link at the path.
    virtual bool Remove(const std::wstring& path) {
        (void)path;
        return false;
    }
    // The system's number for why the last call of this thread that failed did so (Windows'
    // GetLastError, errno); 0 when the file system gives none.
    virtual unsigned long LastError() { return 0; }
    virtual std::wstring CurrentFolder() = 0;
    virtual bool SetCurrentFolder(const std::wstring& path) = 0;
    virtual bool GetEnvironment(const std::wstring& name, std::wstring& value) = 0;
    // The shell's display name of an existing file or folder; empty when there is none.
    virtual std::wstring DisplayName(const std::wstring& path) = 0;
    // The files and folders directly inside a folder (without "." and ".."), in no set order.
    // A file system that cannot list says false.
    virtual bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) {
        (void)folder;
        entries.clear();
        return false;
    }
};

// Reads of a project file on disk with the rules of the Windows private-profile functions:
// section and key names without regard to case, the first match counts, blanks around a value
// are removed, a value is read into a buffer of 4094 characters (so it is cut after 4093), a
// UTF-16 file with byte-order mark is read as UTF-16 and any other file in the ANSI code page.
class IProfileStore {
public:
    virtual ~IProfileStore() = default;
    virtual std::wstring ReadString(const std::wstring& path, const std::wstring& section,
                                    const std::wstring& key, const std::wstring& defaultValue) = 0;
    virtual int ReadInt(const std::wstring& path, const std::wstring& section,
                        const std::wstring& key, int defaultValue) = 0;
};

// Message-box flags and results with their Windows values.
enum : unsigned {
    kMbOk = 0x0,
    kMbIconError = 0x10,
    kMbIconWarning = 0x30,
    kMbIconInformation = 0x40,
};
enum : int { kIdOk = 1, kIdCancel = 2 };

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // Shows a modal message box; returns the id of the button that closed it.
    virtual int Show(const std::wstring& text, const std::wstring& caption, unsigned flags) = 0;
};

// Conversion between the system's ANSI code page and UTF-16.
class ICodePage {
public:
    virtual ~ICodePage() = default;
    virtual std::wstring ToWide(const char* bytes, size_t size) = 0;
    // False when a character has no form in the code page.
    virtual bool ToAnsi(const std::wstring& text, std::string& bytes) = 0;
};

// The running program's own resources.
class IProgramResources {
public:
    virtual ~IProgramResources() = default;
    // A copy of the resource of that type and name (any language); false when there is none or
    // it is larger than maxSize bytes (then nothing is copied).
    virtual bool Read(const std::wstring& type, const std::wstring& name, size_t maxSize,
                      std::vector<uint8_t>& bytes) = 0;
};

struct Platform {
    IFileSystem* files = nullptr;
    IProfileStore* profiles = nullptr;
    IMessageBox* messageBox = nullptr;
    ICodePage* codePage = nullptr;
    IProgramResources* resources = nullptr;
};

// The installed platform; members that were never installed are the neutral defaults
// (the code page defaults to Windows-1252).
IFileSystem& Files();
IProfileStore& Profiles();
IMessageBox& MessageBoxes();
ICodePage& CodePage();
IProgramResources& ProgramResources();

// A profile store of the calling thread's own for the current scope: Profiles() on that thread
// answers from it in place of the installed one. A store that caches what it read is not shared
// between threads; a worker thread gives itself its own.
class ScopedThreadProfiles {
public:
    explicit ScopedThreadProfiles(IProfileStore& store);
    ~ScopedThreadProfiles();
    ScopedThreadProfiles(const ScopedThreadProfiles&) = delete;
    ScopedThreadProfiles& operator=(const ScopedThreadProfiles&) = delete;

private:
    IProfileStore* previous_;
};

// Installs every non-null member; returns the previous platform so a test can put it back.
Platform InstallPlatform(const Platform& platform);

// Installs a platform for the current scope and restores the previous one at its end.
class ScopedPlatform {
public:
    explicit ScopedPlatform(const Platform& platform) : previous_(InstallPlatform(platform)) {}
    ~ScopedPlatform() { InstallPlatform(previous_); }
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    Platform previous_;
};
