#include "ui/CUITextViewer.h"

#include "base/CByteBuffer2.h"
#include "base/PathUtil.h"
#include "model/CMenuDoc.h"
#include "model/ObjectKinds.h"
#include "model/ObjectRecord.h"
#include "model/PagePlan.h"
#include "model/SectionRecord.h"
#include "win/DiskFiles.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The whole disk file followed by two zero bytes, as the document reads it; used when there is
// no document.
bool ReadDiskFile(const std::wstring& path, CByteBuffer2& buffer) {
    const UniqueFile file = OpenFileForReading(path);
    if (!file)
        return false;
    LARGE_INTEGER size{};
    bool ok = GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0 &&
              size.QuadPart <= std::numeric_limits<int32_t>::max() - 2;
    uint8_t* data = ok ? buffer.Allocate(static_cast<int32_t>(size.QuadPart) + 2, false) : nullptr;
    ok = data != nullptr;
    int64_t read = 0;
    while (ok && read < size.QuadPart) {
        DWORD chunk = 0;
        const auto wanted = static_cast<DWORD>(std::min<int64_t>(size.QuadPart - read, 1 << 20));
        ok = ReadFile(file.Get(), data + read, wanted, &chunk, nullptr) && chunk > 0;
        read += chunk;
    }
    if (!ok)
        return false;
    data[read] = 0;
    data[read + 1] = 0;
    return true;
}

} // namespace

// The viewer places itself from its own record; the grid is not used.
std::unique_ptr<CUIBasisObj> CUITextViewer::FromPlan(const PlannedObject& planned,
                                                     const Rect& pageRect, HWND parent,
                                                     const CGrid&) {
    if (planned.record.empty())
        return nullptr;
    auto viewer = std::make_unique<CUITextViewer>();
    viewer->Create(planned.record, parent, planned.id, pageRect);
    return viewer;
}

const Rect CUITextViewer::kDefaultPosition = KindRow(ObjectKind::TextViewer).defaultRect;

CUITextViewer::CUITextViewer() = default;
CUITextViewer::~CUITextViewer() = default;

void CUITextViewer::ReadRecord(const std::wstring& record) {
    const ObjectRecord keys(ObjectKind::TextViewer, record);
    position_ = keys.Rectangle(L"POSITION");
    hScroll_ = keys.Flag(L"BHSCROLL");
    vScroll_ = keys.Flag(L"BVSCROLL");
    frame_ = keys.Flag(L"BFRAME");
    bkColor_ = keys.Colour(L"BKCOLOR");
    textFile_ = keys.Text(L"TEXTFILE");
    CUIBasisObj::ReadRecord(record);
}

bool CUITextViewer::Create(const std::wstring& record, HWND parent, int id, const Rect& pageRect) {
    if (parent_)
        return false;
    ReadRecord(record);
    CUIBasisObj::Create(ObjectKind::TextViewer, parent, id, pageRect, position_);

    DWORD style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY;
    if (frame_)
        style |= WS_BORDER;
    // Either scroll bar brings a border with it.
    if (vScroll_)
        style |= WS_VSCROLL | WS_BORDER;
    if (hScroll_)
        style |= WS_HSCROLL | WS_BORDER;

    auto control = std::make_unique<CMIRO_RichEditCtrl>();
    if (!control->Create(style, position_, parent, id))
        return false;
    control_ = std::move(control);
    HWND hwnd = control_->Get();
    SendMessageW(hwnd, EM_SETREADONLY, TRUE, 0);
    EnableWindow(hwnd, FALSE);
    SendMessageW(hwnd, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(bkColor_));
    if (!textFile_.empty())
        LoadTextFile(textFile_);
    enabledOnce_ = false;
    return true;
}

bool CUITextViewer::LoadTextFile(const std::wstring& path) {
    if (!control_)
        return false;
    CByteBuffer2 bytes;
    const CMenuDoc* document = CMenuDoc::Current();
    const bool read = document ? document->ReadFileBytes(path, bytes) : ReadDiskFile(path, bytes);
    if (!read || bytes.Size() <= 0)
        return false;
    return control_->StreamIn(bytes.Data(), bytes.Size(), HasExtension(path, L"rtf"));
}

HWND CUITextViewer::Control() const {
    return control_ ? control_->Get() : nullptr;
}

void CUITextViewer::Draw(HDC dc) {
    if (!parent_)
        return;
    CUIBasisObj::Draw(dc);
    if (!enabledOnce_) {
        enabledOnce_ = true;
        if (control_)
            EnableWindow(control_->Get(), editMode_ ? FALSE : TRUE);
    }
}

void CUITextViewer::SetRect(int left, int top, int right, int bottom, bool) {
    if (!parent_)
        return;
    const bool wasSelected = selected_;
    Select(false);
    if (right - left < 100)
        right = left + 100;
    if (bottom - top < 100)
        bottom = top + 100;
    position_ = {left, top, right, bottom};
    width_ = position_.Width();
    height_ = position_.Height();
    if (control_)
        MoveWindow(control_->Get(), left, top, right - left, bottom - top, TRUE);
    Select(wasSelected);
    UpdateWindow(parent_);
}

void CUITextViewer::WriteRecord(std::wstring& record) const {
    AppendEntry(record, L"POSITION", RectValue(position_));
    AppendEntry(record, L"BHSCROLL", hScroll_ ? L"1" : L"0");
    AppendEntry(record, L"BVSCROLL", vScroll_ ? L"1" : L"0");
    AppendEntry(record, L"BKCOLOR", ColorValue(bkColor_));
    AppendEntry(record, L"BFRAME", frame_ ? L"1" : L"0");
    AppendEntry(record, L"TEXTFILE", textFile_);
    CUIBasisObj::WriteRecord(record);
}
