/*
 * Reads and drives a list view that lives in another process. A message that carries a pointer
 * needs memory of that process, so those steps allocate a block there, write the request into it,
 * send the message and read back what the grid left. Selecting a row joins reading and input: its
 * index comes from the texts of column 0, a click and keys move to it, and the grid is then asked
 * whether the selection arrived.
 */
#include "GridSteps.h"

#include "Driver.h"
#include "base/Text.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>

namespace steps {

namespace {

constexpr int kReferenceId = 2300; // the line under the grid

// Memory inside another process, for the messages whose answers a list view writes there.
class RemoteMemory {
public:
    // When the process cannot be opened or the allocation fails, base_ stays null and the object
    // tests false, so callers check it before they use At.
    RemoteMemory(HWND window, size_t size) : size_(size) {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        process_ =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
        if (process_)
            base_ =
                VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteMemory() {
        // The block is freed first because that needs the process handle still open.
        if (base_)
            VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
        if (process_)
            CloseHandle(process_);
    }
    // A copy would release the same block and handle a second time.
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    explicit operator bool() const { return base_ != nullptr; }
    char* At(size_t offset) const { return static_cast<char*>(base_) + offset; }
    // Succeeds only when the range fits in the block and the whole of it was transferred.
    bool Write(size_t offset, const void* data, size_t size) const {
        SIZE_T written = 0;
        return offset + size <= size_ &&
               WriteProcessMemory(process_, At(offset), data, size, &written) && written == size;
    }
    bool Read(size_t offset, void* data, size_t size) const {
        SIZE_T read = 0;
        return offset + size <= size_ &&
               ReadProcessMemory(process_, At(offset), data, size, &read) && read == size;
    }

private:
    HANDLE process_ = nullptr;
    void* base_ = nullptr;
    size_t size_;
};

constexpr size_t kTextChars = 1024;

// The block holds the LVITEMW at offset 0 and the text buffer right behind it, which is why
// pszText is an address in the grid's process. Any failure gives an empty string, the same as an
// empty cell.
std::wstring CellText(HWND grid, const RemoteMemory& memory, int row, int column) {
    LVITEMW item{};
    item.iSubItem = column;
    item.cchTextMax = kTextChars;
    item.pszText = reinterpret_cast<LPWSTR>(memory.At(sizeof item));
    std::wstring text(kTextChars, L'\0');
    // The 2 bytes are one null character: the block is reused from row to row, and this keeps the
    // previous row's text from being read again if the grid writes nothing.
    if (!memory.Write(0, &item, sizeof item) || !memory.Write(sizeof item, text.data(), 2))
        return std::wstring();
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(grid, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                             reinterpret_cast<LPARAM>(memory.At(0)), SMTO_ABORTIFHUNG, 2000,
                             &length) ||
        !memory.Read(sizeof item, text.data(), kTextChars * sizeof(wchar_t)))
        return std::wstring();
    text.resize(wcsnlen(text.c_str(), kTextChars));
    return text;
}

} // namespace

HWND GridOf(HWND window) {
    return FindWindowExW(window, nullptr, L"SysListView32", nullptr);
}

// One block serves all rows. A row that cannot be read still adds an empty string, so an index in
// the result stays the row number.
std::vector<std::wstring> GridColumn(HWND grid, int column) {
    std::vector<std::wstring> texts;
    const RemoteMemory memory(grid, sizeof(LVITEMW) + kTextChars * sizeof(wchar_t));
    if (!memory)
        return texts;
    const int count = static_cast<int>(SendMessageW(grid, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        texts.push_back(CellText(grid, memory, row, column));
    return texts;
}

RECT GridCell(HWND grid, int row, int column) {
    // LVM_GETSUBITEMRECT takes its input in the RECT it fills: left says which part is wanted, top
    // is the column.
    RECT cell{LVIR_BOUNDS, column, 0, 0};
    const RemoteMemory memory(grid, sizeof cell);
    if (!memory || !memory.Write(0, &cell, sizeof cell))
        return RECT{};
    if (!SendMessageW(grid, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                      reinterpret_cast<LPARAM>(memory.At(0))) ||
        !memory.Read(0, &cell, sizeof cell))
        return RECT{};
    return cell;
}

// Compares whole texts exactly; of several rows with the same name the topmost wins.
int GridRowNamed(HWND grid, const std::wstring& name) {
    const std::vector<std::wstring> names = GridColumn(grid, 0);
    for (size_t row = 0; row < names.size(); ++row)
        if (names[row] == name)
            return static_cast<int>(row);
    return -1;
}

int GridColumnWidth(HWND grid, int column) {
    return static_cast<int>(SendMessageW(grid, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

int GridTextWidth(HWND grid, const std::wstring& text) {
    // Measured by the grid itself, in its own font (a font is its process's alone).
    const size_t size = (text.size() + 1) * sizeof(wchar_t);
    const RemoteMemory memory(grid, size);
    if (!memory || !memory.Write(0, text.c_str(), size))
        return -1;
    return static_cast<int>(
        SendMessageW(grid, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(memory.At(0))));
}

bool SelectGridRow(HWND window, const std::wstring& name) {
    const HWND grid = GridOf(window);
    if (!grid)
        return false;
    // Each attempt looks the row up afresh and starts again from the top. For row 3 that is Home,
    // then Down three times, then up to 40 looks 50 ms apart, about two seconds.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int row = GridRowNamed(grid, name);
        if (row < 0)
            return false;
        driver::BringToFront(window);
        Click(grid, 30, 30);
        driver::Chord(0, VK_HOME);
        for (int i = 0; i < row; ++i)
            driver::Chord(0, VK_DOWN);
        for (int wait = 0; wait < 40; ++wait) {
            if (SendMessageW(grid, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == row)
                return true;
            Sleep(50);
        }
    }
    return false;
}

// A missing row is recorded as a test failure here, and the null return lets the caller stop.
// Otherwise the handle returned is the grid, not the editor the key opens.
HWND OpenGridRow(const Designer& designer, const std::wstring& name, UINT key) {
    const bool selected = SelectGridRow(designer, name);
    EXPECT_TRUE(selected) << "no row " << ToUtf8(name);
    if (!selected)
        return nullptr;
    driver::Chord(0, key);
    return GridOf(designer);
}

std::wstring GridReference(const Designer& designer) {
    return driver::ControlText(designer.window, kReferenceId);
}

} // namespace steps
