// The floating tooltip window (a real child window driven by its own timers) and the page's
// tooltip area drawn into a DIB.
#include "Canvas.h"
#include "ParentWindow.h"
#include "model/CProfile.h"
#include "model/PagePlan.h"
#include "ui/CMIRO_TooltipWnd.h"
#include "ui/CUITooltip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first two are the tooltip's expected background and frame. The paper colour equals neither,
// so a pixel that was never painted stands out.
const Color kYellow = MakeColor(255, 255, 225);
const Color kBlack = MakeColor(0, 0, 0);
const Color kPaper = MakeColor(100, 150, 200);

// A visible page window of 300 x 200 client pixels, so that its children can show.
class PageWindow {
public:
    PageWindow() {
        WNDCLASSW cls{};
        cls.lpfnWndProc = DefWindowProcW;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        cls.lpszClassName = L"TooltipTestPage";
        // Every PageWindow registers the same class name. From the second one in the process on,
        // this call fails and the window is made from the class already registered.
        RegisterClassW(&cls);
        // A popup without a caption or border has a client area as large as the window, so
        // Client() can return the fixed 300 x 200.
        hwnd_ = CreateWindowExW(0, cls.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                nullptr, nullptr, cls.hInstance, nullptr);
        UpdateWindow(hwnd_);
    }
    ~PageWindow() {
        // A test may destroy the page window itself to see what becomes of its child, and then
        // nothing is left to do here.
        if (IsWindow(hwnd_))
            DestroyWindow(hwnd_);
    }
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    HWND Get() const { return hwnd_; }
    RECT Client() const { return {0, 0, 300, 200}; }

private:
    HWND hwnd_ = nullptr;
};

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The window's rectangle in its parent's client pixels.
Rect RectInParent(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

// The one-line size of a text in the tooltip window's font.
SIZE TextSize(const std::wstring& text) {
    // The description must match the font of the tooltip window, since the expected rectangles are
    // computed from the sizes measured here.
    CMIRO_LogFont description;
    description.ParseValue(L"(ARIAL,-11,0,0,0,400,0,0,0,1,0,0,0,0)");
    CMIRO_Font font(description);
    // Measuring needs only a device context, so one pixel is enough; nothing is drawn.
    Canvas canvas(1, 1, 0);
    font.Select(canvas.Dc());
    SIZE size{};
    GetTextExtentPoint32W(canvas.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
    font.Deselect(canvas.Dc());
    return size;
}

// Delivers the timer message straight to the window procedure, so a test sees the tooltip without
// waiting for the real delay.
void FireShowTimer(const CMIRO_TooltipWnd& tip) {
    SendMessageW(tip.Hwnd(), WM_TIMER, CMIRO_TooltipWnd::kShowTimer, 0);
}

// Narrows the text for gtest's failure messages. Each character is cut to one byte, which keeps
// only plain ASCII intact.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

} // namespace

TEST(TooltipWnd, CreateMakesAHiddenChildAndDestroyIsAlwaysSafe) {
    PageWindow page;
    CMIRO_TooltipWnd tip;
    tip.Destroy(); // no window yet
    tip.Show(L"nothing to show", {10, 10, 50, 30}, 5000);
    EXPECT_EQ(tip.Owner(), 0) << "Show without a window does nothing";

    ASSERT_TRUE(tip.Create(page.Get(), page.Client()));
    HWND first = tip.Hwnd();
    EXPECT_EQ(GetParent(first), page.Get());
    EXPECT_EQ(GetDlgCtrlID(first), CMIRO_TooltipWnd::kControlId);
    EXPECT_FALSE(IsWindowVisible(first));
    // The rectangle of a new window that has had no text yet; the real size depends on the text
    // shown later.
    EXPECT_EQ(RectInParent(first), (Rect{0, 0, 20, 100}));

    ASSERT_TRUE(tip.Create(page.Get(), page.Client()));
    EXPECT_FALSE(IsWindow(first)) << "a second Create replaces the window";
    EXPECT_TRUE(IsWindow(tip.Hwnd()));

    tip.Show(L"Tip", {10, 10, 50, 30}, 5000);
    // Destroyed while the tooltip is still waiting to appear: the pending owner must be forgotten
    // along with the window.
    tip.Destroy();
    EXPECT_EQ(tip.Hwnd(), nullptr);
    EXPECT_EQ(tip.Owner(), 0);
    tip.Destroy();

    // The page window going first takes the tooltip window with it; the object lets go of it.
    ASSERT_TRUE(tip.Create(page.Get(), page.Client()));
    tip.Show(L"Tip", {10, 10, 50, 30}, 5000);
    // Windows destroys child windows with their parent, so the tooltip object must clear its
    // handle without a Destroy call of its own. The next Destroy then meets an object without a
    // window.
    DestroyWindow(page.Get());
    EXPECT_EQ(tip.Hwnd(), nullptr);
    EXPECT_EQ(tip.Owner(), 0);
    tip.Destroy();
}

TEST(TooltipWnd, PlacedBelowTheAnchorAndKeptInsideThePage) {
    const std::wstring wide(200, L'W');
    const SIZE tip = TextSize(L"Tip");
    const SIZE cut = TextSize(wide);
    ASSERT_GT(tip.cx, 0);
    // The wide text has to exceed the 300-pixel page, or the last case below would not test any
    // cutting.
    ASSERT_GT(cut.cx, 300);
    // The window is 6 pixels larger than its text in each direction.
    const int w = tip.cx + 6, h = tip.cy + 6;
    // At the right edge the left side moves back to 299 - w. At the bottom edge the top is 180 -
    // tip.cy, and the height of tip.cy + 6 puts the lower side at 186, 6 pixels into the anchor.
    // The wide text gets 1 to 299 and the height of one line, so it is cut and not broken.
    struct Case {
        const char* name;
        std::wstring text;
        Rect anchor;
        Rect expected;
    } cases[] = {
        {"below, from the left edge", L"Tip", {20, 30, 80, 50}, {20, 50, 20 + w, 50 + h}},
        {"right edge: ends at width - 1", L"Tip", {290, 30, 299, 50}, {299 - w, 50, 299, 50 + h}},
        {"bottom edge: above the anchor",
         L"Tip",
         {20, 180, 80, 199},
         {20, 180 - tip.cy, 20 + w, 186}},
        {"wider than the page", wide, {40, 30, 80, 50}, {1, 50, 299, 50 + cut.cy + 6}},
    };
    PageWindow page;
    CMIRO_TooltipWnd window;
    ASSERT_TRUE(window.Create(page.Get(), page.Client()));
    int owner = 5000;
    for (const Case& c : cases) {
        // Each case needs a new owner, because Show ignores a call for the owner it already serves
        // and the window would keep its last place.
        window.Show(c.text, c.anchor, ++owner);
        FireShowTimer(window);
        Pump();
        EXPECT_TRUE(IsWindowVisible(window.Hwnd())) << c.name;
        EXPECT_EQ(RectInParent(window.Hwnd()), c.expected) << c.name;
    }
}

TEST(TooltipWnd, ShowsAfterASecondForTwoSeconds) {
    PageWindow page;
    CMIRO_TooltipWnd tip;
    ASSERT_TRUE(tip.Create(page.Get(), page.Client()));
    const DWORD start = GetTickCount();
    tip.Show(L"Tip", {20, 30, 80, 50}, 5000);
    DWORD shownAt = 0, hiddenAt = 0;
    // Ends once the tooltip has come and gone, or after six seconds if it never does. The unsigned
    // subtraction stays right even if the tick count wraps to 0 in between.
    while (!hiddenAt && GetTickCount() - start < 6000) {
        Pump();
        const bool visible = IsWindowVisible(tip.Hwnd());
        if (visible && !shownAt)
            shownAt = GetTickCount() - start;
        if (!visible && shownAt)
            hiddenAt = GetTickCount() - start;
        Sleep(10);
    }
    ASSERT_NE(shownAt, 0u) << "never shown";
    ASSERT_NE(hiddenAt, 0u) << "never hidden";
    // The lower limits allow 50 ms for the coarse tick count and the polling step; the upper ones
    // leave more room for a busy machine.
    EXPECT_GE(shownAt, 950u);
    EXPECT_LE(shownAt, 1500u);
    EXPECT_GE(hiddenAt - shownAt, 1950u);
    EXPECT_LE(hiddenAt - shownAt, 2600u);
    EXPECT_EQ(tip.Owner(), 0) << "hiding forgets the owner";
}

TEST(TooltipWnd, SameOwnerChangesNothingAnotherOwnerStartsAgain) {
    PageWindow page;
    CMIRO_TooltipWnd tip;
    ASSERT_TRUE(tip.Create(page.Get(), page.Client()));
    tip.Show(L"One<BR>line", {20, 30, 80, 50}, 5000);
    // The tooltip window shows a single line, so <BR> turns into a space here.
    EXPECT_EQ(tip.Text(), L"One line");
    FireShowTimer(tip);
    ASSERT_TRUE(IsWindowVisible(tip.Hwnd()));
    const Rect shown = RectInParent(tip.Hwnd());

    // The owner is the same, so the new text and the new anchor are both dropped and the visible
    // tooltip stays as it was.
    tip.Show(L"Other", {100, 100, 150, 120}, 5000);
    EXPECT_EQ(tip.Text(), L"One line");
    EXPECT_TRUE(IsWindowVisible(tip.Hwnd()));
    EXPECT_EQ(RectInParent(tip.Hwnd()), shown);

    tip.Show(L"Other", {100, 100, 150, 120}, 5001);
    EXPECT_EQ(tip.Owner(), 5001);
    EXPECT_EQ(tip.Text(), L"Other");
    EXPECT_FALSE(IsWindowVisible(tip.Hwnd())) << "hidden while it waits again";
    FireShowTimer(tip);
    EXPECT_TRUE(IsWindowVisible(tip.Hwnd()));
    // The new anchor's lower edge is 120, so the window has moved to its second place.
    EXPECT_EQ(RectInParent(tip.Hwnd()).top, 120);

    SendMessageW(tip.Hwnd(), WM_TIMER, CMIRO_TooltipWnd::kHideTimer, 0);
    EXPECT_FALSE(IsWindowVisible(tip.Hwnd()));
    EXPECT_EQ(tip.Owner(), 0);
    // After hiding there is no owner, and a show timer that arrives late must not bring the old
    // text back.
    FireShowTimer(tip);
    EXPECT_FALSE(IsWindowVisible(tip.Hwnd())) << "a stale show timer shows nothing";

    tip.Show(L"Again", {20, 30, 80, 50}, 5000);
    tip.Hide();
    FireShowTimer(tip);
    EXPECT_FALSE(IsWindowVisible(tip.Hwnd())) << "Hide stops the wait";
}

TEST(TooltipWnd, PaintsLightYellowWithABlackFrameWithoutTakingTheFocus) {
    PageWindow page;
    // The page gets the focus beforehand, so the check after showing can tell whether the tooltip
    // took it.
    SetFocus(page.Get());
    CMIRO_TooltipWnd tip;
    ASSERT_TRUE(tip.Create(page.Get(), page.Client()));
    tip.Show(L"Tip", {20, 30, 80, 50}, 5000);
    FireShowTimer(tip);
    Pump();
    EXPECT_EQ(GetFocus(), page.Get());

    const Rect r = RectInParent(tip.Hwnd());
    // The window's pixels are copied into a canvas filled with the paper colour, so a copy that
    // fails leaves neither black nor yellow.
    Canvas canvas(r.Width(), r.Height(), kPaper);
    HDC windowDc = GetDC(tip.Hwnd());
    BitBlt(canvas.Dc(), 0, 0, r.Width(), r.Height(), windowDc, 0, 0, SRCCOPY);
    ReleaseDC(tip.Hwnd(), windowDc);
    const int right = r.Width() - 1, bottom = r.Height() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, 0}})
        EXPECT_EQ(canvas.At(x, y), kBlack) << "frame at (" << x << "," << y << ")";
    EXPECT_EQ(canvas.At(1, 1), kYellow);
    EXPECT_EQ(canvas.At(right - 1, bottom - 1), kYellow);
    // Copies the window without its one-pixel frame, as the black frame would otherwise stretch
    // the box to the full size. What differs from yellow is then the text alone.
    const Rect ink = [&] {
        Canvas inside(r.Width() - 2, r.Height() - 2, kPaper);
        BitBlt(inside.Dc(), 0, 0, r.Width() - 2, r.Height() - 2, canvas.Dc(), 1, 1, SRCCOPY);
        return inside.BoundsOfAllBut(kYellow);
    }();
    ASSERT_FALSE(ink.IsEmpty()) << "no text";
    // The box was measured one pixel inside the window, so adding 1 gives window pixels: an
    // ink.left of 1 stands for column 2.
    EXPECT_GE(ink.left + 1, 2) << "text starts at (2,2)";
    EXPECT_GE(ink.top + 1, 2);
}

