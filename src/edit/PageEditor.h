#pragma once
// The editing model of one menu page: its objects as the menu makes them (through the page plan),
// the selection, moving and resizing with the page's grid, adding, deleting, copying and setting
// keys, each change one named undo step. Every change goes straight into the page's key file
// document, so the page plan, the painter and a save always see the page as edited.
#include "base/Geometry.h"
#include "edit/Arrangement.h"
#include "edit/ChangeName.h"
#include "model/CGrid.h"
#include "model/KeyFileDocument.h"
#include "model/Kinds.h"
#include "model/PagePlan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The eight grips of a selection frame.
enum class Grip { kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft };

// One object of the page, in the menu's order.
struct EditorObject {
    ObjectKind kind = ObjectKind::Image;
    std::wstring section;
    Rect written;        // the "POSITION" as written (the kind's default when absent)
    Rect position;       // where the menu shows it: the written one kept inside the page
    bool locked = false; // "POSLOCK": the position stays as it is
    bool selected = false;
};

// Copied objects: each one's kind and its section's keys and values as written.
struct ObjectClipboard {
    struct Item {
        ObjectKind kind;
        std::vector<std::pair<std::wstring, std::wstring>> keys;
    };
    std::vector<Item> items;
    bool IsEmpty() const { return items.empty(); }
};

class CPageEditor {
public:
    // pageRect: the area the menu keeps objects in (its client area less the strip at the
    // bottom); baseFolder replaces "%CURRENTDIR%" where the page plan does.
    CPageEditor(CKeyFileDocument document, const Rect& pageRect, std::wstring baseFolder);

    const CKeyFileDocument& Document() const { return document_; }
    // The folder "%CURRENTDIR%" stands for on this page.
    const std::wstring& BaseFolder() const { return baseFolder_; }
    // The plan the menu would make of the page as it now stands (for the painter).
    const PagePlan& Plan() const { return plan_; }
    // The objects in the menu's order. The tooltip object is listed only when the page has its
    // section: without one it shows nothing and has nothing to edit.
    const std::vector<EditorObject>& Objects() const { return objects_; }
    // Index of the object of that section, or -1.
    int IndexOf(const std::wstring& section) const;

    // The area the objects are kept in; a page that changes its size gets a new one, and its
    // objects are placed again (no undo step: the size change itself is one).
    const Rect& PageRect() const { return pageRect_; }
    void SetPageRect(const Rect& pageRect);

    // The placement grid: snapping off, step 10, bounds = the page.
    const CGrid& Grid() const { return grid_; }
    void SetSnap(bool on) { grid_.snap = on; }
    void SetGridStep(int step);

    // The object the menu's hit test finds at the point (the last in the list whose position
    // holds it), or -1.
    int HitTest(int32_t x, int32_t y) const;

    // Selection; none of these is an undo step (each ends a run of nudges).
    void Select(int index);         // only this one; -1 clears
    void ToggleSelected(int index); // Ctrl+click
    // The objects whose position lies wholly inside the rectangle (a rubber band); add keeps the
    // selection there was.
    void SelectInside(const Rect& area, bool add);
    // Tab: the object after the (first) selected one, the first after the last; returns it.
    int SelectNext();
    void ClearSelection();
    void SelectAll();
    std::vector<int> Selection() const;
    // The selected object the others are arranged against: the first one selected; -1 when
    // nothing is selected.
    int KeyObject() const;

    // One-step changes; each returns false, and records nothing, when nothing changed.
    // Moves the selected objects that are not locked by (dx, dy); with snapping on, each one's
    // corner goes to the grid.
    bool MoveSelection(int32_t dx, int32_t dy);
    // The same from the arrow keys: nudges of one selection in a row are one undo step, until
    // anything else happens to the page or the selection (StopMerging, for the caller's own
    // commands).
    bool NudgeSelection(int32_t dx, int32_t dy);
    void StopMerging() { merging_ = false; }
    // Gives an object a new written rectangle (unless it is locked); snapped when snapping is on.
    bool SetObjectRect(int index, const Rect& rect);
    // The rectangle a grip drag by (dx, dy) makes of rect: the grip's edges follow, the others
    // stay; at least one pixel wide and high; snapped when snapping is on.
    Rect ResizedRect(const Rect& rect, Grip grip, int32_t dx, int32_t dy) const;

