// The designer's answers to input while it checks a large project: Designer.exe opens a generated
// project of many pages (60 buttons and 30 texts each) and, while its findings list says the
// check runs, gets input again and again: a mouse move posted to the canvas (answered when the
// status bar shows the pointer's new page position), an arrow key pressed through SendInput that
// moves the selected object (answered when the status bar shows the selection's new place) and a
// sent WM_NULL (the floor of an answer: the window's thread takes a message). The pointer moves
// are posted because real ones go through the X server, whose pointer events came back late or
// not at all now and then, which measured the display rather than the designer. The same is
// measured while the designer is idle after the check (as many rounds), and once more during the
// check that follows a save. BENCH_TRACE=1 prints every round. Prints median, 95th percentile and
// max of each, how long the checks took, the time from start to the painted page, and whether every
// answer during a check came within 50 ms.
//
//   designer_responsive_bench DESIGNER.EXE [PAGES]
//   designer_responsive_bench --write FOLDER [PAGES]   (only writes the project below FOLDER)
#include "Driver.h"
#include "Fixture.h"
#include "ManyPagesProject.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr double kTargetMs = 50.0;
constexpr int kFindingsList = 1003; // the designer's control ids
constexpr int kStatusBar = 1004;
constexpr UINT kCheckingText = 900;
constexpr DWORD kAnswerTimeout = 10000; // an answer later than this counts as this long
constexpr size_t kLeastIdleRounds = 60;

double Now() {
    static LARGE_INTEGER frequency{};
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// What the findings list says while the check runs, in the designer's own language.
std::wstring CheckingText(const std::wstring& designer) {
    const HMODULE module = LoadLibraryExW(
        designer.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    wchar_t text[128] = L"";
    if (module) {
        LoadStringW(module, kCheckingText, text, 128);
        FreeLibrary(module);
    }
    return text[0] ? text : L"Checking...";
}

// Reads texts of the designer's controls: list lines through the system's marshalling, status
// bar parts through a buffer in the designer's memory (the status bar's messages are not
// marshalled between processes).
class DesignerReader {
public:
    DesignerReader(DWORD processId, HWND window)
        : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, processId)),
          list_(GetDlgItem(window, kFindingsList)), status_(GetDlgItem(window, kStatusBar)) {
        if (process_)
            remote_ = VirtualAllocEx(process_, nullptr, kBufferBytes, MEM_COMMIT | MEM_RESERVE,
                                     PAGE_READWRITE);
    }
    ~DesignerReader() {
        if (remote_)
            VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
        if (process_)
            CloseHandle(process_);
    }
    DesignerReader(const DesignerReader&) = delete;
    DesignerReader& operator=(const DesignerReader&) = delete;

    bool Ready() const { return list_ && status_ && remote_; }

    // True while the list holds the one line that the check runs.
    bool Checking(const std::wstring& checkingText) const {
        DWORD_PTR count = 0;
        if (!SendMessageTimeoutW(list_, LB_GETCOUNT, 0, 0, SMTO_NORMAL, kAnswerTimeout, &count) ||
            count != 1)
            return false;
        wchar_t line[256] = L"";
        DWORD_PTR length = 0;
        if (!SendMessageTimeoutW(list_, LB_GETTEXTLEN, 0, 0, SMTO_NORMAL, kAnswerTimeout,
                                 &length) ||
            length >= 256)
            return false;
        SendMessageTimeoutW(list_, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line), SMTO_NORMAL,
                            kAnswerTimeout, &length);
        return checkingText == line;
    }

    std::wstring StatusPart(int part) const {
        DWORD_PTR length = 0;
        if (!SendMessageTimeoutW(status_, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0,
                                 SMTO_NORMAL, kAnswerTimeout, &length) ||
            LOWORD(length) >= kBufferBytes / sizeof(wchar_t))
            return L"";
        DWORD_PTR ignored = 0;
        if (!SendMessageTimeoutW(status_, SB_GETTEXTW, static_cast<WPARAM>(part),
                                 reinterpret_cast<LPARAM>(remote_), SMTO_NORMAL, kAnswerTimeout,
                                 &ignored))
            return L"";
        std::wstring text(LOWORD(length), L'\0');
        SIZE_T read = 0;
        if (!ReadProcessMemory(process_, remote_, text.data(), text.size() * sizeof(wchar_t),
                               &read))
            return L"";
        text.resize(read / sizeof(wchar_t));
        return text;
    }

private:
    static constexpr SIZE_T kBufferBytes = 4096;
    HANDLE process_;
    HWND list_;
    HWND status_;
    void* remote_ = nullptr;
};