namespace {

// A tooltip object made as the object manager makes it, on a 640 x 480 page.
struct TooltipArea {
    explicit TooltipArea(const std::wstring& projectText, const Rect& placed = {0, 0, 100, 20}) {
        grid.bounds = {0, 0, 640, 465};
        profile.OpenText(projectText);
        // Relies on the plan putting the tooltip last among the page's objects; Get() casts the
        // object to CUITooltip on the same assumption.
        PlannedObject planned = PlanPage(profile, grid.bounds, std::wstring()).objects.back();
        // Replaces the planned position as the manager's placement would. The drawing area comes
        // from the profile instead, so the two can differ: 100 x 20 placed against an area of 100
        // x 100.
        planned.position = placed;
        object = CUITooltip::FromPlan(planned, grid.bounds, window.Get(), grid);
    }
    CUITooltip& Get() { return static_cast<CUITooltip&>(*object); }
    // What it draws on a clean canvas: the bounding box of everything but the paper.
    Rect Drawn(Color paper = kPaper) {
        Canvas canvas(640, 480, paper);
        Get().Draw(canvas.Dc());
        return canvas.BoundsOfAllBut(paper);
    }

    // The object is declared last and so destroyed first, while the window, profile and grid it
    // was made with still exist.
    ParentWindow window;
    CProfile profile;
    CGrid grid;
    std::unique_ptr<CUIBasisObj> object;
};

} // namespace