    // A drag of the mouse: the rectangles at its start are kept, every DragTo puts the objects
    // at start + (dx, dy) (the selection for a move, one object for a grip) and the whole drag
    // is one undo step at EndDrag. CancelDrag puts everything back.
    void BeginMove();
    void BeginResize(int index, Grip grip);
    void DragTo(int32_t dx, int32_t dy);
    bool EndDrag();
    void CancelDrag();
    bool IsDragging() const { return drag_.active; }

    // Arranges the selected objects against the key object (see ArrangedRects), one undo step;
    // locked objects stay where they are. False when there are too few or nothing moved.
    bool CanArrange(Arrangement arrangement) const;
    bool Arrange(Arrangement arrangement);
    // The menu draws the objects of a kind in their sections' order: bringing to the front
    // gives the selected ones the last sections of their kind, sending to the back the first,
    // each one's keys going with it. One undo step; false when the order stays.
    bool BringToFront() { return Restack(true); }
    bool SendToBack() { return Restack(false); }

    // Removes the selected objects with their sections.
    bool DeleteSelection();
    ObjectClipboard CopySelection() const;
    // Adds the copies at the first free section numbers that the menu's scan still reaches, at
    // their own place, a grid step further while copies lie there already, and selects them.
    // Objects the menu would not make (no reachable number left, a full id pool, a second tooltip
    // object) are not written; false when none could be added.
    bool Paste(const ObjectClipboard& clipboard);
    bool DuplicateSelection();
    // Whether the page has a section left for a new object of the kind that the menu's scan
    // still reaches (a second tooltip object has none).
    bool CanAdd(ObjectKind kind) const { return !NewSection(kind).empty(); }
    // A new object of a kind at the rectangle with default keys (the overrides replace or add
    // keys), selected; returns its index, or -1 when the menu would not make it.
    int AddObject(ObjectKind kind, const Rect& rect,
                  const std::vector<std::pair<std::wstring, std::wstring>>& overrides = {});
    // A key of an object's section as the menu reads it (hexadecimal pairs decoded on a page
    // whose header asks for them); empty when the key is missing.
    std::wstring Property(int index, const std::wstring& key) const;
    // The key the menu could read from inside the value if it were written to key: the value
    // holds "KEY=" of a key that the object's record (a button's with its link) is searched for.
    // Empty when it holds none, and for keys whose values are records of their own (LINK, popup
    // items, LISTBOX), which their own editors check.
    std::wstring KeyInsideProperty(int index, const std::wstring& key,
                                   const std::wstring& value) const;
    // Sets one key of an object's section (an empty value removes the key). False when the value
    // would make the menu drop the object (its presence key emptied), holds a key of its record
    // (KeyInsideProperty), breaks the file's lines or has a character that a hexadecimal page
    // cannot hold.
    bool SetProperty(int index, const std::wstring& key, const std::wstring& value);
    // Sets or removes a key outside the objects (the page's own sections), one undo step.
    bool SetPageKey(const std::wstring& section, const std::wstring& key,
                    const std::wstring& value);

    // Several changes as one undo step: everything between the outermost Begin and End. The
    // step takes the outermost name given; without one, the name its changes share (Edit when
    // they differ). A group named inside another one counts as one change of that name.
    void BeginGroup();
    void BeginGroup(ChangeName name);
    void EndGroup();
    // Ends the innermost group by taking back what was changed in it (a cancelled dialog): the
    // page is as it was at its Begin, and nothing is recorded, to undo or to redo.
    void CancelGroup();
    bool InGroup() const { return !groups_.empty(); }

    bool CanUndo() const;
    bool CanRedo() const;
    // What Undo and Redo would take back or make again (Edit when there is nothing).
    ChangeName UndoName() const;
    ChangeName RedoName() const;
    bool Undo();
    bool Redo();

    // The page's file was changed by a project command (a page added, renamed, removed) after
    // the page had been saved: its lines become the page's as one undo step of that name, and
    // that state is the saved one. False, and nothing changes, while the page has unsaved
    // changes or a group is open, or when the file holds the page's lines already.
    bool TakeFileChange(const CKeyFileDocument& file, ChangeName name);

