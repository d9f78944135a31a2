#pragma once
// Fixture media for end-to-end tests: a fresh folder below the temporary folder with the
// programs under test copied in and project files written as a designer would.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// Where a designer puts the menu program and its main page on a medium.
inline constexpr wchar_t kMenuProgram[] = L"Menu\\Menu.exe";
inline constexpr wchar_t kStartPage[] = L"Menu\\RESOURCE\\START.MENU";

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
std::vector<uint8_t> FileBytes(const std::wstring& path);
// The text of a UTF-16 little-endian file after its byte order mark, as written.
std::wstring FileText(const std::wstring& path);
// The colour of a pixel of a 24-bit BMP file (bottom-up rows); CLR_INVALID outside it.
uint32_t BmpPixel(const std::wstring& path, int x, int y);
// The probe's complete record (UTF-16 with byte-order mark, "cmdline=" and "cwd=" lines) once it
// is there; empty when none came in time.
std::wstring WaitForProbeLog(const std::wstring& path, unsigned long milliseconds = 20000);

// A 24-bit BMP of one colour.
std::vector<uint8_t> PlainBmp(int width, int height, uint32_t colorref);

// A small project text with a [MENU] and [WINDOW] section; extra lines are appended as given.
std::wstring ProjectText(const std::wstring& name, const std::wstring& title, int width, int height,
                         const std::wstring& color, const std::wstring& extra = L"");
// The same for a sub page (PAGETYPE=SUBPAGE).
std::wstring SubPageText(const std::wstring& name, const std::wstring& title, int width, int height,
                         const std::wstring& color, const std::wstring& extra = L"");
// The page text with every value written as hexadecimal pairs and the header's switch "PW=1"
// added; the header's own keys (the creator mark that a built-in project needs) stay as written.
std::wstring HexPairsPage(const std::wstring& text);
// A [BUTTON-nnn] section of a coloured button at (left, top, right, bottom), its background
// colour ("(200,200,200)"; none when empty) and further lines as given (LINK=..., OPTION=...).
std::wstring ButtonSection(int number, int left, int top, int right, int bottom,
                           const std::wstring& background, const std::wstring& lines);

// A packed project: the project text as START.MENU, and enough filler to be above the smallest
// archive a program takes built in.
std::vector<uint8_t> PackedProject(const std::wstring& projectText);
// Writes Menu.exe of the build with the archive built in to the relative path of the medium.
bool AddSingleFileMenu(const Medium& medium, const std::wstring& relative,
                       const std::vector<uint8_t>& archive);

// Text in double quotes, as a command line takes a path with blanks.
std::wstring Quoted(const std::wstring& text);
// Runs a program of the build (menupack.exe, menupreview.exe) to its end; its exit code, or
// kDidNotEnd when it did not start or end within the time.
constexpr unsigned long kDidNotEnd = 0xFFFFFFFFul;
unsigned long RunToEnd(const std::wstring& program, const std::wstring& arguments,
                       unsigned long milliseconds = 60000);
// "menupack new": a project from a built-in template (single, subpages, installer) with that
// title; true when menupack made it.
bool NewProject(const std::wstring& folder, const std::wstring& templateName,
                const std::wstring& title);

// Sends the record of every probe started within the scope to the path: PROBE_LOG is set
// meanwhile, and the programs started then inherit it and pass it on to what they start.
class ProbeLogTo {
public:
    explicit ProbeLogTo(const std::wstring& path);
    ~ProbeLogTo();
    ProbeLogTo(const ProbeLogTo&) = delete;
    ProbeLogTo& operator=(const ProbeLogTo&) = delete;
};

} // namespace fixture
