#include "designer/CMainWindow.h"

void CMainWindow::EditLink() {}
