/*
 * Edits a menu page held as a key file, keeping the text, the objects planned from it and an undo
 * history in step. A change is written to document_, which records edits; Commit takes those,
 * refreshes plan_ and objects_, and puts them on undo_ or into the open group. Replan rebuilds the
 * objects from the text, while RefreshRect only updates a rectangle. The selection is held twice,
 * as section names in selection_ and as flags on objects_, because a new plan can change the
 * indices. Drag frames stay uncommitted until EndDrag, so moves, Undo and Save end a running drag
 * first.
 */
#include "edit/PageEditor.h"

#include "base/Text.h"
#include "model/CLink.h"
#include "model/CProfile.h"
#include "model/CurrentDirPlaceholder.h"
#include "model/HexPairs.h"
#include "model/PageSections.h"
#include "model/SectionRecord.h"

#include <algorithm>

namespace {

const wchar_t kPositionKey[] = L"POSITION";

// Replaces the first entry whose name matches without regard to case, keeping its place and
// spelling, and otherwise appends. A list built only through this function has no key twice.
void SetKey(KeyValues& keys, const std::wstring& key, const std::wstring& value) {
    for (auto& entry : keys)
        if (EqualsNoCase(entry.first, key)) {
            entry.second = value;
            return;
        }
    keys.emplace_back(key, value);
}

// A rectangle in the style the file already writes it: "(1,2,3,4)" or "(1, 2, 3, 4)".
std::wstring RectText(const std::wstring& oldValue, const Rect& rect) {
    // Text after the closing bracket is cut off so that it cannot decide the style. An empty old
    // value has no ", " and gives the tight form.
    const std::wstring value = oldValue.substr(0, oldValue.find(L')'));
    const std::wstring separator = value.find(L", ") != std::wstring::npos ? L", " : L",";
    return L"(" + std::to_wstring(rect.left) + separator + std::to_wstring(rect.top) + separator +
           std::to_wstring(rect.right) + separator + std::to_wstring(rect.bottom) + L")";
}

// The reader takes a negative left or top for 0 and changes the size with it: a rectangle is
// kept at 0 or more, its size unchanged.
Rect KeptReadable(Rect rect) {
    // The far edge is moved before the near one is zeroed, as it needs the old value: left -5 and
    // right 95 become 0 and 100, still 100 wide.
    if (rect.left < 0) {
        rect.right -= rect.left;
        rect.left = 0;
    }
    if (rect.top < 0) {
        rect.bottom -= rect.top;
        rect.top = 0;
    }
    return rect;
}

Rect Shifted(const Rect& rect, int32_t dx, int32_t dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Cut down to the step from the origin (also below it).
int32_t SnapDown(int32_t value, int32_t origin, int32_t step) {
    // The 64-bit difference cannot overflow for coordinates far apart. Division truncates toward
    // zero, so an inexact negative offset needs one step less: value 7, origin 10, step 10 gives
    // offset -3, steps 0, then -1, and the result 0. The step must not be 0.
    const int64_t offset = static_cast<int64_t>(value) - origin;
    int64_t steps = offset / step;
    if (offset < 0 && offset % step != 0)
        --steps;
    return static_cast<int32_t>(origin + steps * step);
}

// Matches the key, case included, only at the start of the record or right after a separator, so a
// longer key that ends in the same letters is not taken for it. A record without the key stays as
// it is.
void ReplaceRecordValue(std::wstring& record, const std::wstring& key, const std::wstring& value) {
    const std::wstring entry = key + L"=";
    size_t at = record.compare(0, entry.size(), entry) == 0 ? 0 : std::wstring::npos;
    if (at == std::wstring::npos) {
        at = record.find(kRecordSeparator + entry);
        if (at == std::wstring::npos)
            return;
        // Steps over the separator, so that both ways of finding the key leave its first letter at
        // this place.
        ++at;
    }
    const size_t start = at + entry.size();
    size_t end = record.find(kRecordSeparator, start);
    if (end == std::wstring::npos)
        end = record.size();
    record.replace(start, end - start, value);
}

// Bounds the offset PasteAs tries, not the number of tries: with a grid step of 10 it looks at
// 10000 places at most, then pastes at the offset it reached.
constexpr int32_t kPasteSearchLimit = 100000;

} // namespace

CPageEditor::CPageEditor(CKeyFileDocument document, const Rect& pageRect, std::wstring baseFolder)
    : document_(std::move(document)), pageRect_(pageRect), baseFolder_(std::move(baseFolder)) {
    // Drops what the document recorded before it came here. Commit takes all the recorded edits,
    // so these would otherwise end up in the first undo step.
    document_.TakeEdits();
    grid_.snap = false;
    grid_.step = 10;
    grid_.bounds = pageRect_;
    Replan();
}

// A drag is ended before the rectangle changes, since its start positions were placed on the old
// page. Objects are placed by the page's bounds, so a new size needs a new plan although the text
// is the same.
void CPageEditor::SetPageRect(const Rect& pageRect) {
    if (pageRect == pageRect_)
        return;
    if (drag_.active)
        EndDrag();
    pageRect_ = pageRect;
    grid_.bounds = pageRect_;
    Replan();
    ++revision_;
}

// A step below 1 is ignored and the old one stays, because SnapDown divides by it.
void CPageEditor::SetGridStep(int step) {
    if (step >= 1)
        grid_.step = step;
}

// The index counts in objects_ and holds only until the next Replan; keep the section name to find
// an object again after a change.
int CPageEditor::IndexOf(const std::wstring& section) const {
    for (size_t i = 0; i < objects_.size(); ++i)
        if (EqualsNoCase(objects_[i].section, section))
            return static_cast<int>(i);
    return -1;
}

std::wstring CPageEditor::ValueOf(const std::wstring& section, const std::wstring& key) const {
    return PageValue(document_, section, key);
}

// The counterpart of ValueOf: text read with one is meant to be written with the other. False
// means the value could not be written, and callers then give up the change.
bool CPageEditor::WriteValue(const std::wstring& section, const std::wstring& key,
                             const std::wstring& value) {
    return SetPageValue(document_, section, key, value);
}

std::wstring CPageEditor::Property(int index, const std::wstring& key) const {
    if (index < 0 || static_cast<size_t>(index) >= objects_.size())
        return std::wstring();
    return ValueOf(objects_[static_cast<size_t>(index)].section, key);
}

// Plans from the document's present text, uncommitted edits included; AddSectionChecked relies on
// this to test a section before keeping it. All indices and references into objects_ are void
// afterwards.
void CPageEditor::Replan() {
    CProfile profile;
    profile.OpenText(document_.ProfileText());
    if (!baseFolder_.empty())
        profile.SetPathSubstitution(baseFolder_, kCurrentDirPlaceholder);
    plan_ = PlanPage(profile, pageRect_, baseFolder_);
    objects_.clear();
    for (const PlannedObject& planned : plan_.objects) {
        // The object of a kind with one section of its own (the tooltip object) is made without
        // the section too; then it has nothing to edit.
        const ObjectKindRow& kind = KindRow(planned.kind);
        if (kind.section && !document_.HasSection(kind.section))
            continue;
        EditorObject object;
        object.kind = planned.kind;
        object.section = planned.section;
        object.written = planned.written;
        object.position = planned.position;
        // Any number but 0 locks the object, and a missing key leaves it free. The lock stops
        // moving and resizing; deleting and setting properties do not ask for it.
        object.locked = GetInt(planned.record, L"POSLOCK", 0) != 0;
        objects_.push_back(std::move(object));
    }
    // The selection keeps the objects that are still there.
    std::vector<std::wstring> kept;
    for (const std::wstring& section : selection_) {
        const int index = IndexOf(section);
        // The flag check keeps a name listed twice from being selected twice. The name is stored
        // again in the object's own spelling, which ToggleSelected compares exactly.
        if (index >= 0 && !objects_[static_cast<size_t>(index)].selected) {
            objects_[static_cast<size_t>(index)].selected = true;
            kept.push_back(objects_[static_cast<size_t>(index)].section);
        }
    }
    selection_.swap(kept);
}

// Goes from the last object to the first, so the later one in the plan wins where two overlap.
// Right and bottom edges are outside: an object at (0,0,100,20) is hit at 99,19 but not at 100,20.
int CPageEditor::HitTest(int32_t x, int32_t y) const {
    for (size_t i = objects_.size(); i-- > 0;) {
        const Rect& r = objects_[i].position;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

// An index out of range, such as the -1 of a HitTest that found nothing, just clears the
// selection.
void CPageEditor::Select(int index) {
    ClearSelection();
    if (index < 0 || static_cast<size_t>(index) >= objects_.size())
        return;
    objects_[static_cast<size_t>(index)].selected = true;
    selection_.push_back(objects_[static_cast<size_t>(index)].section);
}

// The merging flag is dropped even for a bad index, so the next nudge starts an undo step of its
// own.
void CPageEditor::ToggleSelected(int index) {
    merging_ = false;
    if (index < 0 || static_cast<size_t>(index) >= objects_.size())
        return;
    EditorObject& object = objects_[static_cast<size_t>(index)];
    object.selected = !object.selected;
    if (object.selected)
        selection_.push_back(object.section);
    else
        selection_.erase(std::remove(selection_.begin(), selection_.end(), object.section),
                         selection_.end());
}

// The corners may come in any order, as when the band is drawn up and to the left. An object must
// lie wholly inside, though its edges may touch the band's.
void CPageEditor::SelectInside(const Rect& area, bool add) {
    const Rect band{std::min(area.left, area.right), std::min(area.top, area.bottom),
                    std::max(area.left, area.right), std::max(area.top, area.bottom)};
    merging_ = false;
    if (!add)
        ClearSelection();
    for (EditorObject& object : objects_) {
        const Rect& r = object.position;
        // Objects already selected are skipped, or adding to a selection would list their names
        // twice.
        if (object.selected || r.left < band.left || r.top < band.top || r.right > band.right ||
            r.bottom > band.bottom)
            continue;
        object.selected = true;
        selection_.push_back(object.section);
    }
}

int CPageEditor::SelectNext() {
    if (objects_.empty())
        return -1;
    int next = 0;
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].selected) {
            // Goes on from the first selected object in plan order and wraps around: with three
            // objects and index 2 selected, (2 + 1) % 3 gives 0. With nothing selected, next stays
            // 0.
            next = static_cast<int>((i + 1) % objects_.size());
            break;
        }
    Select(next);
    return next;
}

void CPageEditor::ClearSelection() {
    merging_ = false;
    for (EditorObject& object : objects_)
        object.selected = false;
    selection_.clear();
}

std::vector<int> CPageEditor::Selection() const {
    std::vector<int> indices;
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].selected)
            indices.push_back(static_cast<int>(i));
    return indices;
}

