// A packed project opened: unpacked into a new folder (beside it, or where the user says when no
// folder can be made there or the unpacking there failed) and opened from that folder.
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
    bool ask = folder.empty() || !CanMakeFolder(folder, whyNot);
    std::wstring prompt = Format(IDS_UNPACK_ASK, project.projectPath, SystemErrorText(whyNot));
    if (!ask && ShowMessage(hwnd_, Format(IDS_PACKED_PROJECT, project.projectPath, folder),
                            MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    if (ask)
        folder = UnpackFolderIn(DocumentsFolder(), project.projectPath);
    // Until an unpacking succeeds or the user cancels: after a failure the user says where.
    for (;;) {
        if (ask) {
            CUnpackDialog dialog(prompt, folder, project.projectPath);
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
        if (!ask) {
            ask = true;
            prompt = Format(IDS_UNPACK_ASK_AGAIN, project.projectPath);
            folder = UnpackFolderIn(DocumentsFolder(), project.projectPath);
        }
    }
}
