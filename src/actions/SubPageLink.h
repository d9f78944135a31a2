#pragma once
// The page a SUBMENU link switches to, as the menu window opens it.
#include <string>

class CMenuDoc;
class CMenuPage;
class CMessageManager;

// The sub page that docFile names below the resource folder, read on first use. A page file that
// cannot be opened is reported with the file message 7 (when messages is given) and gives none,
// so the window stays on the page it shows. None as well for a name that is no page file, a full
// sub-menu table or a page that is not valid.
CMenuPage* LoadLinkedSubPage(CMenuDoc& document, const std::wstring& resourceFolder,
                             const std::wstring& docFile, const CMessageManager* messages);