// Snaps the left top corner and carries the whole rectangle with it, so the size stays: on a grid
// of 10 from 0, left 27 and right 77 become 20 and 70.
Rect CPageEditor::Snapped(const Rect& rect) const {
    if (!grid_.snap)
        return rect;
    const int32_t x = SnapDown(rect.left, grid_.bounds.left, grid_.step);
    const int32_t y = SnapDown(rect.top, grid_.bounds.top, grid_.step);
    return Shifted(rect, x - rect.left, y - rect.top);
}

// The old value is read first because its spacing decides how the new one is written. Only the
// document changes here; the object's rectangle follows with RefreshRect or Replan.
bool CPageEditor::WriteRect(const std::wstring& section, const Rect& rect) {
    const std::wstring old = ValueOf(section, kPositionKey);
    return WriteValue(section, kPositionKey, RectText(old, KeptReadable(rect)));
}

bool CPageEditor::MoveSelection(int32_t dx, int32_t dy) {
    return MoveSelectionAs(ChangeName::Move, dx, dy);
}

bool CPageEditor::NudgeSelection(int32_t dx, int32_t dy) {
    return MoveSelectionAs(ChangeName::Nudge, dx, dy);
}

// Moves start from the placed position, not the written one, so an object goes on from where the
// page shows it. When everything selected is locked nothing is written, and Commit returns false.
bool CPageEditor::MoveSelectionAs(ChangeName name, int32_t dx, int32_t dy) {
    if (drag_.active)
        EndDrag();
    std::vector<std::wstring> moved;
    for (const EditorObject& object : objects_)
        if (object.selected && !object.locked) {
            WriteRect(object.section, Snapped(Shifted(object.position, dx, dy)));
            moved.push_back(object.section);
        }
    // Passing the names marks the step as moves only, so that doing, undoing and redoing it
    // refresh these rectangles without a new plan.
    return Commit(name, std::move(moved));
}

