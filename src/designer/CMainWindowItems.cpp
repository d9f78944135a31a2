#include "designer/CMainWindow.h"

void CMainWindow::EditItems() {}
