#include "designer/ItemsDialog.h"

bool EditButtonItems(HWND, CPageEditor&, int) {
    return false;
}
