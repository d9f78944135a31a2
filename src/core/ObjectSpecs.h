#pragma once
// What the object manager reads from a page: the numbered object sections with their presence
// keys and scan limits, each kind's key list and the enumeration specs of button styles, frames
// and group-box bars. Kept here, without GDI, so that the menu and the project checker read a
// page the same way.
#include "core/CIDManager.h"
#include "core/Geometry.h"

#include <functional>
#include <string>

class CProfile;

namespace ObjectSpecs {

inline constexpr wchar_t kButtonStyleSpec[] =
    L"WINDOWS,COLOR,COLORGRADIENT,HALFTRANSPARENT,TRANSPARENT,HYPERTEXT,BITMAP,IMAGE,|WINDOWS";
inline constexpr wchar_t kButtonFrameSpec[] = L"NULL,FRAME3D,FRAMECOLOR,FRAMEFOCUS,|FRAME3D";
inline constexpr wchar_t kBarStyleSpec[] = L"SOLID,WIN8,GRADIENT,|SOLID";

// Numbered sections run from 000 up to this number at the most.
inline constexpr int kLastSectionNumber = 999;

// One kind of numbered section ("IMAGE-%03d").
struct NumberedSections {
    const wchar_t* prefix;      // "IMAGE-"
    const wchar_t* presenceKey; // the section counts when this key has a value
    int missLimit;              // the scan ends after this many missing numbers, gaps add up
    CIDManager::Pool pool;
};

inline constexpr NumberedSections kImageSections{L"IMAGE-", L"IMAGEFILE", 11,
                                                 CIDManager::Pool::Objects};
inline constexpr NumberedSections kGroupBoxSections{L"GROUPBOX-", L"OBJECT", 11,
                                                    CIDManager::Pool::Objects};
inline constexpr NumberedSections kTextSections{L"TEXT-", L"TEXTCOLOR", 11,
                                                CIDManager::Pool::Objects};
inline constexpr NumberedSections kButtonSections{L"BUTTON-", L"TYPE", 31,
                                                  CIDManager::Pool::Buttons};
inline constexpr NumberedSections kTextAreaSections{L"TEXTAREA-", L"TEXTFILE", 11,
                                                    CIDManager::Pool::Objects};

// "IMAGE-007" for number 7.
std::wstring SectionName(const NumberedSections& kind, int number);
// Calls found with every section the scan reaches that has its presence key, in number order.
void ScanNumberedSections(const CProfile& profile, const NumberedSections& kind,
                          const std::function<void(const std::wstring& section)>& found);

// The position the manager places for images, static texts, buttons and the tooltip object:
// (0,0,100,20) without "POSITION"; a value that is there reads as every rectangle does (a short
// one is the empty rectangle).
Rect ManagerPosition(const CProfile& profile, const std::wstring& section);

// The key lists each kind reads its section with.
std::wstring ImageKeyList();
std::wstring GroupBoxKeyList();
std::wstring StaticKeyList();
std::wstring ButtonKeyList();
std::wstring TextAreaKeyList();
std::wstring TooltipKeyList();
// A button's section record: its own keys, then its "LINK" value, so the button's keys win.
std::wstring ReadButtonRecord(const CProfile& profile, const std::wstring& section);

} // namespace ObjectSpecs
