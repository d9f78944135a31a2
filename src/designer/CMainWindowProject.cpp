#include "designer/CMainWindow.h"

void CMainWindow::NewProject() {}

void CMainWindow::OpenRecent(int) {}

void CMainWindow::RememberRecent(const std::wstring&) {}

void CMainWindow::TestRun() {}

void CMainWindow::ShowHelp() {}
