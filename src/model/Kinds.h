#pragma once
// The kinds, styles and functions that project files name, as types. Names are turned into them
// where a file is read and back where one is written; the program itself compares types. Each
// enumeration lists its values in the order of its name list.
#include "base/CEnumValue.h"

#include <cstddef>
#include <string>

// The objects of a page: what its sections make, in the page plan's loading order, and the list
// box that a button carries.
enum class ObjectKind { Image, GroupBox, Static, Button, TextViewer, Tooltip, ListBox };
// The kinds the page plan makes: all but the list box.
inline constexpr size_t kPlannedKindCount = 6;

// "TYPE" of a button; Unknown for a name outside the list (drawn like TRANSPARENT).
enum class ButtonStyle {
    Windows,
    PlainColor,
    ColorGradient,
    HalfTransparent,
    Transparent,
    HyperText,
    Bitmap,
    Image,
    Unknown
};

// "FRAMETYPE" of a button; Unknown for a name outside the list (no frame is drawn).
enum class FrameType { Null, Frame3D, FrameColor, FrameFocus, Unknown };

// "BARSTYLE" of a group box; a name outside the list is drawn Solid.
enum class BarStyle { Solid, Win8, Gradient };

// "FUNC" of a link; a name outside the list is Undef (the link is not linked).
enum class FunctionKind {
    Undef,
    OpenDoc,
    StartExe,
    ImageViewer,
    SubMenu,
    Email,
    Find,
    Explore,
    Exit,
    Unpack,
    PlaySound,
    MessageBox,
    PopupMenu,
    ListBox
};

// The kind's name as the object base stores it ("IMAGE"), from the kinds table (ObjectKinds.h).
const wchar_t* ObjectKindName(ObjectKind kind);

// An enumeration setting read from a file: the typed value the program uses, and the name as it
// was written, kept for whoever reports it or writes it back.
template <typename E> class CNamedEnum {
public:
    // unknown is the value of a name outside the list.
    CNamedEnum(const wchar_t* spec, E unknown) : names_(spec), unknown_(unknown) { Update(); }

    void SetByName(const std::wstring& name) {
        names_.SetByName(name);
        Update();
    }
    void Set(E value) {
        names_.SetByIndex(static_cast<int>(value));
        Update();
    }
    E Value() const { return value_; }
    bool Is(E value) const { return value_ == value; }
    const std::wstring& StoredName() const { return names_.StoredName(); }
    std::wstring CurrentName() const { return names_.CurrentName(); }
    int Index() const { return names_.Index(); }

private:
    void Update() {
        const int index = names_.Index();
        value_ = names_.NameAt(index) == names_.StoredName() ? static_cast<E>(index) : unknown_;
    }

    CEnumValue names_;
    E unknown_;
    E value_ = unknown_;
};
