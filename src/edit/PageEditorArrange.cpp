// Selecting everything and arranging the selection against its key object.
#include "edit/PageEditor.h"

#include "base/Text.h"

#include <algorithm>
#include <utility>

void CPageEditor::SelectAll() {
    merging_ = false;
    for (EditorObject& object : objects_)
        if (!object.selected) {
            object.selected = true;
            selection_.push_back(object.section);
        }
}

int CPageEditor::KeyObject() const {
    return selection_.empty() ? -1 : IndexOf(selection_.front());
}

bool CPageEditor::CanArrange(Arrangement arrangement) const {
    return selection_.size() >= ObjectsNeeded(arrangement);
}

bool CPageEditor::Arrange(Arrangement arrangement) {
    if (drag_.active)
        EndDrag();
    if (!CanArrange(arrangement))
        return false;
    // The key object first, then the others in the order they were selected.
    std::vector<int> indices;
    std::vector<Rect> rects;
    for (const std::wstring& section : selection_) {
        const int index = IndexOf(section);
        if (index < 0)
            continue;
        indices.push_back(index);
        rects.push_back(objects_[static_cast<size_t>(index)].position);
    }
    const std::vector<Rect> arranged = ArrangedRects(arrangement, rects, 0, pageRect_);
    std::vector<std::wstring> moved;
    for (size_t i = 0; i < indices.size(); ++i) {
        const EditorObject& object = objects_[static_cast<size_t>(indices[i])];
        if (object.locked || arranged[i] == rects[i] || arranged[i].IsEmpty())
            continue;
        WriteRect(object.section, arranged[i]);
        moved.push_back(object.section);
    }
    return Commit(ChangeNameOf(arrangement), std::move(moved));
}

bool CPageEditor::Restack(bool toFront) {
    if (drag_.active)
        EndDrag();
    using Keys = std::vector<std::pair<std::wstring, std::wstring>>;
    std::vector<std::wstring> selected;
    std::vector<ObjectKind> kinds;
    for (const EditorObject& object : objects_)
        if (object.selected && std::find(kinds.begin(), kinds.end(), object.kind) == kinds.end())
            kinds.push_back(object.kind);
    for (const ObjectKind kind : kinds) {
        std::vector<size_t> members;
        for (size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i].kind == kind)
                members.push_back(i);
        // The new order of the kind's objects: the selected ones at the end or at the start,
        // each group in its old order.
        std::vector<size_t> order = members;
        std::stable_partition(order.begin(), order.end(),
                              [&](size_t i) { return objects_[i].selected != toFront; });
        std::vector<Keys> contents;
        for (const size_t i : order) {
            Keys keys;
            for (const std::wstring& key : document_.Keys(objects_[i].section))
                if (document_.HasKey(objects_[i].section, key))
                    keys.emplace_back(key, ValueOf(objects_[i].section, key));
            contents.push_back(std::move(keys));
        }
        for (size_t n = 0; n < members.size(); ++n) {
            const std::wstring& section = objects_[members[n]].section;
            if (objects_[order[n]].selected)
                selected.push_back(section);
            if (order[n] == members[n])
                continue;
            for (const std::wstring& key : document_.Keys(section)) {
                const bool kept =
                    std::any_of(contents[n].begin(), contents[n].end(),
                                [&](const auto& entry) { return EqualsNoCase(entry.first, key); });
                if (!kept)
                    document_.RemoveKey(section, key);
            }
            for (const auto& [key, value] : contents[n])
                WriteValue(section, key, value);
        }
    }
    // The selection follows the objects to their new sections.
    selection_ = selected;
    return Commit(toFront ? ChangeName::BringToFront : ChangeName::SendToBack);
}