bool CPageEditor::SetObjectRect(int index, const Rect& rect) {
    if (drag_.active)
        EndDrag();
    if (index < 0 || static_cast<size_t>(index) >= objects_.size() || rect.IsEmpty())
        return false;
    const EditorObject& object = objects_[static_cast<size_t>(index)];
    if (object.locked)
        return false;
    Rect target = rect;
    if (grid_.snap) {
        target.left = SnapDown(rect.left, grid_.bounds.left, grid_.step);
        target.top = SnapDown(rect.top, grid_.bounds.top, grid_.step);
        // Unlike in a move, the edges snap one by one, so a small rectangle could collapse. At
        // least one step is kept: with step 10 from 0, left 12 and right 17 snap to 10 and 10, and
        // right becomes 20.
        target.right =
            std::max(target.left + grid_.step, SnapDown(rect.right, grid_.bounds.left, grid_.step));
        target.bottom =
            std::max(target.top + grid_.step, SnapDown(rect.bottom, grid_.bounds.top, grid_.step));
    }
    // Compared with the written size, as that is what the file holds; it only decides whether the
    // undo step is called a move or a resize.
    const bool sameSize =
        target.Width() == object.written.Width() && target.Height() == object.written.Height();
    WriteRect(object.section, target);
    return Commit(sameSize ? ChangeName::Move : ChangeName::Resize, {object.section});
}

