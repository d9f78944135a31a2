#pragma once
// Fixture media for end-to-end tests: a fresh folder below the temporary folder with the
// programs under test copied in and project files written as a designer would.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// The folder of the running test program; the programs under test are built next to it.
std::wstring BinFolder();
// The demo medium's menu folder in the source tree, above the build folder; empty when not found.
std::wstring DemoMenuFolder();

class Medium {
public:
    Medium();
    ~Medium(); // removes the folder and everything in it
    Medium(const Medium&) = delete;
    Medium& operator=(const Medium&) = delete;

    const std::wstring& Root() const { return root_; }
    std::wstring Path(const std::wstring& relative) const { return root_ + L"\\" + relative; }

    // Writes a file (creating its folders); the relative path uses "\".
    bool AddFile(const std::wstring& relative, const std::vector<uint8_t>& bytes) const;
    // UTF-16 little endian with byte-order mark, as the designer tool writes project files.
    bool AddUtf16(const std::wstring& relative, const std::wstring& text) const;
    bool AddAnsi(const std::wstring& relative, const std::string& text) const;
    bool AddFolder(const std::wstring& relative) const;
    // Copies a program of the build (Menu.exe, probe.exe, ...) to the relative path.
    bool CopyProgram(const std::wstring& program, const std::wstring& relative) const;

private:
    std::wstring root_;
};

// The bytes of a file (shared with its writer); empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
// The probe's complete record (UTF-16 with byte-order mark, "cmdline=" and "cwd=" lines) once it
// is there; empty when none came in time.
std::wstring WaitForProbeLog(const std::wstring& path, unsigned long milliseconds = 20000);

// A 24-bit BMP of one colour.
std::vector<uint8_t> PlainBmp(int width, int height, uint32_t colorref);

// A small project text with a [MENU] and [WINDOW] section; extra lines are appended as given.
std::wstring ProjectText(const std::wstring& name, const std::wstring& title, int width, int height,
                         const std::wstring& color, const std::wstring& extra = L"");

} // namespace fixture
