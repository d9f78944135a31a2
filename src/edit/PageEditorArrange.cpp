// Selecting everything and arranging the selection against its key object.
#include "edit/PageEditor.h"

void CPageEditor::SelectAll() {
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
    return Commit(std::move(moved));
}
