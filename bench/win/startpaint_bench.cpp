// Start to first paint: the time from CreateProcess until a program's window shows its painted
// client area, for the menu program against a floor program that opens an empty window of the
// same size, taking turns in the same run.
//
// How "painted" is seen from outside the program: a first, untimed run of each program waits
// until its window has settled and records the colours of nine points of its client area
// (a 3 x 3 grid) read from the screen DC, then watches them for a few seconds: a point that
// changes (a button under the mouse pointer lights up and opens its tooltip a second later) does
// not count. Each timed run starts the program and polls every millisecond for a visible
// top-level window of that process with the same client size whose steady points show those
// colours. Both programs draw the page in one piece (the menu through an
// off-screen buffer), so the nine points turn at once; what the window showed before (black, the
// desktop behind it) differs from the recorded colours. The first run also warms the file cache
// and Wine's loader for both.
//
// The program may be any that opens one window, the launcher Start.exe too; the figures carry its
// file name, and TARGET is the ratio it is held to (1.30 by default). A second floor, one that
// does the same unavoidable work as the program (WORK_FLOOR, started with WORK_ARGUMENT on its
// command line), takes its turns in the same run and has its own target (1.15 by default).
//
// A program that shows its page in a child window (the designer's canvas) is watched there:
// --child CLASS names the child's window class, whose client area then takes the place of the
// top-level window's. --argument ARG starts the program with ARG on its command line. The floor
// may be another program (the menu itself); floors not named floor_* carry their file names.
//
//   startpaint_bench [--child CLASS] [--argument ARG] PROGRAM.EXE FLOOR.EXE [RUNS] [TARGET]
//                    [WORK_FLOOR.EXE [WORK_TARGET [WORK_ARGUMENT]]]
#include "win/StartupTrace.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWindowTimeoutMs = 30000;
constexpr DWORD kSettleMs = 1500;
// How long the points are watched after settling: a button under the mouse pointer lights up
// and shows its tooltip for a while; such points do not count.
constexpr DWORD kWatchMs = 3500;
constexpr int kMinStablePoints = 4;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr int kGrid = 3;

struct Target {
    std::string name;
    std::wstring program;
    std::wstring folder; // the program's own folder, where the menu looks for its project
    std::wstring argument;
    std::wstring childClass; // empty: the page is the top-level window's client area
};

struct Reference {
    SIZE client{};
    std::vector<COLORREF> colours;
    std::vector<bool> stable; // the point kept its colour while the window settled
};

// Whether the points that stay put show their reference colours.
bool Matches(const Reference& reference, const std::vector<COLORREF>& colours) {
    for (size_t i = 0; i < colours.size(); ++i)
        if (reference.stable[i] && colours[i] != reference.colours[i])
            return false;
    return true;
}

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

std::wstring FolderOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

