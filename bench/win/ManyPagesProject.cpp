#include "ManyPagesProject.h"

#include "Fixture.h"
#include "base/Text.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::wstring PageName(int page) {
    if (page == 0)
        return L"START.MENU";
    wchar_t name[16];
    swprintf(name, 16, L"P%03d.MENU", page);
    return name;
}

// Buttons in rows of six over the top half, each opening the page some steps further on.
std::wstring Buttons(int page, const ManyPagesShape& shape) {
    std::wstring text;
    for (int b = 0; b < shape.buttonsPerPage; ++b) {
        const int left = 16 + (b % 6) * 128, top = 12 + (b / 6) * 32;
        std::wstring link =
            L"LINK=LINKTEXT=Page " + std::to_wstring(b) + L"\u00A6FUNC=NONE\u00A6\r\n";
        if (shape.pages > 1) {
            const int target = (page + 1 + b % (shape.pages - 1)) % shape.pages;
            link = L"LINK=LINKTEXT=" + PageName(target) + L"\u00A6FUNC=SUBMENU\u00A6DOC_FILE=" +
                   PageName(target) + L"\u00A6\r\n";
        }
        text += fixture::ButtonSection(b, left, top, left + 120, top + 26, L"(200,210,220)",
                                       L"TEXTCOLOR=(16,33,63)\r\n" + link);
    }
    return text;
}

// Texts in three columns below the buttons.
std::wstring Texts(int page, const ManyPagesShape& shape, int firstTop) {
    std::wstring text;
    for (int t = 0; t < shape.textsPerPage; ++t) {
        const int left = 16 + (t % 3) * 256, top = firstTop + (t / 3) * 24;
        wchar_t section[256];
        swprintf(section, 256,
                 L"[TEXT-%03d]\r\nPOSITION=(%d,%d,%d,%d)\r\nTEXT=Page %d, text %d\r\n"
                 L"TEXTCOLOR=(255,255,255)\r\nFONT=(Arial,-13,0,0,0,400,0,0,0,0,0,0,0,0)\r\n",
                 t, left, top, left + 250, top + 20, page, t);
        text += section;
    }
    return text;
}

} // namespace

std::vector<std::pair<std::wstring, std::wstring>> ManyPagesProject(const ManyPagesShape& shape) {
    const int pages = std::clamp(shape.pages, 1, 1000);
    ManyPagesShape fitted = shape;
    fitted.pages = pages;
    const int textsTop = 12 + (shape.buttonsPerPage + 5) / 6 * 32 + 8;
    std::vector<std::pair<std::wstring, std::wstring>> files;
    std::wstring list = L"[SUBMENUS]\r\n";
    for (int page = 1; page < pages; ++page) {
        wchar_t key[32];
        swprintf(key, 32, L"SUBMENU-%03d=", page - 1);
        list += key + PageName(page) + L"\r\n";
    }
    for (int page = 0; page < pages; ++page) {
        const std::wstring objects = Buttons(page, fitted) + Texts(page, fitted, textsTop);
        const std::wstring name = L"Page " + std::to_wstring(page);
        files.emplace_back(L"Menu\\RESOURCE\\" + PageName(page),
                           page == 0 ? fixture::ProjectText(name, L"Many pages", kWidth, kHeight,
                                                            L"(30,110,90)", list + objects)
                                     : fixture::SubPageText(name, L"Many pages", kWidth, kHeight,
                                                            L"(30,110,90)", objects));
    }
    return files;
}

bool WriteManyPagesProject(const std::wstring& root, const ManyPagesShape& shape) {
    for (const auto& [path, text] : ManyPagesProject(shape)) {
        const std::wstring file = root + L"\\" + path;
        for (size_t slash = file.find(L'\\', root.size() + 1); slash != std::wstring::npos;
             slash = file.find(L'\\', slash + 1))
            CreateDirectoryW(file.substr(0, slash).c_str(), nullptr);
        const std::vector<uint8_t> bytes = EncodeUtf16LeWithBom(text);
        const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        DWORD written = 0;
        const bool ok =
            WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
        CloseHandle(handle);
        if (!ok)
            return false;
    }
    return true;
}
