// A drag on a busy page in the designer: every step of the drag moves the object in the page's
// editor (the page text and its plan) and repaints the page as the designer's canvas does for
// each mouse move: the moving object over the page without it. Prints the time per step against the
// 8 ms a frame may take (60 frames a second with room to spare).
//
//   designer_drag_bench [STEPS]
#include "model/CMenuDoc.h"
#include "model/KeyFileDocument.h"
#include "edit/PageEditor.h"
#include "model/ProjectOpen.h"
#include "programs/designer/CPageRenderer.h"
#include "win/GdiHandles.h"
#include "win/WinPlatform.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kTargetMs = 8.0;

// 90 buttons of every style and 10 static texts on an 800 x 600 page.
std::wstring BusyPage() {
    std::wstring text = L"ENCODING=UNICODE\r\n[APPLICATION]\r\nCREATOR=MIRO-KestraneMenu\r\n"
                        L"[MENU]\r\nNAME=Busy\r\nPAGETYPE=MAINPAGE\r\n"
                        L"[WINDOW]\r\nWIDTH=800\r\nHEIGHT=600\r\nTITLE=Busy\r\n"
                        L"BGCOLOR=(40,60,90)\r\n";
    const wchar_t* styles[] = {L"WINDOWS", L"COLOR", L"COLORGRADIENT", L"HALFTRANSPARENT",
                               L"HYPERTEXT"};
    for (int i = 0; i < 90; ++i) {
        const int x = 10 + (i % 9) * 85, y = 10 + (i / 9) * 50;
        wchar_t section[160];
        swprintf(section, 160,
                 L"[BUTTON-%03d]\r\nTYPE=%ls\r\nBKCOLOR=(200,%d,120)\r\nPOSITION=(%d,%d,%d,%d)\r\n"
                 L"LINK=LINKTEXT=Button %d\u00A6FUNC=NONE\r\n",
                 i, styles[i % 5], 100 + i, x, y, x + 80, y + 30, i);
        text += section;
    }
    for (int i = 0; i < 10; ++i) {
        wchar_t section[160];
        swprintf(section, 160,
                 L"[TEXT-%03d]\r\nTEXTCOLOR=(255,255,255)\r\nTEXT=Text %d\r\n"
                 L"POSITION=(%d,540,%d,560)\r\n",
                 i, i, 10 + i * 78, 80 + i * 78);
        text += section;
    }
    return text;
}

bool WriteUtf16(const std::wstring& path, const std::wstring& text) {
    std::vector<uint8_t> bytes{0xFF, 0xFE};
    for (const wchar_t c : text) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    CloseHandle(file);
    return ok;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int steps = argc > 1 ? std::max(10, _wtoi(argv[1])) : 300;
    InstallWindowsPlatform();
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder =
        std::wstring(temp) + L"designer-drag-bench-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring page = folder + L"\\START.MENU";
    CreateDirectoryW(folder.c_str(), nullptr);
    if (!WriteUtf16(page, BusyPage())) {
        fwprintf(stderr, L"cannot write %ls\n", page.c_str());
        return 1;
    }

    OpenedProject project;
    std::wstring error;
    auto document = std::make_unique<CMenuDoc>();
    CKeyFileDocument file;
    CPageRenderer renderer;
    if (!OpenProjectAt(page, project, error) || !LoadOpenedProject(project, *document) ||
        !file.Load(project.pageFile) || !renderer.Attach(*document, document->MainPage())) {
        fwprintf(stderr, L"cannot open the page %ls\n", page.c_str());
        return 1;
    }
    CPageEditor editor(std::move(file), renderer.PageRect(), document->MainPage().Folder());
    renderer.Sync(editor);
    const int objects = static_cast<int>(renderer.Manager().Objects().size());

    void* bits = nullptr;
    const UniqueBitmap bitmap =
        CreateTopDownDib(nullptr, renderer.Width(), renderer.Height(), &bits);
    const MemoryDC dc(nullptr);
    const ScopedSelect select(dc.Get(), bitmap.Get());

    editor.Select(editor.IndexOf(L"BUTTON-040"));
    editor.BeginMove();
    renderer.BeginDrag(editor, {L"BUTTON-040"});
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    double editing = 0;
    for (int step = 0; step < steps; ++step) {
        LARGE_INTEGER edited;
        QueryPerformanceCounter(&start);
        editor.DragTo(step % 120 - 60, (step * 7) % 80 - 40);
        QueryPerformanceCounter(&edited);
        renderer.Paint(dc.Get());
        GdiFlush();
        QueryPerformanceCounter(&end);
        times.push_back(Milliseconds(start, end, frequency));
        editing += Milliseconds(start, edited, frequency);
    }
    // The last step shows the moving button (not the background) at its centre.
    const Rect& moved =
        editor.Objects()[static_cast<size_t>(editor.IndexOf(L"BUTTON-040"))].position;
    const uint32_t centre =
        static_cast<const uint32_t*>(
            bits)[static_cast<size_t>((moved.top + moved.bottom) / 2) * renderer.Width() +
                  (moved.left + moved.right) / 2] &
        0xFFFFFF;
    const bool shown = centre != 0x283C5A; // BGCOLOR=(40,60,90)
    editor.EndDrag();
    renderer.EndDrag();
    QueryPerformanceCounter(&start);
    renderer.Sync(editor);
    renderer.Paint(dc.Get());
    GdiFlush();
    QueryPerformanceCounter(&end);
    const double drop = Milliseconds(start, end, frequency);

    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double t : times)
        sum += t;
    const double mean = sum / static_cast<double>(times.size());
    const double p95 = times[times.size() * 95 / 100];
    wprintf(L"designer drag, %d objects on an 800 x 600 page, %d steps:\n", objects, steps);
    wprintf(L"  per step: mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, max %.2f ms "
            L"(target < %.1f ms): %ls\n",
            mean, times[times.size() / 2], p95, times.back(), kTargetMs,
            p95 < kTargetMs ? L"met" : L"MISSED");
    wprintf(L"  the moving button shows in the last step: %ls\n", shown ? L"yes" : L"NO");
    wprintf(L"  of which the editor's step (page text and plan): mean %.2f ms\n",
            editing / static_cast<double>(times.size()));
    wprintf(L"  the drop (the page made again from its text and painted in full): %.2f ms\n", drop);
    DeleteFileW(page.c_str());
    RemoveDirectoryW(folder.c_str());
    return 0;
}