std::wstring FullPath(const wchar_t* path) {
    wchar_t full[MAX_PATH];
    DWORD length = GetFullPathNameW(path, MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(full, length) : std::wstring(path);
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

struct FindState {
    DWORD processId;
    SIZE wanted; // {0, 0}: the largest client area
    const wchar_t* childClass;
    HWND found;
    long area;
};

BOOL CALLBACK FindChildOf(HWND window, LPARAM param);

// Weighs one window (a top-level one, or a child of the wanted class) against the wanted size.
BOOL Consider(HWND window, FindState* state) {
    SIZE size = ClientSize(window);
    if (state->wanted.cx > 0) {
        if (size.cx == state->wanted.cx && size.cy == state->wanted.cy) {
            state->found = window;
            return FALSE;
        }
    } else if (static_cast<long>(size.cx) * size.cy > state->area) {
        state->area = static_cast<long>(size.cx) * size.cy;
        state->found = window;
    }
    return TRUE;
}

BOOL CALLBACK FindWindowOf(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<FindState*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != state->processId || !IsWindowVisible(window) || IsIconic(window))
        return TRUE;
    if (!*state->childClass)
        return Consider(window, state);
    EnumChildWindows(window, FindChildOf, param);
    return state->found && state->wanted.cx > 0 ? FALSE : TRUE;
}

BOOL CALLBACK FindChildOf(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<FindState*>(param);
    wchar_t className[64];
    // IsWindowVisible also asks for the parents: a canvas in a hidden window does not count.
    if (GetClassNameW(window, className, 64) == 0 || wcscmp(className, state->childClass) != 0 ||
        !IsWindowVisible(window))
        return TRUE;
    return Consider(window, state);
}

// A visible window of the process: a top-level one or, with a child class, a child of that class.
HWND VisibleWindowOf(DWORD processId, SIZE wanted, const std::wstring& childClass = L"") {
    FindState state{processId, wanted, childClass.c_str(), nullptr, 0};
    EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

// The colours on screen at the grid points of the window's client area.
std::vector<COLORREF> Sample(HDC screen, HWND window, SIZE client) {
    std::vector<COLORREF> colours;
    for (int row = 1; row <= kGrid; ++row)
        for (int column = 1; column <= kGrid; ++column) {
            POINT point{client.cx * column / (kGrid + 1), client.cy * row / (kGrid + 1)};
            ClientToScreen(window, &point);
            colours.push_back(GetPixel(screen, point.x, point.y));
        }
    return colours;
}

class Run {
public:
    ~Run() { Stop(); }
    bool Start(const Target& target) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + target.program + L"\"";
        if (!target.argument.empty())
            commandLine += L" \"" + target.argument + L"\"";
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(target.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, target.folder.c_str(), &startup, &info))
            return false;
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        id_ = info.dwProcessId;
        return true;
    }
    DWORD Id() const { return id_; }
    // Asks every window of the process to close; kills it when it does not end in time.
    void Stop() {
        if (!process_)
            return;
        if (HWND window = VisibleWindowOf(id_, {0, 0}))
            PostMessageW(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_, kExitTimeoutMs) != WAIT_OBJECT_0) {
            std::printf("  (the program did not close; killed)\n");
            TerminateProcess(process_, 1);
            WaitForSingleObject(process_, kExitTimeoutMs);
        }
        CloseHandle(process_);
        process_ = nullptr;
    }

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

bool Calibrate(HDC screen, const Target& target, Reference& reference) {
    Run run;
    if (!run.Start(target))
        return false;
    const double start = Now();
    HWND window = nullptr;
    while (!window && Now() - start < kWindowTimeoutMs) {
        Sleep(10);
        window = VisibleWindowOf(run.Id(), {0, 0}, target.childClass);
    }
    if (!window)
        return false;
    Sleep(kSettleMs);
    window = VisibleWindowOf(run.Id(), {0, 0}, target.childClass);
    if (!window)
        return false;
    reference.client = ClientSize(window);
    reference.colours = Sample(screen, window, reference.client);
    reference.stable.assign(reference.colours.size(), true);
    for (double watched = Now(); Now() - watched < kWatchMs; Sleep(50)) {
        const std::vector<COLORREF> now = Sample(screen, window, reference.client);
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != reference.colours[i])
                reference.stable[i] = false;
    }
    const auto stablePoints = std::count(reference.stable.begin(), reference.stable.end(), true);
    return reference.client.cx > 0 && reference.client.cy > 0 && stablePoints >= kMinStablePoints;
}

// Milliseconds from CreateProcess to the painted window; -1 when it did not come.
double Measure(HDC screen, const Target& target, const Reference& reference) {
    Run run;
    StartupMark("bench: program started");
    const double start = Now();
    if (!run.Start(target))
        return -1;
    bool seen = false;
    while (Now() - start < kWindowTimeoutMs) {
        HWND window = VisibleWindowOf(run.Id(), reference.client, target.childClass);
        if (window && !seen) {
            seen = true;
            StartupMark("bench: window visible");
        }
        if (window && Matches(reference, Sample(screen, window, reference.client))) {
            StartupMark("bench: painted");
            return Now() - start;
        }
        Sleep(1);
    }
    return -1;
}

