// Painting a busy page off-screen: a project text with 100 objects (group boxes with gradient
// bars, small bitmap images, static texts in several fonts) loaded by the object manager into a
// hidden window, then painted 1000 times into a memory DC holding a DIB of the page's size, the
// way the menu window paints into its off-screen buffer. The floor, measured in the same run, is
// what every paint of the window costs whatever the page holds: filling the page with the
// background colour and copying the whole page once (the buffer's way to the screen).
// GDI objects and private bytes are read before and after the paints: flat means no leak.
//
//   paint_bench [PAINTS]
#include "model/CProfile.h"
#include "ui/CObjManager.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 520;
constexpr int kColumns = 10;
constexpr int kRows = 10; // 100 cells of 80 x 50
constexpr int kCellWidth = kPageWidth / kColumns;
constexpr int kCellHeight = 50;
constexpr int kRounds = 5; // paints are timed in rounds; the best round counts

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// A 24-bit bottom-up BMP of size x size pixels: a diagonal blend of two colours with a stripe.
std::string BitmapFile(int size, int seed) {
    const int rowBytes = (size * 3 + 3) & ~3;
    const int imageBytes = rowBytes * size;
    std::string bmp(54 + static_cast<size_t>(imageBytes), '\0');
    auto put32 = [&bmp](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bmp[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(size));
    put32(22, static_cast<uint32_t>(size));
    bmp[26] = 1;  // planes
    bmp[28] = 24; // bits per pixel
    put32(34, static_cast<uint32_t>(imageBytes));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            size_t at = 54 + static_cast<size_t>(y * rowBytes + x * 3);
            bool stripe = (x + y + seed * 5) % 16 < 3;
            bmp[at] = static_cast<char>(stripe ? 255 : (x * 255 / size + seed * 60) & 0xFF);
            bmp[at + 1] = static_cast<char>(stripe ? 255 : y * 255 / size);
            bmp[at + 2] = static_cast<char>(stripe ? 255 : (seed * 90 + 40) & 0xFF);
        }
    return bmp;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

std::wstring Position(int left, int top, int right, int bottom) {
    return L"POSITION=(" + std::to_wstring(left) + L"," + std::to_wstring(top) + L"," +
           std::to_wstring(right) + L"," + std::to_wstring(bottom) + L")\r\n";
}

std::wstring Number(int n) {
    wchar_t text[8];
    swprintf(text, 8, L"%03d", n);
    return text;
}

// The project text: the 10 x 10 cells of the page take turns as group box, image and text.
std::wstring BusyPage(const std::vector<std::wstring>& bitmaps) {
    static const wchar_t* const fonts[] = {
        L"FONT=(Arial,-12,0,0,0,400,0,0,0,0,0,0,0,0)",
        L"FONT=(Arial,-14,0,0,0,700,0,0,0,0,0,0,0,0)",
        L"FONT=(Times New Roman,-16,0,0,0,400,1,0,0,0,0,0,0,0)",
        L"FONT=(Courier New,-13,0,0,0,400,0,0,0,0,0,0,0,0)",
        L"FONT=(Tahoma,-11,0,0,0,700,0,1,0,0,0,0,0,0)",
        L"FONT=(Times New Roman,-20,0,0,0,700,0,0,0,0,0,0,0,0)",
    };
    static const wchar_t* const colours[] = {L"(29,90,110)", L"(243,179,61)", L"(60,110,170)",
                                             L"(170,40,60)", L"(40,140,70)"};
    std::wstring text = L"[MENU]\r\nNAME=Busy\r\nPAGETYPE=MAINPAGE\r\n";
    int boxes = 0, images = 0, texts = 0;
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const int left = (cell % kColumns) * kCellWidth, top = (cell / kColumns) * kCellHeight;
        const int right = left + kCellWidth - 4, bottom = top + kCellHeight - 4;
        const wchar_t* colour = colours[cell % 5];
        const wchar_t* font = fonts[cell % 6];
        switch (cell % 3) {
        case 0:
            text += L"[GROUPBOX-" + Number(boxes++) + L"]\r\nOBJECT=GROUPBOX\r\nTEXT=Box " +
                    std::to_wstring(cell) + L"\r\n" + Position(left, top, right, bottom) +
                    L"BARHEIGHT=18\r\nBARSTYLE=GRADIENT\r\nBARCOLOR=" + colour + L"\r\nFRCOLOR=" +
                    colour + L"\r\nTEXTCOLOR=(255,255,255)\r\n" + L"BKTRANSPARENT=" +
                    (cell % 2 ? L"1" : L"0") + L"\r\nBKCOLOR=(240,244,248)\r\n" + font + L"\r\n";
            break;
        case 1:
            text += L"[IMAGE-" + Number(images++) + L"]\r\nIMAGEFILE=" +
                    bitmaps[static_cast<size_t>(cell) % bitmaps.size()] + L"\r\n" +
                    Position(left, top, right, bottom) + L"BFRAME=" + (cell % 2 ? L"1" : L"0") +
                    L"\r\nFRCOLOR=" + colour + L"\r\n";
            break;
        default:
            text += L"[TEXT-" + Number(texts++) + L"]\r\n" + Position(left, top, right, bottom) +
                    L"TEXT=Text " + std::to_wstring(cell) +
                    L" in a cell<BR>wraps onto a second line\r\nTEXTCOLOR=" + colour +
                    L"\r\nBKTRANSPARENT=" + (cell % 2 ? L"1" : L"0") +
                    L"\r\nBKCOLOR=(250,250,240)\r\nBFRAME=" + (cell % 4 == 2 ? L"1" : L"0") +
                    L"\r\nFRCOLOR=(0,0,128)\r\n" + font + L"\r\n";
            break;
        }
    }
    return text;
}

