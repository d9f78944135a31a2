#pragma once
// A page's background picture and the size of the window it is shown in, as the menu window
// takes them: the window opens at its first page's size (its picture's size when that loads, else
// its WIDTH and HEIGHT) and keeps it for every sub page, whose picture is stretched to it.
#include "ui/CPicture.h"

#include <cstdint>

class CMenuDoc;
class CMenuPage;

struct ClientSize {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const ClientSize& o) const { return width == o.width && height == o.height; }
    bool operator!=(const ClientSize& o) const { return !(*this == o); }
};

// Loads the picture when the page uses one; false when it uses none or it does not load.
bool LoadPageBackground(const CMenuDoc& document, bool useBgImage, const std::wstring& file,
                        CPicture& picture);
bool LoadPageBackground(const CMenuDoc& document, const CMenuPage& page, CPicture& picture);

// The client size for a page the window opens with: the loaded picture's size (null: none
// loaded), else the page's own size.
ClientSize OpeningClientSize(int32_t pageWidth, int32_t pageHeight, const CPicture* background);

// The client size every page of the project is shown in: the main page's opening size.
ClientSize MenuClientSize(const CMenuDoc& document, const CMenuPage& mainPage);
