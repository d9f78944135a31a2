#pragma once
// Resource ids of editing on the canvas and inserting objects: strings 3400-3449, commands
// 40280-40299.

#define IDS_WORDS_REFUSED 3400

// Insert: a button that opens a popup menu, one that runs its link on a file of a list box.
#define IDM_ADD_POPUP_BUTTON 40280
#define IDM_ADD_LISTBOX_BUTTON 40281
