#pragma once
// Draws menu pages off screen exactly as the menu window paints them: the page's objects live in
// a hidden window of the page's client size and are drawn with the window's painting routine into
// a 32-bit top-down bitmap.
#include "model/CMenuPage.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class CMenuDoc;
class CObjManager;

struct PagePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgrx; // top row first, four bytes a pixel
};

// How the mouse is over the page: the button of that section number hovered or pressed.
struct PointerState {
    int hoverButton = -1;   // the number of the button's section, -1 for none
    int pressedButton = -1; // pressed under the mouse, so hovered too
};

class CPagePreviewer {
public:
    // The window's client size is the main page's: its background picture's size when that
    // loads, else its WIDTH and HEIGHT. Sub pages are shown in that same window.
    CPagePreviewer(CMenuDoc& document, CMenuPage& mainPage);
    ~CPagePreviewer();
    CPagePreviewer(const CPagePreviewer&) = delete;
    CPagePreviewer& operator=(const CPagePreviewer&) = delete;

    // False when the window or the bitmap cannot be made.
    bool Render(CMenuPage& page, const PointerState& pointer, PagePixels& pixels);
    // The DOC_FILE values of the SUBMENU links of the page's buttons and popup menu items, as
    // the page showed them during the last Render.
    const std::vector<std::wstring>& SubmenuLinks() const { return submenuLinks_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreatePageWindow();
    void CollectSubmenuLinks(const CObjManager& manager);
    void ApplyPointer(CObjManager& manager, const PointerState& pointer);
    bool Paint(CMenuPage& page, CObjManager& manager, PagePixels& pixels);

    CMenuDoc& document_;
    int width_ = 0;
    int height_ = 0;
    HWND window_ = nullptr;
    std::vector<std::wstring> submenuLinks_;
};