// A memory DC drawing into a top-down 32-bit DIB of the page's size.
class PageBuffer {
public:
    PageBuffer() : dc_(CreateCompatibleDC(nullptr)) {
        bitmap_ = CreateTopDownDib(dc_, kPageWidth, kPageHeight);
        if (bitmap_)
            previous_ = SelectObject(dc_, bitmap_.Get());
    }
    ~PageBuffer() {
        if (previous_)
            SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    bool Ok() const { return dc_ && bitmap_.Get(); }
    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_;
    UniqueBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
};

struct Usage {
    long gdiObjects; // -1: not known
    SIZE_T privateBytes;
};

// The process's GDI handle table, whose address the PEB holds (offset 0xF8 on x64): 65536
// entries of 24 bytes, with the object's type in byte 15 (0 for a free entry). Wine keeps such
// a table per process but answers GetGuiResources with 0; this counts the used entries instead.
long CountGdiHandleTable() {
    struct Entry {
        uint64_t object;
        uint16_t processId;
        uint16_t lock;
        uint16_t unique;
        uint8_t type;
        uint8_t flags;
        uint64_t user;
    };
    static_assert(sizeof(Entry) == 24, "a GDI handle table entry has 24 bytes on x64");
    constexpr size_t kEntries = 0x10000;
    PROCESS_BASIC_INFORMATION basic{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &basic,
                                  sizeof basic, nullptr) != 0 ||
        !basic.PebBaseAddress)
        return -1;
    const auto* peb = reinterpret_cast<const uint8_t*>(basic.PebBaseAddress);
    const Entry* table = nullptr;
    std::memcpy(&table, peb + 0xF8, sizeof table);
    if (!table)
        return -1;
    // Read it only when the whole table is committed, readable memory.
    MEMORY_BASIC_INFORMATION region{};
    for (auto at = reinterpret_cast<const uint8_t*>(table);
         at < reinterpret_cast<const uint8_t*>(table + kEntries);
         at = static_cast<const uint8_t*>(region.BaseAddress) + region.RegionSize) {
        if (!VirtualQuery(at, &region, sizeof region) || region.State != MEM_COMMIT ||
            !(region.Protect & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY)))
            return -1;
    }
    const uint16_t self = static_cast<uint16_t>(GetCurrentProcessId());
    long used = 0, ours = 0;
    for (size_t i = 0; i < kEntries; ++i) {
        if (!table[i].type)
            continue;
        ++used;
        ours += table[i].processId == self;
    }
    return ours ? ours : used;
}

// Committed private memory, summed over the address space: what "private bytes" counts.
SIZE_T CommittedPrivateBytes() {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const uint8_t* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const uint8_t*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
    }
    return total;
}

// GetGuiResources and GetProcessMemoryInfo where they answer; otherwise (Wine says 0 to both)
// the process's GDI handle table and its committed private memory.
Usage CurrentUsage() {
    Usage usage{static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)), 0};
    if (usage.gdiObjects == 0)
        usage.gdiObjects = CountGdiHandleTable();
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(),
                             reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters))
        usage.privateBytes = counters.PrivateUsage;
    if (usage.privateBytes == 0)
        usage.privateBytes = CommittedPrivateBytes();
    return usage;
}