// Only the edges that belong to the grip move, and each stops one unit short of the opposite edge,
// so the rectangle never turns over: with left 10 and right 50, pulling the left edge by 60 gives
// min(70, 49), which is 49.
Rect CPageEditor::ResizedRect(const Rect& rect, Grip grip, int32_t dx, int32_t dy) const {
    const bool left = grip == Grip::kTopLeft || grip == Grip::kLeft || grip == Grip::kBottomLeft;
    const bool right =
        grip == Grip::kTopRight || grip == Grip::kRight || grip == Grip::kBottomRight;
    const bool top = grip == Grip::kTopLeft || grip == Grip::kTop || grip == Grip::kTopRight;
    const bool bottom =
        grip == Grip::kBottomLeft || grip == Grip::kBottom || grip == Grip::kBottomRight;
    Rect r = rect;
    auto snapX = [&](int32_t x) {
        return grid_.snap ? SnapDown(x, grid_.bounds.left, grid_.step) : x;
    };
    auto snapY = [&](int32_t y) {
        return grid_.snap ? SnapDown(y, grid_.bounds.top, grid_.step) : y;
    };
    if (left)
        r.left = std::min(snapX(rect.left + dx), r.right - 1);
    if (right)
        r.right = std::max(snapX(rect.right + dx), r.left + 1);
    if (top)
        r.top = std::min(snapY(rect.top + dy), r.bottom - 1);
    if (bottom)
        r.bottom = std::max(snapY(rect.bottom + dy), r.top + 1);
    return r;
}

// Remembers the start rectangles by section name. Locked objects are left out, so with only those
// selected the drag runs but moves nothing.
void CPageEditor::BeginMove() {
    if (drag_.active)
        EndDrag();
    merging_ = false;
    drag_ = DragState();
    drag_.active = true;
    for (const EditorObject& object : objects_)
        if (object.selected && !object.locked)
            drag_.start.emplace_back(object.section, object.position);
}

// A bad index or a locked object still starts a drag, with nothing in it; DragTo and EndDrag then
// work as usual and leave no undo step.
void CPageEditor::BeginResize(int index, Grip grip) {
    if (drag_.active)
        EndDrag();
    merging_ = false;
    drag_ = DragState();
    drag_.active = true;
    drag_.resize = true;
    drag_.grip = grip;
    if (index >= 0 && static_cast<size_t>(index) < objects_.size() &&
        !objects_[static_cast<size_t>(index)].locked)
        drag_.start.emplace_back(objects_[static_cast<size_t>(index)].section,
                                 objects_[static_cast<size_t>(index)].position);
}

// The distances count from the start of the drag, not from the last frame. Each frame is worked
// out from the remembered start, so snapping does not add up from one frame to the next.
void CPageEditor::DragTo(int32_t dx, int32_t dy) {
    if (!drag_.active)
        return;
    // Each frame changes the lines in place and the objects' rectangles, without a new plan:
    // the drag becomes one undo step at its end.
    // No distance is no change, with snapping on too: the page goes back to its lines as they
    // were, so a click that does not drag writes nothing.
    const bool still = dx == 0 && dy == 0;
    if (still)
        document_.Revert(document_.TakeEdits());
    for (const auto& [section, start] : drag_.start) {
        if (!still)
            WriteRect(section, KeptReadable(drag_.resize ? ResizedRect(start, drag_.grip, dx, dy)
                                                         : Snapped(Shifted(start, dx, dy))));
        // Needed when nothing was written too: after the revert the object has to go back to its
        // start rectangle.
        RefreshRect(section);
    }
    drag_.moved = !still;
    ++revision_;
}

bool CPageEditor::EndDrag() {
    if (!drag_.active)
        return false;
    // The state is taken out and reset before anything is committed, so the editor no longer
    // counts as dragging from here on.
    const DragState drag = std::move(drag_);
    drag_ = DragState();
    std::vector<KeyFileEdit> frames = document_.TakeEdits();
    // A drag that went back to its starting point has reverted its frames already, so there is
    // nothing to commit.
    if (!drag.moved || frames.empty())
        return false;
    // The frames' edits go, the end state comes back as one edit per object.
    std::vector<std::pair<std::wstring, std::wstring>> ends;
    std::vector<std::wstring> moved;
    for (const auto& entry : drag.start) {
        // Must be read before the revert below, which puts the start text back. Get and Set carry
        // the text as stored, with no detour through ValueOf and WriteValue.
        ends.emplace_back(entry.first, document_.Get(entry.first, kPositionKey));
        moved.push_back(entry.first);
    }
    document_.Revert(frames);
    for (const auto& [section, value] : ends)
        document_.Set(section, kPositionKey, value);
    return Commit(drag.resize ? ChangeName::Resize : ChangeName::Move, std::move(moved));
}

// Leaves no undo step: the frames' edits are taken from the document and reverted at once. The
// names are collected first, because resetting drag_ loses them.
void CPageEditor::CancelDrag() {
    if (!drag_.active)
        return;
    std::vector<std::wstring> moved;
    for (const auto& entry : drag_.start)
        moved.push_back(entry.first);
    drag_ = DragState();
    document_.Revert(document_.TakeEdits());
    for (const std::wstring& section : moved)
        RefreshRect(section);
    ++revision_;
}

