#include "Fixture.h"

#include "Driver.h"
#include "archive/CArchiveWriter.h"
#include "archive/PeResources.h"
#include "base/Text.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace fixture {

namespace {

bool CreateFolderChain(const std::wstring& folder) {
    if (GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    auto slash = folder.find_last_of(L'\\');
    if (slash != std::wstring::npos && slash > 2 && !CreateFolderChain(folder.substr(0, slash)))
        return false;
    return CreateDirectoryW(folder.c_str(), nullptr) != 0;
}

std::wstring ParentOf(const std::wstring& path) {
    auto slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

void RemoveTree(const std::wstring& folder) {
    std::wstring from = folder + L'\0'; // double-zero terminated
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationW(&operation);
}

} // namespace

std::wstring BinFolder() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring program(path, length);
    return ParentOf(program);
}

std::wstring DemoMenuFolder() {
    std::wstring folder = BinFolder();
    for (;;) {
        const std::wstring candidate = folder + L"\\examples\\demo\\Menu";
        if (GetFileAttributesW((candidate + L"\\RESOURCE\\START.MENU").c_str()) !=
            INVALID_FILE_ATTRIBUTES)
            return candidate;
        const size_t slash = folder.rfind(L'\\');
        if (slash == std::wstring::npos || slash < 3)
            return L"";
        folder.resize(slash);
    }
}

Medium::Medium() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static unsigned counter = 0;
    root_ = std::wstring(temp) + L"menu-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter);
    while (!root_.empty() && root_.back() == L'\\')
        root_.pop_back();
    RemoveTree(root_);
    CreateFolderChain(root_);
}

Medium::~Medium() {
    RemoveTree(root_);
}

bool Medium::AddFile(const std::wstring& relative, const std::vector<uint8_t>& bytes) const {
    std::wstring path = Path(relative);
    if (!CreateFolderChain(ParentOf(path)))
        return false;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = bytes.empty() ||
              WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok;
}

bool Medium::AddUtf16(const std::wstring& relative, const std::wstring& text) const {
    return AddFile(relative, EncodeUtf16LeWithBom(text));
}

bool Medium::AddAnsi(const std::wstring& relative, const std::string& text) const {
    return AddFile(relative, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Medium::AddFolder(const std::wstring& relative) const {
    return CreateFolderChain(Path(relative));
}

bool Medium::CopyProgram(const std::wstring& program, const std::wstring& relative) const {
    std::wstring target = Path(relative);
    if (!CreateFolderChain(ParentOf(target)))
        return false;
    return CopyFileW((BinFolder() + L"\\" + program).c_str(), target.c_str(), FALSE) != 0;
}

// A 24-bit BMP of one colour.
std::vector<uint8_t> PlainBmp(int width, int height, uint32_t color) {
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes * height);
    std::vector<uint8_t> bmp(54 + dataSize, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    bmp[26] = 1;
    bmp[28] = 24;
    put32(34, dataSize);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t at = 54 + static_cast<size_t>(y) * rowBytes + x * 3;
            bmp[at] = GetBValue(color);
            bmp[at + 1] = GetGValue(color);
            bmp[at + 2] = GetRValue(color);
        }
    return bmp;
}

std::string ReadBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

std::vector<uint8_t> FileBytes(const std::wstring& path) {
    const std::string bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

std::wstring FileText(const std::wstring& path) {
    const std::string bytes = ReadBytes(path);
    std::wstring text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(static_cast<uint8_t>(bytes[i]) |
                                     static_cast<uint8_t>(bytes[i + 1]) << 8);
    return text;
}

uint32_t BmpPixel(const std::wstring& path, int x, int y) {
    const std::string bytes = ReadBytes(path);
    auto number = [&](size_t at) {
        return static_cast<uint32_t>(
            static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
            static_cast<uint8_t>(bytes[at + 2]) << 16 | static_cast<uint8_t>(bytes[at + 3]) << 24);
    };
    if (bytes.size() < 54)
        return CLR_INVALID;
    const uint32_t offset = number(10);
    const int width = static_cast<int>(number(18));
    const int height = static_cast<int>(number(22));
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t at = offset + stride * static_cast<size_t>(height - 1 - y) + 3 * x;
    if (at + 3 > bytes.size())
        return CLR_INVALID;
    return RGB(static_cast<uint8_t>(bytes[at + 2]), static_cast<uint8_t>(bytes[at + 1]),
               static_cast<uint8_t>(bytes[at]));
}

std::wstring WaitForProbeLog(const std::wstring& path, unsigned long milliseconds) {
    for (unsigned long waited = 0; waited < milliseconds; waited += 50) {
        const std::string bytes = ReadBytes(path);
        // Complete: a "cwd=" line ended by CR LF, in whole UTF-16 code units.
        if (bytes.size() > 2 && bytes.size() % 2 == 0 &&
            bytes.find(std::string("c\0w\0d\0=\0", 8)) != std::string::npos &&
            bytes.substr(bytes.size() - 4) == std::string("\r\0\n\0", 4))
            return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2),
                                (bytes.size() - 2) / 2);
        Sleep(50);
    }
    return L"";
}

