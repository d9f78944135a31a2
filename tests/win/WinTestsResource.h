#pragma once
// Resource ids of the Windows test program.
#define IDD_TEST_DIALOG 100
// The test dialog's texts in English and German; IDS_TEST_MISSING is in neither.
#define IDS_TEST_CAPTION 200
#define IDS_TEST_CANCEL 201
#define IDS_TEST_MISSING 202

// The controls dialog.
#define IDD_CONTROLS_DIALOG 101
#define IDC_CONTROLS_EDIT 1001
#define IDC_CONTROLS_NUMBER 1002
#define IDC_CONTROLS_COMBO 1003
#define IDC_CONTROLS_LIST 1004
#define IDC_CONTROLS_TABLE 1005
#define IDC_CONTROLS_CHECK 1006
#define IDC_CONTROLS_RADIO 1007
#define IDC_CONTROLS_MISSING 1099