    // Changed since the last save (or the opening), an open group's changes too; clean again
    // when undo or redo reaches it.
    bool IsModified() const;
    // Saves the document atomically and marks this state as saved.
    FileReplaceResult Save(const std::wstring& path);
    // Counts changes of the page (edits, undo, redo, drags): repaint when it moved.
    uint64_t Revision() const { return revision_; }

private:
    struct DragState {
        bool active = false;
        bool resize = false;
        Grip grip = Grip::kTopLeft;
        std::vector<std::pair<std::wstring, Rect>> start; // section, written rect at the start
        bool moved = false;
    };

    void Replan();
    std::wstring ValueOf(const std::wstring& section, const std::wstring& key) const;
    bool WriteValue(const std::wstring& section, const std::wstring& key,
                    const std::wstring& value);
    // One undo step: the document's edits, and when they only moved or sized objects, which
    // ones (then their rectangles are read again instead of planning the whole page anew).
    struct UndoStep {
        ChangeName name = ChangeName::Edit;
        std::vector<KeyFileEdit> edits;
        std::vector<std::wstring> moved;
        bool movesOnly = true;
    };
    // Closes a change: its edits become one undo step (or join the open group), then the page
    // is planned again, or only the moved objects' rectangles are read again. False when there
    // were no edits.
    bool Commit(ChangeName name = ChangeName::Property, std::vector<std::wstring> moved = {});
    bool CommitEdits(ChangeName name, std::vector<KeyFileEdit> edits,
                     std::vector<std::wstring> moved = {});
    void PushUndo(UndoStep step);
    // Whether a nudge now joins the last undo step.
    bool NudgeJoinsLast() const;
    bool MoveSelectionAs(ChangeName name, int32_t dx, int32_t dy);
    bool PasteAs(ChangeName name, const ObjectClipboard& clipboard);
    // Undo and redo: takes the last step of from, applies its edits (backwards or forwards) and
    // puts it on to.
    bool Replay(std::vector<UndoStep>& from, std::vector<UndoStep>& to,
                void (CKeyFileDocument::*apply)(const std::vector<KeyFileEdit>&));
    void Refresh(const UndoStep& step);
    // Reads an object's rectangle again after its "POSITION" changed, as the plan reads it.
    void RefreshRect(const std::wstring& section);
    Rect Snapped(const Rect& rect) const;
    bool WriteRect(const std::wstring& section, const Rect& rect);
    // Whether a copy of the clipboard shifted by (offset, offset) would lie on an object of the
    // same kind already at that place.
    bool ClipboardLiesAt(const ObjectClipboard& clipboard, int32_t offset) const;
    bool Restack(bool toFront);
    int FreeReachableNumber(ObjectKind kind) const;
    std::wstring NewSection(ObjectKind kind) const;
    // Writes a new object's section and keeps it only when the menu makes the object.
    bool AddSectionChecked(ObjectKind kind,
                           const std::vector<std::pair<std::wstring, std::wstring>>& keys,
                           std::wstring& section, std::vector<KeyFileEdit>& kept);

    CKeyFileDocument document_;
    Rect pageRect_;
    std::wstring baseFolder_;
    CGrid grid_;
    PagePlan plan_;
    std::vector<EditorObject> objects_;
    std::vector<std::wstring> selection_; // sections, so that a new plan keeps it

    std::vector<UndoStep> undo_;
    std::vector<UndoStep> redo_;
    // The open groups, outermost first: where each one's edits begin in group_, and its name.
    struct GroupLevel {
        size_t start = 0;
        std::optional<ChangeName> name;
    };
    std::vector<GroupLevel> groups_;
    UndoStep group_;
    // The changes in the open group: where each one's edits begin, and its name.
    std::vector<std::pair<size_t, ChangeName>> groupChanges_;
    // The last undo step is a nudge that the next one of the same selection joins.
    bool merging_ = false;
    std::vector<std::wstring> nudged_;
    // The undo depth at the last save; -1 when that state can no longer be reached.
    long long savedDepth_ = 0;
    DragState drag_;
    uint64_t revision_ = 0;
};
