#include "designer/CMainWindow.h"

void CMainWindow::BuildMedium() {}
