#pragma once
// Decodes the pictures of the first page on a second thread while the menu window is being made:
// on a machine with more than one core the page is ready to paint sooner. The document takes
// each picture from here when an object asks for it (IPictureSupply); a picture that was not
// made here, or failed to load, is loaded by the caller as always.
//
// What crosses to the taker is plain pixels (PicturePixels): the COM objects that decoded them
// live and die on the second thread, in its apartment. Pictures that are rendered anew at every
// size (icons, metafiles) are left to the caller.
#include "model/IPictureTarget.h"
#include "ui/PicturePixels.h"
#include "win/IconMaker.h"
#include "win/KernelHandles.h"

#include <windows.h>

#include <list>
#include <string>
#include <vector>

class CMenuDoc;
class CMenuPage;

// What a page loads while its window is made: its window icons, its background picture, then the
// pictures of its images and of its buttons in the IMAGE and BITMAP styles, each as often as it is
// named.
struct StartPictures {
    std::wstring iconFile;
    std::vector<std::wstring> names;
    bool background = false; // the first name is the background picture
};
StartPictures StartPictureNames(const CMenuPage& page);

class PicturePrefetch final : public IPictureSupply {
public:
    PicturePrefetch();
    ~PicturePrefetch() override; // waits for the thread
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Starts the thread early: it readies the imaging codecs (loading them is a good part of the
    // first picture's time) while this thread reads the project, then waits for Start.
    void Begin();
    // Hands the names over to the thread (started here when Begin was not called), which decodes
    // them through document.DecodePicture in that order. The document must outlive this object.
    // Once only.
    void Start(const CMenuDoc& document, StartPictures pictures);
    // Waits for the first picture made for name that is not yet taken and hands its pixels to
    // picture (a CPicture).
    bool Take(const std::wstring& name, IPictureTarget& picture) override;
    // Waits for the icons of the icon file and moves them into icons; false when they were not
    // made for that file and screen depth (then the caller makes them).
    bool TakeIcons(const std::wstring& file, int screenDepth, IconPair& icons);

private:
    struct Item {
        std::wstring name;
        PicturePixels pixels;
        bool loaded = false;
        bool done = false;
        bool taken = false;
    };

    static DWORD WINAPI ThreadMain(void* self);
    void Run();
    // Marks everything done, also what Start adds later, so that nobody waits for what will not
    // be made.
    void FinishAll();
    void MarkAllDone(); // under the lock
    // False when the object ends before names came.
    bool WaitForNames();
    void Decode();
    // Whether the object ends: what is left is not decoded any more.
    bool Stopping();
    void DecodeItem(Item& item);
    void MakeIcons();

    const CMenuDoc* document_ = nullptr;
    bool background_ = false;
    bool started_ = false;  // the names are there
    bool stopping_ = false; // the object ends
    bool finished_ = false; // the thread has ended
    std::wstring iconFile_;
    int iconDepth_ = 0;
    IconPair icons_;
    bool iconsLoaded_ = false;
    bool iconsDone_ = false;
    bool iconsTaken_ = false;
    std::list<Item> items_; // stable addresses: the thread fills them while Take looks
    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE changed_ = CONDITION_VARIABLE_INIT;
    UniqueKernelHandle thread_;
};