bool CPageEditor::DeleteSelection() {
    if (drag_.active)
        EndDrag();
    for (const std::wstring& section : std::vector<std::wstring>(selection_))
        document_.RemoveSection(section);
    // No moved names are given, so the commit plans anew, and that plan drops the deleted sections
    // from selection_.
    return Commit(ChangeName::Delete);
}

// Items come in plan order, not in the order they were selected. Values are read through ValueOf,
// so that a paste can write them with WriteValue to another page.
ObjectClipboard CPageEditor::CopySelection() const {
    ObjectClipboard clipboard;
    for (const EditorObject& object : objects_) {
        if (!object.selected)
            continue;
        ObjectClipboard::Item item{object.kind, {}};
        for (const std::wstring& key : document_.Keys(object.section))
            if (document_.HasKey(object.section, key))
                SetKey(item.keys, key, ValueOf(object.section, key));
        clipboard.items.push_back(std::move(item));
    }
    return clipboard;
}

// Looks for the lowest number with no section at all. A section that exists without its presence
// value is not free but counts as a miss, and misses are not reset by a filled section. With
// missLimit 2, number 0 filled, 1 lacking the value and 2 absent, the result is 2; with missLimit
// 1 it is -1.
int CPageEditor::FreeReachableNumber(ObjectKind kind) const {
    const ObjectKindRow& numbered = KindRow(kind);
    int misses = 0;
    for (int number = 0; number <= kLastSectionNumber; ++number) {
        const std::wstring section = SectionName(numbered, number);
        if (!document_.Get(section, numbered.presenceKey).empty())
            continue;
        // A free number is reached when the misses ahead of it leave the scan going.
        if (!document_.HasSection(section))
            return misses < numbered.missLimit ? number : -1;
        if (++misses >= numbered.missLimit)
            return -1;
    }
    return -1;
}

// An empty result means that no object can be added: the kind's single section is already there,
// the kind has neither section nor prefix, or no number is within reach.
std::wstring CPageEditor::NewSection(ObjectKind kind) const {
    const ObjectKindRow& row = KindRow(kind);
    if (row.section)
        return document_.HasSection(row.section) ? std::wstring() : row.section;
    if (!row.prefix)
        return std::wstring();
    const int number = FreeReachableNumber(kind);
    return number < 0 ? std::wstring() : SectionName(row, number);
}

// Expects no uncommitted edits, since it takes all of them as its own and may revert them. On
// success they are appended to kept, so several sections can become one undo step; the caller must
// pass them to CommitEdits.
bool CPageEditor::AddSectionChecked(ObjectKind kind, const KeyValues& keys, std::wstring& section,
                                    std::vector<KeyFileEdit>& kept) {
    section = NewSection(kind);
    if (section.empty())
        return false;
    bool written = true;
    for (const auto& [key, value] : keys)
        if (!value.empty())
            written = WriteValue(section, key, value) && written;
    std::vector<KeyFileEdit> edits = document_.TakeEdits();
    Replan();
    // Only what the menu makes is kept: a section it would not reach or could not give an id
    // to is taken out again.
    if (!written || IndexOf(section) < 0) {
        document_.Revert(edits);
        Replan();
        return false;
    }
    kept.insert(kept.end(), edits.begin(), edits.end());
    return true;
}

// One item lying on an object of its own kind is enough. Items without a position never match, so
// they do not push the offset on.
bool CPageEditor::ClipboardLiesAt(const ObjectClipboard& clipboard, int32_t offset) const {
    for (const ObjectClipboard::Item& item : clipboard.items)
        for (const auto& [key, value] : item.keys)
            if (EqualsNoCase(key, kPositionKey)) {
                std::wstring record;
                // The bare value is wrapped as a record entry because GetRect reads from a record;
                // the rectangle passed to it is its fallback.
                AppendEntry(record, kPositionKey, value);
                const Rect rect = KeptReadable(
                    Shifted(GetRect(record, kPositionKey, Rect{0, 0, 100, 20}), offset, offset));
                for (const EditorObject& object : objects_)
                    if (object.kind == item.kind && object.written == rect)
                        return true;
            }
    return false;
}

bool CPageEditor::Paste(const ObjectClipboard& clipboard) {
    return PasteAs(ChangeName::Paste, clipboard);
}

