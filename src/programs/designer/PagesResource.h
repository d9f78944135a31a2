#pragma once
// Resource ids of the pages list and its commands: strings 300-349, controls and dialogs 1100-1199.

// Strings.
#define IDS_PAGE_MAIN 300
#define IDS_PAGE_MISSING 301
#define IDS_PAGE_ADD_TITLE 302
#define IDS_PAGE_RENAME_TITLE 303
#define IDS_PAGE_REMOVE_ASK 304
#define IDS_PAGE_REMOVE_LINKS 305
#define IDS_PAGE_SAVE_FIRST 306
#define IDS_PAGE_FAILED 307
#define IDS_PAGE_NOT_MAIN 308
#define IDS_PAGE_CANNOT_OPEN 309
#define IDS_PAGE_ERR_EMPTY 310
#define IDS_PAGE_ERR_CHARACTER 311
#define IDS_PAGE_ERR_END 312
#define IDS_PAGE_ERR_RESERVED 313
#define IDS_PAGE_ERR_LONG 314
#define IDS_PAGE_ERR_EXISTS 315
#define IDS_PAGE_ERR_UNKNOWN 316
#define IDS_PAGE_ERR_MAIN 317
#define IDS_PAGE_ERR_ENCODE 318
#define IDS_PAGE_ERR_FULL 319
#define IDS_PAGE_ERR_READ 320
#define IDS_PAGE_ERR_WRITE 321
#define IDS_PAGE_ERR_RENAME 322
#define IDS_PAGE_ERR_REMOVE 323

// The pages list beside the canvas, and the page name dialog.
#define IDC_PAGES 1100
#define IDD_PAGE_NAME 1101
#define IDC_PAGE_NAME_PROMPT 1102
#define IDC_PAGE_NAME 1103

// The page name dialog's texts.
#define IDS_PAGE_NAME_CAPTION 2100
#define IDS_PAGE_NAME_PROMPT 2101
