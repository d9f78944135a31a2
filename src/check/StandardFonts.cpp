#include "check/StandardFonts.h"

#include "base/Text.h"

namespace {

// Western faces installed with every edition of Windows 7 and later, and the system's own
// raster faces that a logical font can name.
const wchar_t* const kStandardFaces[] = {
    L"Arial",
    L"Arial Black",
    L"Calibri",
    L"Cambria",
    L"Cambria Math",
    L"Candara",
    L"Comic Sans MS",
    L"Consolas",
    L"Constantia",
    L"Corbel",
    L"Courier",
    L"Courier New",
    L"Fixedsys",
    L"Franklin Gothic Medium",
    L"Gabriola",
    L"Georgia",
    L"Impact",
    L"Lucida Console",
    L"Lucida Sans Unicode",
    L"Marlett",
    L"Microsoft Sans Serif",
    L"Modern",
    L"MS Sans Serif",
    L"MS Serif",
    L"Palatino Linotype",
    L"Roman",
    L"Script",
    L"Segoe Print",
    L"Segoe Script",
    L"Segoe UI",
    L"Segoe UI Light",
    L"Segoe UI Semibold",
    L"Segoe UI Symbol",
    L"Small Fonts",
    L"Sylfaen",
    L"Symbol",
    L"System",
    L"Tahoma",
    L"Terminal",
    L"Times New Roman",
    L"Trebuchet MS",
    L"Verdana",
    L"Webdings",
    L"Wingdings",
};

} // namespace

bool IsStandardFontFace(const std::wstring& face) {
    for (const wchar_t* standard : kStandardFaces)
        if (EqualsNoCase(face, standard))
            return true;
    return false;
}
