#pragma once
// What an undo step did, so that the designer can say it ("Undo Move"). The designer words each
// name in its string table, at the name's place in this list: new names go at the end.
#include "edit/Arrangement.h"

enum class ChangeName {
    Edit, // several kinds of change in one step
    Move,
    Resize,
    Nudge, // moved with the arrow keys
    AlignLefts,
    AlignCentres,
    AlignRights,
    AlignTops,
    AlignMiddles,
    AlignBottoms,
    SameWidth,
    SameHeight,
    SameSize,
    DistributeAcross,
    DistributeDown,
    CentreOnPage,
    BringToFront,
    SendToBack,
    Caption,
    Tooltip,
    Property,
    Link,
    Items,
    Add,
    Delete,
    Cut,
    Paste,
    Duplicate,
    PageProperties,
    Access,
    AddPage,
    RenamePage,
    DuplicatePage,
    RemovePage,
    Count // not a name: how many there are
};

// The name of an arrangement's step.
ChangeName ChangeNameOf(Arrangement arrangement);
