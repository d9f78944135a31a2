#pragma once
// Resource and command ids of Start.exe.

#define IDR_MAINFRAME 128 // the frame's icon and the document template string
#define IDD_START_FORM 101

#define IDC_LABEL 1000
#define IDC_INFO1 1001
#define IDC_INFO2 1002

// The window's texts in both languages: the system's default language chooses, not the resource
// language.
#define IDS_INFO1 200
#define IDS_INFO2 201
#define IDS_CANNOT_START 202
#define IDS_INFO1_DE 210
#define IDS_INFO2_DE 211
#define IDS_CANNOT_START_DE 212
#define IDS_DOC_TITLE 220

#define IDS_APP_TITLE 57344 // "Start"

// Commands: the first paint arms the start timer, timer 1 starts the program, timer 2 closes.
#define ID_ARM_START 310
#define ID_START_PROGRAM 311
#define ID_CLOSE_START 312
#define ID_APP_EXIT 57665
