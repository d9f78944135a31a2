/*
 * Gives the key lists for reading object sections, and reads a button's record with its link. The
 * lists repeat, in the same order, the Record keys of the rows in ObjectKinds.cpp, so a key added
 * or moved there has to be changed here too.
 */
#include "model/ObjectSpecs.h"

#include "model/CLink.h"
#include "model/CProfile.h"
#include "model/SectionRecord.h"
#include "base/Text.h"

#include <initializer_list>

namespace ObjectSpecs {

namespace {

std::wstring Keys(std::initializer_list<const wchar_t*> names) {
    std::wstring keys;
    for (const wchar_t* name : names)
        AppendKey(keys, name);
    return keys;
}

} // namespace

std::wstring ImageKeyList() {
    return Keys({L"POSITION", L"IMAGEFILE", L"BFRAME", L"FRCOLOR", L"TEXT", L"OBJECT", L"OPTION",
                 L"POSLOCK"});
}

std::wstring GroupBoxKeyList() {
    return Keys({L"TEXT", L"OBJECT", L"OPTION", L"POSLOCK", L"POSITION", L"BARHEIGHT", L"BARSTYLE",
                 L"TEXTCOLOR", L"FRCOLOR", L"BARCOLOR", L"BKCOLOR", L"BKTRANSPARENT",
                 L"ALIGNCENTER", L"FONT"});
}

std::wstring StaticKeyList() {
    return Keys({L"POSITION", L"TEXTCOLOR", L"BKTRANSPARENT", L"BKCOLOR", L"BFRAME", L"FRCOLOR",
                 L"TEXT", L"OBJECT", L"OPTION", L"POSLOCK", L"FONT"});
}

std::wstring ButtonKeyList() {
    return Keys({L"TEXT", L"OBJECT", L"OPTION", L"POSLOCK", L"POSITION", L"TYPE", L"TEXTCOLOR",
                 L"BKTRANSPARENT", L"BKCOLOR", L"FRAMETYPE", L"FRCOLOR", L"IMAGEFILE", L"FONT"});
}

std::wstring TextAreaKeyList() {
    return Keys({L"POSITION", L"BHSCROLL", L"BVSCROLL", L"BKCOLOR", L"BFRAME", L"TEXTFILE", L"TEXT",
                 L"OBJECT", L"OPTION", L"POSLOCK"});
}

// TEXT stands twice, as in the tooltip's row of the kinds table.
std::wstring TooltipKeyList() {
    return Keys({L"TEXT", L"OBJECT", L"OPTION", L"POSLOCK", L"TOOLTIPEN", L"POSITION",
                 L"TRANSPARENT", L"BKCOLOR", L"TEXTCOLOR", L"TEXT", L"FONT"});
}

// LINK is not in the button's key list, so it is read by itself. It is added after ReadSection has
// made the record, because AppendLinkValue extends the text it is given.
std::wstring ReadButtonRecord(const CProfile& profile, const std::wstring& section) {
    std::wstring record = profile.ReadSection(section, ButtonKeyList());
    CLink::AppendLinkValue(record, profile.ReadLink(section));
    return record;
}

} // namespace ObjectSpecs
