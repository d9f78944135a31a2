#include "programs/menu/CMenuApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    CMenuApp app;
    app.InitInstance();
    return 0;
}