TEST(Tooltip, DrawsNothingWithoutTooltipEn) {
    // Either no section at all, or one with a text and a fill but no TOOLTIPEN. In both cases the
    // object is still created and placed, and only its drawing is left out.
    for (const wchar_t* text :
         {L"", L"[TOOLTIP]\r\nTEXT=Default\r\nTRANSPARENT=0\r\nBKCOLOR=(200,0,0)\r\n"}) {
        TooltipArea area(text);
        ASSERT_TRUE(area.object);
        EXPECT_TRUE(area.object->Kind() == ObjectKind::Tooltip);
        EXPECT_EQ(area.object->Id(), 5100);
        EXPECT_EQ(area.object->Position(), (Rect{0, 0, 100, 20}));
        EXPECT_EQ(area.Get().Area(), (Rect{0, 0, 100, 100}));
        EXPECT_TRUE(area.Drawn().IsEmpty()) << Narrow(text);
        Canvas canvas(200, 200, kPaper);
        area.Get().SetHoverText(canvas.Dc(), L"Hover");
        EXPECT_TRUE(canvas.BoundsOfAllBut(kPaper).IsEmpty()) << Narrow(text);
    }
}

TEST(Tooltip, ShowsTheDefaultTextThenTheHoverText) {
    TooltipArea area(L"[TOOLTIP]\r\nTOOLTIPEN=1\r\nPOSITION=(10,20,210,80)\r\n"
                     L"TEXTCOLOR=(0,100,0)\r\nTEXT=I\r\n");
    CUITooltip& tooltip = area.Get();
    ASSERT_TRUE(tooltip.TooltipEnabled());
    EXPECT_EQ(tooltip.Area(), (Rect{10, 20, 210, 80}));
    const Rect first = area.Drawn();
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_GE(first.left, 12) << "inside the area less 2 pixels";
    EXPECT_GE(first.top, 22);

    // A fresh canvas without the default text, so the box measures the hover text alone.
    Canvas canvas(640, 480, kPaper);
    tooltip.SetHoverText(canvas.Dc(), L"WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW");
    const Rect hover = canvas.BoundsOfAllBut(kPaper);
    EXPECT_GT(hover.Width(), first.Width() * 5) << "the hover text is drawn at once";
    EXPECT_GT(hover.Height(), first.Height()) << "broken into lines";
    EXPECT_LE(hover.right, 208) << "clipped to the area less 2 pixels";
    EXPECT_LE(hover.bottom, 78);
    // One pixel of the exact colour is enough, since font smoothing may blend the edges of the
    // letters with the paper.
    bool coloured = false;
    for (int y = hover.top; y < hover.bottom && !coloured; ++y)
        for (int x = hover.left; x < hover.right && !coloured; ++x)
            coloured = canvas.At(x, y) == MakeColor(0, 100, 0);
    EXPECT_TRUE(coloured) << "drawn in the text colour";

    tooltip.SetHoverText(canvas.Dc(), L"Two<BR>lines");
    EXPECT_EQ(tooltip.ShownText(), L"Two\r\nlines") << "a line break, as in every page text";

    // An empty hover text means that nothing is hovered, and the section's own TEXT comes back.
    tooltip.SetHoverText(canvas.Dc(), L"");
    EXPECT_EQ(tooltip.ShownText(), L"I");
    EXPECT_EQ(area.Drawn(), first) << "back to the default text";
}

