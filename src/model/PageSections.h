#pragma once
// The names of a page file's own sections, for every reader and writer of them alike; the
// sections of the page's objects are in the kinds table (ObjectKinds.h).

namespace PageSections {

inline constexpr wchar_t kHeader[] = L"APPLICATION"; // the project header: PW, LANGUAGE
inline constexpr wchar_t kMenu[] = L"MENU";
inline constexpr wchar_t kWindow[] = L"WINDOW";
inline constexpr wchar_t kDesktop[] = L"DESKTOP";
inline constexpr wchar_t kSplash[] = L"SPLASHSCREEN";
inline constexpr wchar_t kAccess[] = L"ACCESS";
inline constexpr wchar_t kSubmenus[] = L"SUBMENUS";
// The sub page list's keys: this prefix and three digits.
inline constexpr wchar_t kSubmenuKeyPrefix[] = L"SUBMENU-";

} // namespace PageSections
