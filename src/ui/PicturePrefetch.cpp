#include "ui/PicturePrefetch.h"

#include "model/CMenuDoc.h"
#include "model/CMenuPage.h"
#include "model/PagePlan.h"
#include "ui/CPicture.h"
#include "ui/CUIButton.h"
#include "ui/CUIImage.h"
#include "ui/WicBitmap.h"
#include "win/ScopedLock.h"
#include "win/StartupTrace.h"

#include <objbase.h>

#include <utility>

StartPictures StartPictureNames(const CMenuPage& page) {
    StartPictures pictures;
    pictures.iconFile = page.IconFile();
    std::vector<std::wstring>& names = pictures.names;
    if (page.UseBgImage() && !page.BgImageFile().empty()) {
        names.push_back(page.BgImageFile());
        pictures.background = true;
    }
    if (!page.Profile().IsOpen())
        return pictures;
    // Where the objects will lie does not matter here: no page rectangle, nothing is placed.
    for (const PlannedObject& object : PlanPage(page.Profile(), Rect(), std::wstring()).objects) {
        std::wstring file;
        if (object.kind == ObjectKind::Image)
            file = CUIImage::PictureFile(object.record);
        else if (object.kind == ObjectKind::Button)
            file = CUIButton::PictureFile(object.record);
        if (!file.empty())
            names.push_back(std::move(file));
    }
    return pictures;
}

PicturePrefetch::PicturePrefetch() = default;

PicturePrefetch::~PicturePrefetch() {
    {
        ScopedExclusiveLock hold(lock_);
        stopping_ = true;
    }
    WakeAllConditionVariable(&changed_);
    if (thread_)
        WaitForSingleObject(thread_.Get(), INFINITE);
}

void PicturePrefetch::Begin() {
    if (!thread_)
        thread_.Reset(CreateThread(nullptr, 0, &PicturePrefetch::ThreadMain, this, 0, nullptr));
}

void PicturePrefetch::Start(const CMenuDoc& document, StartPictures pictures) {
    std::list<Item> items; // made before the lock is taken: nothing under it may throw
    for (std::wstring& name : pictures.names) {
        items.emplace_back();
        items.back().name = std::move(name);
    }
    {
        ScopedExclusiveLock hold(lock_);
        if (started_)
            return;
        document_ = &document;
        iconFile_ = std::move(pictures.iconFile);
        background_ = pictures.background;
        items_.splice(items_.end(), items);
        started_ = true;
        if (finished_)
            MarkAllDone(); // the thread ended before the names came
    }
    WakeAllConditionVariable(&changed_);
    Begin();
    if (!thread_)
        FinishAll(); // nothing is made ahead
}

DWORD WINAPI PicturePrefetch::ThreadMain(void* self) {
    auto* prefetch = static_cast<PicturePrefetch*>(self);
    try {
        prefetch->Run();
    } catch (...) {
        // No exception leaves the thread; what was not made is loaded where it is asked for.
    }
    prefetch->FinishAll();
    return 0;
}

void PicturePrefetch::FinishAll() {
    {
        ScopedExclusiveLock hold(lock_);
        finished_ = true;
        MarkAllDone();
    }
    WakeAllConditionVariable(&changed_);
}

void PicturePrefetch::MarkAllDone() {
    iconsDone_ = true;
    for (Item& item : items_)
        item.done = true;
}

void PicturePrefetch::Run() {
    // The multithreaded apartment: the first single-threaded one stays the UI thread's (COM's
    // main apartment), and this thread needs no message loop. The codecs and the OLE picture
    // objects work in either; none of them leaves this thread.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    StartupMark("prefetch: apartment");
    ReadyImagingCodecs();
    StartupMark("prefetch: codecs ready");
    if (WaitForNames())
        Decode();
}

bool PicturePrefetch::WaitForNames() {
    ScopedExclusiveLock hold(lock_);
    while (!started_ && !stopping_)
        hold.Wait(changed_);
    return started_;
}

void PicturePrefetch::Decode() {
    // The background, then the icons, then the rest: the window sets its icons before it loads
    // its background, but the background takes longest.
    auto item = items_.begin();
    if (background_ && item != items_.end())
        DecodeItem(*item++);
    MakeIcons();
    for (; item != items_.end(); ++item)
        DecodeItem(*item);
}

bool PicturePrefetch::Stopping() {
    ScopedExclusiveLock hold(lock_);
    return stopping_;
}

void PicturePrefetch::DecodeItem(Item& item) {
    // Until done is set only this thread touches the item's pixels. A picture that fails here,
    // even by running out of memory, is left to the caller, which meets the failure as before.
    bool loaded = false;
    if (!Stopping()) {
        try {
            CPicture picture; // with its COM objects, released on this thread
            loaded = document_->DecodePicture(item.name, picture) && picture.IsValid() &&
                     picture.TakePixels(item.pixels);
        } catch (...) {
            loaded = false;
        }
    }
    StartupMark("prefetch: picture made");
    {
        ScopedExclusiveLock hold(lock_);
        item.loaded = loaded;
        item.done = true;
    }
    WakeAllConditionVariable(&changed_);
}

void PicturePrefetch::MakeIcons() {
    IconPair icons;
    const int depth = iconFile_.empty() ? 0 : ScreenColorDepth(nullptr);
    bool loaded = false;
    try {
        loaded = !iconFile_.empty() && !Stopping() && LoadIconPair(iconFile_, depth, icons);
    } catch (...) {
        loaded = false;
    }
    StartupMark("prefetch: icons made");
    {
        ScopedExclusiveLock hold(lock_);
        icons_ = std::move(icons);
        iconDepth_ = depth;
        iconsLoaded_ = loaded;
        iconsDone_ = true;
    }
    WakeAllConditionVariable(&changed_);
}

bool PicturePrefetch::Take(const std::wstring& name, IPictureTarget& target) {
    auto* picture = dynamic_cast<CPicture*>(&target);
    if (!picture)
        return false;
    Item* found = nullptr;
    {
        ScopedExclusiveLock hold(lock_);
        for (Item& item : items_)
            if (!item.taken && item.name == name) {
                found = &item;
                break;
            }
        if (found) {
            found->taken = true;
            while (!found->done)
                hold.Wait(changed_);
        }
    }
    if (!found || !found->loaded)
        return false;
    return picture->AdoptPixels(std::move(found->pixels));
}

bool PicturePrefetch::TakeIcons(const std::wstring& file, int screenDepth, IconPair& icons) {
    ScopedExclusiveLock hold(lock_);
    const bool mine = started_ && !iconsTaken_ && !file.empty() && file == iconFile_;
    if (mine) {
        iconsTaken_ = true;
        while (!iconsDone_)
            hold.Wait(changed_);
    }
    const bool usable = mine && iconsLoaded_ && iconDepth_ == screenDepth;
    if (usable)
        icons = std::move(icons_);
    return usable;
}