std::string FileNameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = path.substr(slash == std::wstring::npos ? 0 : slash + 1);
    return std::string(name.begin(), name.end()); // program names are ASCII
}

// A floor program of the benchmarks' own (floor_*.exe) goes by its role, another by its name.
std::string FloorName(const std::wstring& path, const char* role) {
    const std::string name = FileNameOf(path);
    return name.rfind("floor_", 0) == 0 ? std::string(role) : name;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring childClass, argument;
    while (argc > 2 && (wcscmp(argv[1], L"--child") == 0 || wcscmp(argv[1], L"--argument") == 0)) {
        (wcscmp(argv[1], L"--child") == 0 ? childClass : argument) = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3 || wcsncmp(argv[1], L"--", 2) == 0) {
        std::printf("usage: startpaint_bench [--child CLASS] [--argument ARG] PROGRAM.EXE "
                    "FLOOR.EXE [RUNS] [TARGET] [WORK_FLOOR.EXE [WORK_TARGET [WORK_ARGUMENT]]]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, _wtoi(argv[3])) : 10;
    std::vector<Target> targets = {
        {FileNameOf(argv[1]), FullPath(argv[1]), L"", argument, childClass},
        {FloorName(argv[2], "floor"), FullPath(argv[2]), L"", L"", L""}};
    std::vector<double> goals = {0, argc > 4 ? _wtof(argv[4]) : 1.30};
    if (argc > 5) {
        targets.push_back({FloorName(argv[5], "same-work"), FullPath(argv[5]), L"",
                           argc > 7 ? argv[7] : L"", L""});
        goals.push_back(argc > 6 ? _wtof(argv[6]) : 1.15);
    }
    timeBeginPeriod(1);
    for (Target& t : targets)
        t.folder = FolderOf(t.program);

    const size_t count = targets.size();
    HDC screen = GetDC(nullptr);
    std::vector<Reference> references(count);
    for (size_t i = 0; i < count; ++i) {
        if (!Calibrate(screen, targets[i], references[i])) {
            std::printf("%s: no window appeared\n", targets[i].name.c_str());
            ReleaseDC(nullptr, screen);
            return 1;
        }
        std::printf("%-9s %s %ld x %ld\n", targets[i].name.c_str(),
                    targets[i].childClass.empty() ? "client area" : "canvas",
                    references[i].client.cx, references[i].client.cy);
    }

    std::vector<std::vector<double>> times(count);
    for (int n = 0; n < runs; ++n) {
        for (size_t i = 0; i < count; ++i) {
            // Each turn starts with another program, so none always follows the same one.
            const size_t which = (i + static_cast<size_t>(n)) % count;
            double ms = Measure(screen, targets[which], references[which]);
            if (ms < 0) {
                std::printf("%s: run %d did not paint within %lu ms\n", targets[which].name.c_str(),
                            n + 1, static_cast<unsigned long>(kWindowTimeoutMs));
                ReleaseDC(nullptr, screen);
                return 1;
            }
            times[which].push_back(ms);
            Sleep(200); // let the display settle after the window closed
        }
    }
    ReleaseDC(nullptr, screen);
    timeEndPeriod(1);

    std::printf("start to first paint, %d runs each (ms):\n", runs);
    std::vector<double> best(count), median(count);
    for (size_t i = 0; i < count; ++i) {
        best[i] = *std::min_element(times[i].begin(), times[i].end());
        median[i] = Median(times[i]);
        std::printf("  %-9s best %7.1f  median %7.1f  runs:", targets[i].name.c_str(), best[i],
                    median[i]);
        for (double t : times[i])
            std::printf(" %.0f", t);
        std::printf("\n");
    }
    for (size_t i = 1; i < count; ++i) {
        const std::string against = targets[i].name == "floor"       ? "minimal floor"
                                    : targets[i].name == "same-work" ? "same-work floor"
                                                                     : targets[i].name;
        std::printf("  %s/%s: best %.2f, median %.2f (target <= %.2f)\n", targets[0].name.c_str(),
                    against.c_str(), best[0] / best[i], median[0] / median[i], goals[i]);
    }
    return 0;
}
