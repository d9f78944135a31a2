#include "ui/PageBackground.h"

#include "model/CMenuDoc.h"
#include "model/CMenuPage.h"

bool LoadPageBackground(const CMenuDoc& document, bool useBgImage, const std::wstring& file,
                        CPicture& picture) {
    picture.Clear();
    return useBgImage && document.LoadPicture(file, picture) && picture.IsValid();
}

bool LoadPageBackground(const CMenuDoc& document, const CMenuPage& page, CPicture& picture) {
    return LoadPageBackground(document, page.UseBgImage(), page.BgImageFile(), picture);
}

ClientSize OpeningClientSize(int32_t pageWidth, int32_t pageHeight, const CPicture* background) {
    if (background && background->IsValid())
        return {background->GetWidth(), background->GetHeight()};
    return {pageWidth, pageHeight};
}

ClientSize MenuClientSize(const CMenuDoc& document, const CMenuPage& mainPage) {
    CPicture picture;
    const bool loaded = LoadPageBackground(document, mainPage, picture);
    return OpeningClientSize(mainPage.Width(), mainPage.Height(), loaded ? &picture : nullptr);
}
