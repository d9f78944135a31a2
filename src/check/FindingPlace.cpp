#include "check/FindingPlace.h"

std::wstring PlaceText(const std::wstring& file, const std::wstring& section,
                       const std::wstring& key) {
    std::wstring place = file;
    if (!section.empty())
        place += L" [" + section + L"]";
    if (!key.empty())
        place += L" " + key;
    return place;
}
