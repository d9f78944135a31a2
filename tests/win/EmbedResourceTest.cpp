// A resource put into a real MinGW program (a copy of this test program) must be what the
// Windows loader finds, the copy must still carry a valid checksum and still run.
#include "ScratchFolder.h"
#include "WinTestsResource.h"
#include "archive/PeResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadWholeFile(const std::wstring& path) {
    Bytes bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart < 0x40000000) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
            read != bytes.size())
            bytes.clear();
    }
    CloseHandle(file);
    return bytes;
}

std::wstring OwnProgram() {
    wchar_t path[MAX_PATH * 2] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    return std::wstring(path, length);
}

Bytes Pattern(size_t size) {
    Bytes bytes(size);
    uint32_t seed = 12345;
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return bytes;
}

// The resource as the loader gives it from the program file at path.
Bytes LoadedResource(const std::wstring& path, const wchar_t* type, const wchar_t* name) {
    Bytes bytes;
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return bytes;
    if (HRSRC info = FindResourceW(module, name, type)) {
        HGLOBAL handle = LoadResource(module, info);
        const auto* data = static_cast<const uint8_t*>(LockResource(handle));
        if (data)
            bytes.assign(data, data + SizeofResource(module, info));
    }
    FreeLibrary(module);
    return bytes;
}

bool HasResource(const std::wstring& path, const wchar_t* type, const wchar_t* name) {
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    const bool found = module && FindResourceW(module, name, type);
    if (module)
        FreeLibrary(module);
    return found;
}

// True when the checksum in the headers is the one the image help library computes.
bool ChecksumMatches(const std::wstring& path) {
    using MapFileAndCheckSum = DWORD(WINAPI*)(PCWSTR, DWORD*, DWORD*);
    HMODULE imagehlp = LoadLibraryW(L"imagehlp.dll");
    if (!imagehlp)
        return false;
    auto compute = reinterpret_cast<MapFileAndCheckSum>(
        reinterpret_cast<void*>(GetProcAddress(imagehlp, "MapFileAndCheckSumW")));
    DWORD inHeader = 0;
    DWORD computed = 1;
    const bool ok = compute && compute(path.c_str(), &inHeader, &computed) == 0;
    FreeLibrary(imagehlp);
    return ok && inHeader == computed;
}

DWORD RunToEnd(const std::wstring& path, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + path + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return 0xFFFFFFFF;
    DWORD exitCode = 0xFFFFFFFF;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

std::string AsString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(EmbedResource, TheLoaderFindsTheResourceInACopyOfARealProgram) {
    ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const Bytes program = ReadWholeFile(OwnProgram());
    ASSERT_FALSE(program.empty());

    const Bytes archive = Pattern(100 * 1024);
    Bytes embedded;
    std::wstring error;
    ASSERT_TRUE(EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, archive, embedded, error))
        << std::string(error.begin(), error.end());
    const std::wstring copy = folder.Write(L"embedded.exe", AsString(embedded));
    ASSERT_FALSE(copy.empty());

    EXPECT_EQ(LoadedResource(copy, L"PROJECTFILE", L"FILE_1"), archive);
    EXPECT_TRUE(HasResource(copy, RT_DIALOG, MAKEINTRESOURCEW(IDD_TEST_DIALOG)));
    EXPECT_TRUE(ChecksumMatches(copy));
    // The copy still loads and runs (no test selected: it only starts and ends).
    EXPECT_EQ(RunToEnd(copy, L"--gtest_filter=NoSuchTest.None"), 0u);

    // Embedding into the copy again replaces the resource in the section added before.
    const Bytes replacement(5000, 0x5A);
    Bytes again;
    ASSERT_TRUE(EmbedResource(embedded, L"PROJECTFILE", L"FILE_1", 0, replacement, again, error));
    EXPECT_LT(again.size(), embedded.size());
    const std::wstring second = folder.Write(L"again.exe", AsString(again));
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(LoadedResource(second, L"PROJECTFILE", L"FILE_1"), replacement);
    EXPECT_TRUE(HasResource(second, RT_DIALOG, MAKEINTRESOURCEW(IDD_TEST_DIALOG)));
    EXPECT_TRUE(ChecksumMatches(second));
    EXPECT_EQ(RunToEnd(second, L"--gtest_filter=NoSuchTest.None"), 0u);
}

} // namespace