TEST(Tooltip, AreaFillAndPlacement) {
    const Color red = MakeColor(200, 0, 0);
    struct Case {
        const char* name;
        std::wstring keys;
        // The last case keeps its size of 100 x 60 and is pushed back by 60 to the left (700 to
        // 640) and by 35 upwards (500 to 465), the page bounds that TooltipArea sets.
        Rect filled; // empty: nothing but the text is drawn
    } cases[] = {
        {"default area, filled", L"TRANSPARENT=0\r\nBKCOLOR=(200,0,0)\r\n", {0, 0, 100, 100}},
        {"transparent by default", L"BKCOLOR=(200,0,0)\r\n", {}},
        {"kept inside the page",
         L"TRANSPARENT=0\r\nBKCOLOR=(200,0,0)\r\nPOSITION=(600,440,700,500)\r\n",
         {540, 405, 640, 465}},
    };
    for (const Case& c : cases) {
        TooltipArea area(L"[TOOLTIP]\r\nTOOLTIPEN=1\r\n" + c.keys);
        const Rect drawn = area.Drawn();
        // No case has a TEXT key, so a transparent area draws nothing at all and there is no fill
        // to look at.
        if (c.filled.IsEmpty()) {
            EXPECT_TRUE(drawn.IsEmpty()) << c.name << ": no text, no fill";
            continue;
        }
        EXPECT_EQ(drawn, c.filled) << c.name;
        Canvas canvas(640, 480, kPaper);
        area.Get().Draw(canvas.Dc());
        EXPECT_EQ(canvas.At(c.filled.left + 1, c.filled.top + 1), red) << c.name;
    }
    // A click in the menu leaves the area where it was read, whatever the manager placed.
    TooltipArea area(L"[TOOLTIP]\r\nTOOLTIPEN=1\r\nTRANSPARENT=0\r\n");
    area.Get().OnLButtonDown(MK_LBUTTON, 5, 5);
    area.Get().OnLButtonUp(0, 5, 5);
    // The fill must still be 100 pixels high. Had the click moved the area to the placed
    // rectangle, it would be only 20.
    EXPECT_EQ(area.Drawn(), (Rect{0, 0, 100, 100}));
}
