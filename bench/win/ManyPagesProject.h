#pragma once
// A large project for benchmarks: a main page and its sub pages, each full of buttons that open
// other pages and of static texts, written as the designer writes pages (UTF-16 with a byte-order
// mark, CR LF). The main page lists every sub page under [SUBMENUS].
#include <string>
#include <utility>
#include <vector>

struct ManyPagesShape {
    int pages = 300; // the main page included; at most 1000 (SUBMENU-000 to SUBMENU-999)
    int buttonsPerPage = 60;
    int textsPerPage = 30;
};

// The page texts by their path below the medium's root ("Menu\RESOURCE\START.MENU",
// "Menu\RESOURCE\P001.MENU", ...); every button's link opens another page of the project.
std::vector<std::pair<std::wstring, std::wstring>> ManyPagesProject(const ManyPagesShape& shape);

// Writes the project below root (its folders made as needed); false when a file cannot be written.
bool WriteManyPagesProject(const std::wstring& root, const ManyPagesShape& shape);

// The page's background colour, (30,110,90): a benchmark can see the page painted by it.
inline constexpr unsigned long kManyPagesBackground = 0x5A6E1E; // COLORREF of (30,110,90)