bool CPageEditor::PasteAs(ChangeName name, const ObjectClipboard& clipboard) {
    if (drag_.active)
        EndDrag();
    // The copies land where the originals were (on another page too), a grid step further for
    // every copy already lying there.
    int32_t offset = 0;
    // With the original and one copy lying 10 further, offsets 0 and 10 are taken and the paste
    // goes to 20. All items share the offset, so their arrangement is kept.
    while (offset < kPasteSearchLimit && ClipboardLiesAt(clipboard, offset))
        offset += std::max(1, grid_.step);
    std::vector<KeyFileEdit> kept;
    std::vector<std::wstring> added;
    for (const ObjectClipboard::Item& item : clipboard.items) {
        KeyValues keys = item.keys;
        for (auto& [key, value] : keys)
            if (EqualsNoCase(key, kPositionKey)) {
                std::wstring record;
                AppendEntry(record, kPositionKey, value);
                const Rect rect = GetRect(record, kPositionKey, Rect{0, 0, 100, 20});
                value = RectText(value, KeptReadable(Shifted(rect, offset, offset)));
            }
        std::wstring section;
        if (AddSectionChecked(item.kind, keys, section, kept))
            added.push_back(section);
    }
    // Items that cannot be added, such as a second object of a kind with a single section, are
    // left out; the paste fails only when none is left.
    if (added.empty())
        return false;
    // Set before the commit, whose new plan reads selection_ and flags the pasted objects.
    selection_ = added;
    return CommitEdits(name, std::move(kept));
}

bool CPageEditor::DuplicateSelection() {
    return PasteAs(ChangeName::Duplicate, CopySelection());
}

// Gives the new object's index, or -1 for an empty rectangle, a kind without starting keys, or a
// section the plan does not take up.
int CPageEditor::AddObject(ObjectKind kind, const Rect& rect, const KeyValues& overrides) {
    if (drag_.active)
        EndDrag();
    if (rect.IsEmpty())
        return -1;
    KeyValues keys = KindRow(kind).newKeys;
    if (keys.empty())
        return -1;
    SetKey(keys, kPositionKey, RectText(L"", KeptReadable(Snapped(rect))));
    // Overrides come last and win over the starting keys, over the position just set as well.
    for (const auto& [key, value] : overrides)
        SetKey(keys, key, value);
    std::wstring section;
    std::vector<KeyFileEdit> kept;
    if (!AddSectionChecked(kind, keys, section, kept))
        return -1;
    selection_ = {section};
    CommitEdits(ChangeName::Add, std::move(kept));
    return IndexOf(section);
}

// An empty result means no conflict, but also a bad index or a key that is not read from the
// record, where the question does not arise.
std::wstring CPageEditor::KeyInsideProperty(int index, const std::wstring& key,
                                            const std::wstring& value) const {
    if (index < 0 || static_cast<size_t>(index) >= objects_.size())
        return std::wstring();
    const ObjectKindRow& kind = KindRow(objects_[static_cast<size_t>(index)].kind);
    const ObjectKey* read = kind.Key(key);
    if (!read || read->reading != KeyReading::Record)
        return std::wstring();
    std::wstring keyList = kind.keyList;
    // A button's link is appended to its record and searched with it.
    if (std::any_of(kind.keys.begin(), kind.keys.end(),
                    [](const ObjectKey& k) { return k.reading == KeyReading::Alone; }))
        keyList += CLink::KeyList();
    return KeyInsideValue(value, keyList);
}

bool CPageEditor::SetProperty(int index, const std::wstring& key, const std::wstring& value) {
    if (drag_.active)
        EndDrag();
    if (index < 0 || static_cast<size_t>(index) >= objects_.size())
        return false;
    const EditorObject& object = objects_[static_cast<size_t>(index)];
    const wchar_t* presence = KindRow(object.kind).presenceKey;
    // Without its presence value the section would no longer count as an object, so blanking that
    // key is refused; DeleteSelection is the way to remove one.
    if (presence && EqualsNoCase(key, presence) && Trim(value).empty())
        return false;
    if (!KeyInsideProperty(index, key, value).empty())
        return false;
    // An empty value removes the key instead of writing it empty. If the key was not there, no
    // edit is recorded and Commit returns false.
    if (value.empty())
        document_.RemoveKey(object.section, key);
    else if (!WriteValue(object.section, key, value))
        return false;
    return Commit(ChangeName::Property);
}

bool CPageEditor::SetPageKey(const std::wstring& section, const std::wstring& key,
                             const std::wstring& value) {
    if (drag_.active)
        EndDrag();
    if (value.empty())
        document_.RemoveKey(section, key);
    else if (!WriteValue(section, key, value))
        return false;
    return Commit(ChangeName::PageProperties);
}

// Groups nest. Each level remembers how many edits the group held when it began, which is where
// CancelGroup cuts. A running drag is ended first, so it falls before that mark.
void CPageEditor::BeginGroup() {
    if (drag_.active)
        EndDrag();
    merging_ = false;
    groups_.push_back({group_.edits.size(), std::nullopt});
}

void CPageEditor::BeginGroup(ChangeName name) {
    BeginGroup();
    groups_.back().name = name;
}