// Milliseconds until the status bar's part no longer reads as before; kAnswerTimeout when never.
double UntilStatusChanges(const DesignerReader& reader, int part, const std::wstring before,
                          double start, std::wstring& after) {
    for (;;) {
        after = reader.StatusPart(part);
        const double elapsed = Now() - start;
        if (after != before)
            return elapsed;
        if (elapsed >= kAnswerTimeout)
            return kAnswerTimeout;
    }
}

struct Latencies {
    std::vector<double> pointer;
    std::vector<double> key;
    std::vector<double> null;
};

// One round of the three inputs; the pointer takes turns between two canvas points, the key
// between right and left, so that every answer changes what the status bar shows.
class InputRound {
public:
    InputRound(HWND window, HWND canvas, const DesignerReader& reader)
        : window_(window), canvas_(canvas), reader_(reader) {
        const SIZE size = driver::ClientSize(canvas);
        points_[0] = {size.cx / 3, size.cy / 2};
        points_[1] = {size.cx / 3 + 40, size.cy / 2 + 30};
        pointerText_ = reader.StatusPart(0);
        selectionText_ = reader.StatusPart(2);
    }

    void Run(Latencies& into) {
        double start = Now();
        driver::PostMouseMove(canvas_, points_[turn_ % 2].x, points_[turn_ % 2].y);
        into.pointer.push_back(UntilStatusChanges(reader_, 0, pointerText_, start, pointerText_));

        start = Now();
        driver::SendKey(turn_ % 2 ? VK_LEFT : VK_RIGHT);
        into.key.push_back(UntilStatusChanges(reader_, 2, selectionText_, start, selectionText_));

        start = Now();
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeout, &ignored);
        into.null.push_back(Now() - start);
        if (getenv("BENCH_TRACE"))
            fwprintf(stderr, L"%.0f round %d: %.1f %.1f %.1f [%ls] [%ls]\n", Now(), turn_,
                     into.pointer.back(), into.key.back(), into.null.back(), pointerText_.c_str(),
                     selectionText_.c_str());
        ++turn_;
    }

private:
    HWND window_;
    HWND canvas_;
    const DesignerReader& reader_;
    POINT points_[2]{};
    std::wstring pointerText_;
    std::wstring selectionText_;
    int turn_ = 0;
};

// Rounds while the check runs; the time from start to the end seen.
double RoundsWhileChecking(InputRound& round, const DesignerReader& reader,
                           const std::wstring& checkingText, double start, Latencies& into) {
    while (reader.Checking(checkingText)) {
        round.Run(into);
        Sleep(5);
    }
    return Now() - start;
}

struct Figures {
    double median = 0, p95 = 0, max = 0;
};

Figures FiguresOf(std::vector<double> times) {
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 95 / 100)],
            times.back()};
}

double MaxOf(const Latencies& latencies) {
    double max = 0;
    for (const std::vector<double>* times : {&latencies.pointer, &latencies.key, &latencies.null})
        for (const double t : *times)
            max = std::max(max, t);
    return max;
}

void PrintPhase(const wchar_t* name, const Latencies& latencies) {
    wprintf(L"  %ls, %zu rounds:\n", name, latencies.null.size());
    const struct {
        const wchar_t* input;
        const std::vector<double>& times;
    } rows[] = {{L"pointer moved (status shows it)", latencies.pointer},
                {L"arrow key (selection moved)    ", latencies.key},
                {L"WM_NULL sent (floor)           ", latencies.null}};
    for (const auto& row : rows) {
        const Figures f = FiguresOf(row.times);
        wprintf(L"    %ls median %6.2f ms, 95th percentile %6.2f ms, max %6.2f ms\n", row.input,
                f.median, f.p95, f.max);
    }
}

// The visible top-level window of the process with that title, or null.
HWND WindowOf(DWORD processId, const std::wstring& title) {
    for (const HWND window : driver::WindowsOf(processId))
        if (driver::WindowText(window) == title)
            return window;
    return nullptr;
}

// Some point of the canvas shows the page's background.
bool ShowsPage(HWND canvas) {
    const SIZE size = driver::ClientSize(canvas);
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            if (driver::ClientPixel(canvas, size.cx * column / 4, size.cy * row / 4) ==
                kManyPagesBackground)
                return true;
    return false;
}

