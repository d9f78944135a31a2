#include "designer/CMainWindow.h"

void CMainWindow::EditPageProperties() {}

void CMainWindow::EditAccess() {}