void CPageEditor::EndGroup() {
    if (groups_.empty())
        return;
    if (drag_.active)
        EndDrag();
    const GroupLevel level = groups_.back();
    groups_.pop_back();
    // A named group's changes count as one of its name.
    if (level.name) {
        // Changes are noted with the edit count at which they began, in rising order, so all from
        // the first one at or past this level's start belong to it and are replaced by one under
        // its name.
        const auto own =
            std::find_if(groupChanges_.begin(), groupChanges_.end(),
                         [&](const auto& change) { return change.first >= level.start; });
        if (own != groupChanges_.end()) {
            groupChanges_.erase(own, groupChanges_.end());
            groupChanges_.emplace_back(level.start, *level.name);
        }
    }
    // An inner level ends here; its edits stay in group_ until the outermost group makes one undo
    // step of them.
    if (!groups_.empty())
        return;
    UndoStep group = std::move(group_);
    group_ = UndoStep();
    std::vector<std::pair<size_t, ChangeName>> changes;
    changes.swap(groupChanges_);
    if (group.edits.empty())
        return;
    // The step keeps a name that all its changes share: two moves stay a move, a move and a resize
    // become a plain edit.
    group.name = changes.empty() ? ChangeName::Edit : changes.front().second;
    for (const auto& change : changes)
        if (change.second != group.name)
            group.name = ChangeName::Edit;
    PushUndo(std::move(group));
}

void CPageEditor::CancelGroup() {
    if (groups_.empty())
        return;
    if (drag_.active)
        CancelDrag();
    // Edits not yet committed (none between the editor's own calls) go first, being the latest.
    document_.Revert(document_.TakeEdits());
    // Only the innermost level is undone: if it began at 3 and added two edits, those two are
    // reverted and the outer group's three stay.
    const size_t start = groups_.back().start;
    groups_.pop_back();
    const std::vector<KeyFileEdit> cancelled(
        group_.edits.begin() + static_cast<std::ptrdiff_t>(start), group_.edits.end());
    group_.edits.resize(start);
    groupChanges_.erase(std::find_if(groupChanges_.begin(), groupChanges_.end(),
                                     [&](const auto& change) { return change.first >= start; }),
                        groupChanges_.end());
    merging_ = false;
    if (!cancelled.empty()) {
        document_.Revert(cancelled);
        Replan();
        ++revision_;
    }
    if (groups_.empty()) {
        group_ = UndoStep();
        groupChanges_.clear();
    }
}

bool CPageEditor::Commit(ChangeName name, std::vector<std::wstring> moved) {
    return CommitEdits(name, document_.TakeEdits(), std::move(moved));
}

// Merging needs an unbroken run: selecting, dragging, undoing or any other change clears merging_,
// and nudged_ must still name the same selection.
bool CPageEditor::NudgeJoinsLast() const {
    // A save just after the last nudge keeps it apart: the saved state stays one to go back to.
    return merging_ && !undo_.empty() && undo_.back().name == ChangeName::Nudge &&
           nudged_ == selection_ && savedDepth_ != static_cast<long long>(undo_.size());
}

bool CPageEditor::CommitEdits(ChangeName name, std::vector<KeyFileEdit> edits,
                              std::vector<std::wstring> moved) {
    // This is where callers get their false for "nothing changed": no undo step, no new revision.
    if (edits.empty())
        return false;
    UndoStep step;
    step.name = name;
    step.movesOnly = !moved.empty();
    step.moved = std::move(moved);
    step.edits = std::move(edits);
    Refresh(step);
    ++revision_;
    if (!groups_.empty()) {
        // Noted before the edits are appended, so the number is the index of this change's first
        // edit, as EndGroup and CancelGroup expect.
        groupChanges_.emplace_back(group_.edits.size(), name);
        group_.edits.insert(group_.edits.end(), step.edits.begin(), step.edits.end());
        group_.moved.insert(group_.moved.end(), step.moved.begin(), step.moved.end());
        group_.movesOnly = group_.movesOnly && step.movesOnly;
        merging_ = false;
        return true;
    }
    if (name == ChangeName::Nudge && NudgeJoinsLast()) {
        // Joining needs no clearing of redo_: pushing the first nudge emptied it, and an undo
        // since then would have reset merging_.
        UndoStep& last = undo_.back();
        last.edits.insert(last.edits.end(), step.edits.begin(), step.edits.end());
        for (const std::wstring& section : step.moved)
            if (std::find(last.moved.begin(), last.moved.end(), section) == last.moved.end())
                last.moved.push_back(section);
        last.movesOnly = last.movesOnly && step.movesOnly;
    } else {
        PushUndo(std::move(step));
    }
    merging_ = name == ChangeName::Nudge;
    nudged_ = selection_;
    return true;
}