std::wstring ProjectText(const std::wstring& name, const std::wstring& title, int width, int height,
                         const std::wstring& color, const std::wstring& extra) {
    return L"ENCODING=UNICODE\r\n[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\n[MENU]\r\nNAME=" +
           name + L"\r\nPAGETYPE=MAINPAGE\r\n[WINDOW]\r\nWIDTH=" + std::to_wstring(width) +
           L"\r\nHEIGHT=" + std::to_wstring(height) + L"\r\nTITLE=" + title + L"\r\nBGCOLOR=" +
           color + L"\r\n" + extra;
}

std::wstring SubPageText(const std::wstring& name, const std::wstring& title, int width, int height,
                         const std::wstring& color, const std::wstring& extra) {
    std::wstring text = ProjectText(name, title, width, height, color, extra);
    const std::wstring mainPage = L"PAGETYPE=MAINPAGE";
    text.replace(text.find(mainPage), mainPage.size(), L"PAGETYPE=SUBPAGE");
    return text;
}

std::wstring HexPairsPage(const std::wstring& text) {
    std::wstring page;
    bool header = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L"\r\n", start);
        std::wstring line = text.substr(start, end - start);
        start = end == std::wstring::npos ? text.size() : end + 2;
        if (!line.empty() && line[0] == L'[') {
            header = line == L"[APPLICATION]";
            page += line + L"\r\n" + (header ? L"PW=1\r\n" : L"");
            continue;
        }
        const size_t equals = line.find(L'=');
        if (header || equals == std::wstring::npos || page.empty()) {
            page += line + L"\r\n";
            continue;
        }
        std::wstring pairs;
        for (const wchar_t c : line.substr(equals + 1)) {
            wchar_t digits[3];
            swprintf(digits, 3, L"%02X", static_cast<unsigned>(c));
            pairs += digits;
        }
        page += line.substr(0, equals + 1) + pairs + L"\r\n";
    }
    return page;
}

std::wstring ButtonSection(int number, int left, int top, int right, int bottom,
                           const std::wstring& background, const std::wstring& lines) {
    wchar_t section[16];
    swprintf(section, 16, L"BUTTON-%03d", number);
    std::wstring text = L"[" + std::wstring(section) + L"]\r\nTYPE=COLOR\r\n";
    if (!background.empty())
        text += L"BKCOLOR=" + background + L"\r\n";
    return text + L"POSITION=(" + std::to_wstring(left) + L"," + std::to_wstring(top) + L"," +
           std::to_wstring(right) + L"," + std::to_wstring(bottom) + L")\r\n" + lines;
}

std::vector<uint8_t> PackedProject(const std::wstring& projectText) {
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU", EncodeUtf16LeWithBom(projectText));
    writer.AddEntry(L"filler.bin", std::vector<uint8_t>(300, 7));
    return writer.Write();
}

bool AddSingleFileMenu(const Medium& medium, const std::wstring& relative,
                       const std::vector<uint8_t>& archive) {
    std::vector<uint8_t> program = FileBytes(BinFolder() + L"\\Menu.exe");
    std::vector<uint8_t> result;
    std::wstring error;
    return EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, archive, result, error) &&
           medium.AddFile(relative, result);
}

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

unsigned long RunToEnd(const std::wstring& program, const std::wstring& arguments,
                       unsigned long milliseconds) {
    driver::Process process;
    if (!process.Start(BinFolder() + L"\\" + program, arguments) ||
        !process.WaitForExit(milliseconds))
        return kDidNotEnd;
    return process.ExitCode();
}

bool NewProject(const std::wstring& folder, const std::wstring& templateName,
                const std::wstring& title) {
    return RunToEnd(L"menupack.exe", L"new " + Quoted(folder) + L" --template " + templateName +
                                         L" --title " + Quoted(title)) == 0;
}

ProbeLogTo::ProbeLogTo(const std::wstring& path) {
    SetEnvironmentVariableW(L"PROBE_LOG", path.c_str());
}

ProbeLogTo::~ProbeLogTo() {
    SetEnvironmentVariableW(L"PROBE_LOG", nullptr);
}

} // namespace fixture
