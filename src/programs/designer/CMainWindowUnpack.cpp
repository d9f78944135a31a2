// A packed project opened: unpacked into a new folder (beside it, or where the user says when no
// folder can be made there) and opened from that folder.
#include "programs/designer/CMainWindow.h"

#include "programs/designer/CUnpackDialog.h"
#include "programs/designer/ProjectUnpack.h"
#include "programs/designer/ResourceText.h"
#include "programs/designer/UnpackText.h"
#include "programs/designer/resource.h"
#include "win/KnownFolders.h"

bool CMainWindow::OpenPacked(const OpenedProject& project) {
    std::wstring folder = UnpackFolderFor(project.projectPath);
    unsigned long whyNot = 0;
    const bool beside = !folder.empty() && CanMakeFolder(folder, whyNot);
    if (beside && ShowMessage(hwnd_, Format(IDS_PACKED_PROJECT, project.projectPath, folder),
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (!beside)
        folder = UnpackFolderIn(DocumentsFolder(), project.projectPath);
    for (;;) {
        // A CD or a protected stick: the user says where, until an unpacking succeeds.
        if (!beside) {
            CUnpackDialog dialog(
                Format(IDS_UNPACK_ASK, project.projectPath, SystemErrorText(whyNot)), folder,
                project.projectPath);
            if (dialog.DoModal(hwnd_) != IDOK)
                return false;
            folder = dialog.Folder();
        }
        const ArchiveUnpackResult result = UnpackProject(*project.archive, folder);
        if (result.Unpacked()) {
            const std::wstring leftOut = LeftOutText(result, folder);
            if (!leftOut.empty())
                ShowMessage(hwnd_, leftOut, MB_OK | MB_ICONWARNING);
            return Open(folder);
        }
        ShowMessage(hwnd_, UnpackFailureText(result, folder), MB_OK | MB_ICONERROR);
        if (beside)
            return false;
    }
}