// Milliseconds per call of the step, the best of the rounds over paints calls in all.
template <typename Step> double TimePerCall(int paints, Step step) {
    const int perRound = std::max(1, paints / kRounds);
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const double start = Now();
        for (int i = 0; i < perRound; ++i)
            step();
        GdiFlush();
        best = std::min(best, (Now() - start) / perRound);
    }
    return best;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int paints = argc > 1 ? std::max(kRounds, _wtoi(argv[1])) : 1000;

    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring folder =
        std::wstring(temp) + L"paint-bench-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    std::vector<std::wstring> bitmaps;
    for (int i = 0; i < 4; ++i) {
        std::wstring path = folder + L"\\picture" + std::to_wstring(i) + L".bmp";
        if (!WriteBytes(path, BitmapFile(24 + 8 * i, i))) {
            std::printf("cannot write the pictures to the temporary folder\n");
            return 1;
        }
        bitmaps.push_back(path);
    }

    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, kPageWidth, kPageHeight,
                                  nullptr, nullptr, nullptr, nullptr);
    CProfile profile;
    profile.OpenText(BusyPage(bitmaps));
    CObjManager manager;
    manager.Bind(window, {0, 0, kPageWidth, kPageHeight});
    manager.LoadObjects(profile);
    PageBuffer buffer, background;
    if (!window || !buffer.Ok() || !background.Ok()) {
        std::printf("cannot create the window or the page buffer\n");
        return 1;
    }
    HBRUSH brush = CreateSolidBrush(RGB(16, 33, 63));
    const RECT page{0, 0, kPageWidth, kPageHeight};
    FillRect(background.Dc(), &page, brush);

    // The floor: the background fill and one page-sized copy.
    auto floorStep = [&] {
        FillRect(buffer.Dc(), &page, brush);
        BitBlt(buffer.Dc(), 0, 0, kPageWidth, kPageHeight, background.Dc(), 0, 0, SRCCOPY);
    };
    // A full paint as the menu window does it: background, then every object.
    auto paintStep = [&] {
        FillRect(buffer.Dc(), &page, brush);
        SetBkMode(buffer.Dc(), TRANSPARENT);
        manager.DrawAll(buffer.Dc());
    };

    paintStep(); // first paint: fonts and pictures made
    GdiFlush();
    const Usage before = CurrentUsage();
    const double floorMs = TimePerCall(paints, floorStep);
    const double paintMs = TimePerCall(paints, paintStep);
    const Usage after = CurrentUsage();
    // Where the time goes: each kind's objects drawn alone over the background.
    struct KindTime {
        ObjectKind kind;
        double ms;
    } kinds[] = {{ObjectKind::Image, 0}, {ObjectKind::GroupBox, 0}, {ObjectKind::Static, 0}};
    for (KindTime& k : kinds) {
        k.ms = TimePerCall(paints,
                           [&] {
                               FillRect(buffer.Dc(), &page, brush);
                               SetBkMode(buffer.Dc(), TRANSPARENT);
                               for (const auto& object : manager.Objects())
                                   if (object->Kind() == k.kind)
                                       object->Draw(buffer.Dc());
                           }) -
               floorMs / 2;
    }
    // Sanity: the page shows objects, not just the background.
    int inked = 0;
    for (int y = 5; y < kPageHeight; y += 10)
        for (int x = 5; x < kPageWidth; x += 10)
            inked += buffer.At(x, y) != RGB(16, 33, 63);

    std::printf("busy page %d x %d, %zu objects, %d paints (best of %d rounds), %d%% of samples "
                "inked\n",
                kPageWidth, kPageHeight, manager.Objects().size(), paints, kRounds,
                inked * 100 / ((kPageWidth / 10) * (kPageHeight / 10)));
    std::printf("  floor (fill + page copy) %8.3f ms\n", floorMs);
    std::printf("  full paint               %8.3f ms  (target < 5 ms)\n", paintMs);
    std::printf("  paint/floor              %8.2f\n", paintMs / floorMs);
    for (const KindTime& k : kinds)
        std::printf("    %-9ls alone        %8.3f ms\n", ObjectKindName(k.kind), k.ms);
    std::printf("  GDI objects    before %6ld  after %6ld\n", before.gdiObjects, after.gdiObjects);
    std::printf("  private bytes  before %6zu KB  after %6zu KB\n", before.privateBytes / 1024,
                after.privateBytes / 1024);

    DeleteObject(brush);
    manager.RemoveAll();
    DestroyWindow(window);
    for (const std::wstring& path : bitmaps)
        DeleteFileW(path.c_str());
    RemoveDirectoryW(folder.c_str());
    return 0;
}
