#include "actions/SubPageLink.h"

#include "actions/CExecute.h"
#include "model/CMenuDoc.h"
#include "model/CMessageManager.h"
#include "base/Platform.h"
#include "model/ProjectOpen.h"

CMenuPage* LoadLinkedSubPage(CMenuDoc& document, const std::wstring& resourceFolder,
                             const std::wstring& docFile, const CMessageManager* messages) {
    const std::wstring file = SubPageFile(resourceFolder, docFile);
    if (file.empty())
        return nullptr;
    CMenuPage* page = document.LoadSubPage(docFile, file);
    if (!page && !document.CanOpenPageFile(file)) {
        // The system's own words for the two ways a file fails to open.
        const int reason = Files().Exists(file) ? 5 : 2;
        if (messages)
            messages->ShowError2(L"FILE", 7, file, CExecute::ShellErrorDescription(reason));
        return nullptr;
    }
    return page && page->IsValid() ? page : nullptr;
}
