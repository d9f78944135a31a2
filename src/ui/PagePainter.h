#pragma once
// How a menu page looks: the one drawing routine of the menu window and of the page previews.
#include "ui/CObjManager.h"
#include "ui/CPicture.h"

#include <windows.h>

// Fills the client area with the background brush, stretches the background picture (when
// there is one) over it, writes how to leave an empty frameless page, and draws the objects.
void PaintPage(HDC dc, const RECT& client, HBRUSH background, CPicture* picture, bool frameless,
               CObjManager* manager);
