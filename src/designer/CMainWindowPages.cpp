#include "designer/CMainWindow.h"

#include "designer/resource.h"

void CMainWindow::OnPageCommand(int) {}

std::vector<std::wstring> CMainWindow::PageNames() const {
    return {};
}

bool CMainWindow::SaveAll() {
    return Save();
}
