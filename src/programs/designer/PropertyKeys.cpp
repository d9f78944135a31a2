#include "programs/designer/PropertyKeys.h"

namespace {

using Keys = std::vector<PropertyKey>;

// The object's keys common to every kind (read by the object base).
const PropertyKey kText{L"TEXT", L""};
const PropertyKey kObject{L"OBJECT", L""};
const PropertyKey kOption{L"OPTION", L""};
const PropertyKey kPosLock{L"POSLOCK", L"0"};
const PropertyKey kFont{L"FONT", L""};

} // namespace

// The defaults are those the kinds' readers take for a missing key.
std::vector<PropertyKey> PropertyKeysOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Image:
        return Keys{{L"POSITION", L"(0,0,100,20)"},
                    {L"IMAGEFILE", L""},
                    {L"BFRAME", L"0"},
                    {L"FRCOLOR", L"(0,0,128)"},
                    kText,
                    kObject,
                    kOption,
                    kPosLock};
    case ObjectKind::GroupBox:
        return Keys{kText,
                    kObject,
                    kOption,
                    kPosLock,
                    {L"POSITION", L"(0,0,100,100)"},
                    {L"BARHEIGHT", L"20"},
                    {L"BARSTYLE", L"SOLID"},
                    {L"TEXTCOLOR", L"(0,0,0)"},
                    {L"FRCOLOR", L"(0,0,128)"},
                    {L"BARCOLOR", L"(0,0,128)"},
                    {L"BKCOLOR", L"(255,255,255)"},
                    {L"BKTRANSPARENT", L"1"},
                    {L"ALIGNCENTER", L"1"},
                    kFont};
    case ObjectKind::Static:
        return Keys{{L"POSITION", L"(0,0,100,20)"},
                    {L"TEXTCOLOR", L"(0,0,0)"},
                    {L"BKTRANSPARENT", L"1"},
                    {L"BKCOLOR", L"(255,255,255)"},
                    {L"BFRAME", L"0"},
                    {L"FRCOLOR", L"(0,0,128)"},
                    {L"TEXT", L"-"},
                    kObject,
                    kOption,
                    kPosLock,
                    kFont};
    case ObjectKind::Button:
        return Keys{kText,
                    kObject,
                    kOption,
                    kPosLock,
                    {L"POSITION", L"(0,0,100,20)"},
                    {L"TYPE", L"WINDOWS"},
                    {L"TEXTCOLOR", L"(0,0,0)"},
                    {L"BKTRANSPARENT", L"1"},
                    {L"BKCOLOR", L"(255,255,255)"},
                    {L"FRAMETYPE", L"FRAME3D"},
                    {L"FRCOLOR", L"(0,0,128)"},
                    {L"IMAGEFILE", L""},
                    kFont,
                    {L"LINK", L""}};
    case ObjectKind::TextViewer:
        return Keys{{L"POSITION", L"(0,0,200,200)"},
                    {L"BHSCROLL", L"1"},
                    {L"BVSCROLL", L"1"},
                    {L"BKCOLOR", L"(255,255,255)"},
                    {L"BFRAME", L"1"},
                    {L"TEXTFILE", L""},
                    kText,
                    kObject,
                    kOption,
                    kPosLock};
    case ObjectKind::Tooltip:
        return Keys{kText,
                    kObject,
                    kOption,
                    kPosLock,
                    {L"TOOLTIPEN", L"0"},
                    {L"POSITION", L"(0,0,100,100)"},
                    {L"TRANSPARENT", L"1"},
                    {L"BKCOLOR", L"(255,255,255)"},
                    {L"TEXTCOLOR", L"(0,0,0)"},
                    kFont};
    case ObjectKind::ListBox:
        break;
    }
    return {};
}