void CPageEditor::Refresh(const UndoStep& step) {
    if (!step.movesOnly) {
        Replan();
        return;
    }
    for (const std::wstring& section : step.moved)
        RefreshRect(section);
}

void CPageEditor::RefreshRect(const std::wstring& section) {
    // The objects are the plan's, in its order, without a tooltip object that has no section
    // (always the last one).
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].section != section)
            continue;
        EditorObject& object = objects_[i];
        // Because objects_ and plan_.objects share their order, one index serves both; a change to
        // how Replan skips objects must keep that.
        PlannedObject& planned = plan_.objects[i];
        // As the page plan reads and places it.
        ReplaceRecordValue(planned.record, kPositionKey, ValueOf(section, kPositionKey));
        const ObjectKindRow& kind = KindRow(planned.kind);
        planned.written = GetRect(planned.record, kPositionKey, kind.defaultRect);
        planned.position = kind.keptInPage ? grid_.Place(planned.written) : planned.written;
        object.written = planned.written;
        object.position = planned.position;
        return;
    }
}

void CPageEditor::PushUndo(UndoStep step) {
    // A saved state among the steps that were taken back can no longer be reached.
    if (savedDepth_ > static_cast<long long>(undo_.size()))
        savedDepth_ = -1;
    undo_.push_back(std::move(step));
    redo_.clear();
}

bool CPageEditor::CanUndo() const {
    return !undo_.empty();
}

bool CPageEditor::CanRedo() const {
    return !redo_.empty();
}

ChangeName CPageEditor::UndoName() const {
    return undo_.empty() ? ChangeName::Edit : undo_.back().name;
}

ChangeName CPageEditor::RedoName() const {
    return redo_.empty() ? ChangeName::Edit : redo_.back().name;
}

bool CPageEditor::Undo() {
    return Replay(undo_, redo_, &CKeyFileDocument::Revert);
}

bool CPageEditor::Redo() {
    return Replay(redo_, undo_, &CKeyFileDocument::Reapply);
}

// Undo and Redo are the same walk with the stacks swapped. A running drag is committed first: Undo
// then takes back that very drag, while Redo finds nothing, as the commit emptied redo_.
bool CPageEditor::Replay(std::vector<UndoStep>& from, std::vector<UndoStep>& to,
                         void (CKeyFileDocument::*apply)(const std::vector<KeyFileEdit>&)) {
    if (drag_.active)
        EndDrag();
    merging_ = false;
    if (from.empty())
        return false;
    UndoStep step = std::move(from.back());
    from.pop_back();
    (document_.*apply)(step.edits);
    Refresh(step);
    to.push_back(std::move(step));
    ++revision_;
    return true;
}

// Compares depths, not text, so undoing back to the saved step shows the page unmodified again.
// Frames of a running drag do not count until it ends.
bool CPageEditor::IsModified() const {
    // Edits in an open group count too: a dialog that changes the page live shows it changed.
    return savedDepth_ != static_cast<long long>(undo_.size()) || !group_.edits.empty();
}

FileReplaceResult CPageEditor::Save(const std::wstring& path) {
    if (drag_.active)
        EndDrag();
    merging_ = false;
    const FileReplaceResult error = document_.Save(path);
    // After a failed save the old depth stays, and with it the modified state.
    if (error == FileReplaceResult::kReplaced)
        savedDepth_ = static_cast<long long>(undo_.size());
    return error;
}

bool CPageEditor::TakeFileChange(const CKeyFileDocument& file, ChangeName name) {
    // Cancelled rather than ended, or the drag would become an unsaved change and the file's state
    // would be refused.
    if (drag_.active)
        CancelDrag();
    if (IsModified() || !groups_.empty())
        return false;
    const std::vector<KeyFileLine>& mine = document_.Lines();
    const std::vector<KeyFileLine>& theirs = file.Lines();
    // Only the lines between what both begin and end with change: a small step.
    size_t head = 0;
    while (head < mine.size() && head < theirs.size() && mine[head] == theirs[head])
        ++head;
    size_t tail = 0;
    // The tail stops where the head ended, so no line is counted in both: for A A against A A A
    // the head is 2, the tail 0, and one line is inserted.
    while (tail < mine.size() - head && tail < theirs.size() - head &&
           mine[mine.size() - 1 - tail] == theirs[theirs.size() - 1 - tail])
        ++tail;
    if (head == mine.size() && head == theirs.size())
        return false;
    document_.ReplaceLines(
        head, mine.size() - head - tail,
        std::vector<KeyFileLine>(theirs.begin() + static_cast<std::ptrdiff_t>(head),
                                 theirs.end() - static_cast<std::ptrdiff_t>(tail)));
    if (!Commit(name))
        return false;
    merging_ = false;
    // The page now equals the file, so this depth counts as saved. The step can still be undone,
    // and the page then shows as modified.
    savedDepth_ = static_cast<long long>(undo_.size());
    return true;
}
