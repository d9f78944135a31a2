#pragma once
// Resource ids of the menu program.
#define IDD_MENU 102
#define IDS_NO_PROJECT 104
#define IDS_NO_MAIN_PAGE 120
#define IDS_DAMAGED_ARCHIVE 121
#define IDI_MENU 128
#define IDD_COVER 129
#define IDD_SPLASH 130
#define IDC_HAND_CURSOR 132
