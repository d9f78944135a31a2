// The designer's editing core on a page of 100 objects: one frame of a drag (one object, and all
// of them at once), a key set through the property editor with its undo (the page planned anew
// each time), against the floor of parsing the page's bytes once. Best of several runs each.
// Target: a drag frame well inside 8 ms, so that the canvas can repaint 60 times a second.
#include "model/KeyFileDocument.h"
#include "edit/PageEditor.h"
#include "model/SectionRecord.h"
#include "base/Text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const int kRuns = 9;

// 20 each of images, group boxes, texts and text viewers and 20 buttons with links, in the style
// of the demo pages.
std::vector<uint8_t> BusyPage() {
    std::wstring text = L"ENCODING=UNICODE\r\n[APPLICATION]\r\nCREATOR=bench\r\n[WINDOW]\r\n"
                        L"WIDTH=1024\r\nHEIGHT=768\r\n";
    auto position = [](int n) {
        const int x = (n % 10) * 100, y = (n / 10) * 70;
        return RectValue({x, y, x + 90, y + 60});
    };
    const std::wstring bar(1, kLinkSeparator);
    for (int n = 0; n < 20; ++n) {
        const std::wstring number = DecimalText(n, 3);
        text += L"[IMAGE-" + number + L"]\r\nPOSITION=" + position(n) +
                L"\r\nIMAGEFILE=%CURRENTDIR%\\RESOURCE\\p.png\r\nBFRAME=1\r\n";
        text += L"[GROUPBOX-" + number + L"]\r\nOBJECT=GROUPBOX\r\nTEXT=Group\r\nPOSITION=" +
                position(n + 20) + L"\r\nBARHEIGHT=24\r\nBARSTYLE=SOLID\r\n";
        text += L"[TEXT-" + number + L"]\r\nPOSITION=" + position(n + 40) +
                L"\r\nTEXT=Some text<BR>on two lines\r\nTEXTCOLOR=(0,0,0)\r\n"
                L"FONT=(Arial,-13,0,0,0,400,0,0,0,0,0,0,0,0)\r\n";
        text += L"[BUTTON-" + number + L"]\r\nTYPE=COLORGRADIENT\r\nPOSITION=" + position(n + 60) +
                L"\r\nTEXTCOLOR=(255,255,255)\r\nBKCOLOR=(60,110,170)\r\n"
                L"FONT=(Arial,-14,0,0,0,700,0,0,0,0,0,0,0,0)\r\n"
                L"LINK=LINKTEXT=Button" +
                bar + L"FUNC=SUBMENU" + bar + L"DOC_FILE=Sub.menu" + bar + L"TOOLTIP=A tip." + bar +
                L"\r\n";
        text += L"[TEXTAREA-" + number + L"]\r\nPOSITION=" + position(n + 80) +
                L"\r\nTEXTFILE=%CURRENTDIR%\\RESOURCE\\t.txt\r\nBVSCROLL=1\r\n";
    }
    return EncodeUtf16LeWithBom(text);
}

double BestMicroseconds(int repeats, const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i)
            work();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / repeats);
    }
    return best;
}

} // namespace

int main() {
    const std::vector<uint8_t> bytes = BusyPage();
    const Rect page{0, 0, 1024, 753};

    const double floor = BestMicroseconds(20, [&] {
        CKeyFileDocument document;
        document.Parse(bytes);
    });

    CKeyFileDocument document;
    document.Parse(bytes);
    CPageEditor editor(std::move(document), page, L"D:\\Menu");
    if (editor.Objects().size() != 100) {
        std::printf("expected 100 objects, got %zu\n", editor.Objects().size());
        return 1;
    }

    int frame = 0;
    auto drag = [&] {
        editor.BeginMove();
        for (int i = 0; i < 60; ++i)
            editor.DragTo(++frame % 50, frame % 30);
        editor.CancelDrag();
    };
    editor.Select(editor.IndexOf(L"BUTTON-010"));
    const double one = BestMicroseconds(1, drag) / 60;
    editor.SelectInside(page, false);
    const double all = BestMicroseconds(1, drag) / 60;

    const int text = editor.IndexOf(L"TEXT-005");
    const double property = BestMicroseconds(5,
                                             [&] {
                                                 editor.SetProperty(text, L"TEXTCOLOR", L"(1,2,3)");
                                                 editor.Undo();
                                             }) /
                            2;

    std::printf("page of 100 objects, %zu bytes: parse (floor) %.0f us\n", bytes.size(), floor);
    std::printf("drag frame, one object:   %8.1f us  %5.2fx floor  (budget 8000 us)\n", one,
                one / floor);
    std::printf("drag frame, 100 objects:  %8.1f us  %5.2fx floor  (budget 8000 us)\n", all,
                all / floor);
    std::printf("key set or undone, page planned anew: %8.1f us  %5.2fx floor\n", property,
                property / floor);
    return 0;
}
