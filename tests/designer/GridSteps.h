#pragma once
// Steps on the designer's property grid: its rows read from the designer's process (a list view
// keeps its texts there), a row found by the name it shows and selected with the keys, and the
// line under the grid.
#include "DesignerSteps.h"

#include <windows.h>

#include <string>
#include <vector>

namespace steps {

// The property grid of the designer's window.
HWND GridOf(HWND window);
inline HWND GridOf(const Designer& designer) {
    return GridOf(designer.window);
}
// The texts of a column of the grid, from the top.
std::vector<std::wstring> GridColumn(HWND grid, int column);
// The bounds of a cell in the grid's client coordinates (empty when it has none).
RECT GridCell(HWND grid, int row, int column);
// The row that shows the name, -1 when none does.
int GridRowNamed(HWND grid, const std::wstring& name);
// The width of the name column, and the width the grid's font gives a text.
int GridColumnWidth(HWND grid, int column);
int GridTextWidth(HWND grid, const std::wstring& text);
// Clicks into the grid and moves to the row of that name with the keys; false when no row shows
// it or the selection did not arrive there.
bool SelectGridRow(HWND window, const std::wstring& name);
inline bool SelectGridRow(const Designer& designer, const std::wstring& name) {
    return SelectGridRow(designer.window, name);
}
// Selects the row and presses a key on it (Return opens its editor, F2 the plain text edit).
HWND OpenGridRow(const Designer& designer, const std::wstring& name, UINT key = VK_RETURN);
// The format reference's entry under the grid.
std::wstring GridReference(const Designer& designer);

} // namespace steps