std::wstring FullPathOf(const std::wstring& path) {
    wchar_t full[MAX_PATH] = L"";
    return GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr) ? full : path;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Lines show as they come, also when the output goes to a pipe.
    setvbuf(stdout, nullptr, _IONBF, 0);
    setvbuf(stderr, nullptr, _IONBF, 0);
    const bool writeOnly = argc > 1 && std::wstring(argv[1]) == L"--write";
    if (argc < 2 + (writeOnly ? 1 : 0)) {
        fwprintf(stderr, L"usage: designer_responsive_bench DESIGNER.EXE [PAGES]\n"
                         L"       designer_responsive_bench --write FOLDER [PAGES]\n");
        return 2;
    }
    ManyPagesShape shape;
    if (argc > 2 + (writeOnly ? 1 : 0))
        shape.pages = std::clamp(_wtoi(argv[2 + (writeOnly ? 1 : 0)]), 2, 1000);
    if (writeOnly)
        return WriteManyPagesProject(FullPathOf(argv[2]), shape) ? 0 : 1;
    const std::wstring designerPath = FullPathOf(argv[1]);
    const std::wstring checkingText = CheckingText(designerPath);

    fixture::Medium medium;
    size_t bytes = 0;
    for (const auto& [path, text] : ManyPagesProject(shape)) {
        if (!medium.AddUtf16(path, text)) {
            fwprintf(stderr, L"cannot write %ls\n", medium.Path(path).c_str());
            return 1;
        }
        bytes += 2 + text.size() * 2;
    }

    // Started here rather than through the harness, which waits for the program to be idle.
    std::wstring commandLine =
        L"\"" + designerPath + L"\" " + fixture::Quoted(medium.Path(fixture::kStartPage));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const double started = Now();
    if (!CreateProcessW(designerPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &info)) {
        fwprintf(stderr, L"cannot start %ls (error %lu)\n", designerPath.c_str(), GetLastError());
        return 1;
    }
    CloseHandle(info.hThread);
    const struct Ender {
        HANDLE process;
        ~Ender() {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, 10000);
            CloseHandle(process);
        }
    } ender{info.hProcess};

    HWND window = nullptr, canvas = nullptr;
    double painted = 0;
    while (Now() - started < 120000) {
        if (!window)
            window = WindowOf(info.dwProcessId, L"START.MENU - Designer");
        if (window && !canvas)
            canvas = driver::VisibleChild(window, L"DesignerCanvas");
        if (canvas && ShowsPage(canvas)) {
            painted = Now() - started;
            break;
        }
        Sleep(1);
    }
    if (!painted) {
        fwprintf(stderr, L"the designer showed no painted page within 120 s\n");
        return 1;
    }
    DesignerReader reader(info.dwProcessId, window);
    if (!reader.Ready()) {
        fwprintf(stderr, L"cannot read the designer's findings list and status bar\n");
        return 1;
    }
    if (getenv("BENCH_TRACE"))
        fwprintf(stderr, L"painted %.0f\n", painted);
    const bool checkingWhenPainted = reader.Checking(checkingText);
    driver::BringToFront(window);
    // Tab selects the page's first object; the arrow keys move it from then on.
    driver::SendKey(VK_TAB);
    const double selectStart = Now();
    while (reader.StatusPart(2).empty() && Now() - selectStart < kAnswerTimeout)
        Sleep(1);

    InputRound round(window, canvas, reader);
    Latencies afterOpen, idle, afterSave;
    const double openCheck = RoundsWhileChecking(round, reader, checkingText, started, afterOpen);
    // As many rounds as during the check: the tails of the two compare.
    const size_t idleRounds = std::clamp(afterOpen.null.size(), kLeastIdleRounds, size_t{1000});
    for (size_t i = 0; i < idleRounds; ++i) {
        round.Run(idle);
        Sleep(5);
    }
    // The arrow keys changed the page: a save checks the project again.
    const double saveStart = Now();
    driver::Chord(VK_CONTROL, 'S');
    while (!reader.Checking(checkingText) && Now() - saveStart < kAnswerTimeout)
        Sleep(1);
    const double saveCheck = RoundsWhileChecking(round, reader, checkingText, saveStart, afterSave);

    wprintf(L"designer responsiveness while the checker runs: %d pages of %d buttons (each a link "
            L"to another page) and %d texts, %.1f MB\n",
            shape.pages, shape.buttonsPerPage, shape.textsPerPage, bytes / 1048576.0);
    wprintf(L"  start to the painted page: %.0f ms (the check %ls when it was painted)\n", painted,
            checkingWhenPainted ? L"still ran" : L"had ended");
    wprintf(L"  the check after the open: until %.0f ms after the start (%.0f ms after the "
            L"paint)\n",
            openCheck, openCheck - painted);
    wprintf(L"  the check after a save: %.0f ms from Ctrl+S to its findings\n", saveCheck);
    PrintPhase(L"during the check after the open", afterOpen);
    PrintPhase(L"during the check after the save", afterSave);
    PrintPhase(L"idle, after the check (the floor)", idle);
    const double worst = std::max(MaxOf(afterOpen), MaxOf(afterSave));
    const size_t rounds = afterOpen.null.size() + afterSave.null.size();
    wprintf(L"  every input during the checks answered within %.0f ms: %ls (max %.2f ms over %zu "
            L"rounds; idle max %.2f ms)\n",
            kTargetMs, rounds > 0 && worst < kTargetMs ? L"met" : L"MISSED", worst, rounds,
            MaxOf(idle));
    return 0;
}
