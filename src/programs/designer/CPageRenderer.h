#pragma once
// Draws the page being edited exactly as the menu window paints it: the page's objects are made
// by the menu's own object manager in a hidden window of the menu window's client size, from the
// page text as it stands, and drawn with the menu's painting routine into a bitmap of that size.
#include "edit/PageEditor.h"
#include "edit/PageProperties.h"
#include "model/CProfile.h"
#include "ui/CObjManager.h"
#include "ui/CPicture.h"
#include "ui/PageBackground.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <string>
#include <vector>

class CMenuDoc;
class CMenuPage;

class CPageRenderer {
public:
    CPageRenderer() = default;
    ~CPageRenderer();
    CPageRenderer(const CPageRenderer&) = delete;
    CPageRenderer& operator=(const CPageRenderer&) = delete;

    // The page's size is the menu window's client size. The main page opens the window: its
    // background picture's size when that loads, else its WIDTH and HEIGHT. A sub page is shown
    // in that window, at the document's main page's size until SetWindowSize tells another; its
    // own size does not count and its picture is stretched. False when the page has no size or
    // no window can be made.
    bool Attach(CMenuDoc& document, CMenuPage& page);
    // The size of the window a sub page is shown in (the main page as it is being edited);
    // nothing for the main page, whose own settings give it.
    void SetWindowSize(const ClientSize& size);
    // Makes the objects again when the editor's page changed since they were last made; the
    // page's window settings (size, colour, background picture, frame) follow its text.
    void Sync(const CPageEditor& editor);
    // A drag shows the moving objects (those of the sections) over a picture of the page without
    // them, taken when it starts, so that a step draws those objects only. When it ends, Sync
    // makes the exact page again.
    void BeginDrag(const CPageEditor& editor, const std::vector<std::wstring>& sections);
    void EndDrag();

    int Width() const { return width_; }
    int Height() const { return height_; }
    CObjManager& Manager() { return manager_; }
    // The page rectangle the objects are kept inside (the client area less the bottom strip).
    const Rect& PageRect() const { return manager_.PageRect(); }

    // Paints the page with its objects into dc at (0, 0), Width() x Height().
    void Paint(HDC dc);

private:
    // Takes the window settings the menu would show the page with.
    void ApplySettings(const PageProperties& settings);
    // Makes the objects again from the page text (for CProfile::OpenText).
    void LoadObjects(const std::wstring& profileText);
    void PaintDrag(HDC dc);

    bool IsSubPage() const;

    CMenuDoc* document_ = nullptr;
    CMenuPage* page_ = nullptr;
    ClientSize windowSize_; // a sub page's
    int width_ = 0;
    int height_ = 0;
    HWND host_ = nullptr; // the hidden window the objects and their controls belong to
    PageProperties settings_;
    bool settingsTaken_ = false;
    CPicture picture_;
    bool usePicture_ = false;
    UniqueBrush background_;
    CProfile profile_;
    CObjManager manager_;
    uint64_t madeRevision_ = 0;
    bool stale_ = true; // the objects do not show the editor's page (a drag left them out)

    struct Drag {
        const CPageEditor* editor = nullptr;
        std::vector<std::wstring> sections;
        UniqueBitmap base; // the page without the moving objects
    };
    Drag drag_;
};
