#pragma once
// Resource ids of new project, recent projects, test run and help: strings 500-549, controls and
// dialogs 1500-1599, the dialogs' texts 2500-2599.

// Strings.
#define IDS_NEW_TITLE_DEFAULT 500
#define IDS_NEW_NO_FOLDER 501
#define IDS_NEW_FOLDER_NOT_EMPTY 502
#define IDS_NEW_FAILED 503
#define IDS_NEW_BROWSE_TITLE 504
#define IDS_NEW_NO_TITLE 505
// Why a project was not made from its template.
#define IDS_NEW_UNKNOWN_TEMPLATE 506
#define IDS_NEW_HOLDS_PROJECT 507
#define IDS_NEW_HOLDS_NAME 508
#define IDS_NEW_CANNOT_WRITE 509
#define IDS_NEW_TITLE_IN_QUOTES 512
#define IDS_RECENT_NONE 510
#define IDS_RECENT_MISSING 511
#define IDS_RUN_NO_MENU 520
#define IDS_RUN_FAILED 521
#define IDS_RUN_NOT_FOUND 522
#define IDS_RUN_FINDING 523
#define IDS_HELP_NO_ENTRY 530
#define IDS_HELP_MISSING 531
// One line describing each template of "menupack new", by its name.
#define IDS_TEMPLATE_SINGLE 540
#define IDS_TEMPLATE_SUBPAGES 541
#define IDS_TEMPLATE_INSTALLER 542

// File > New...: a template, the window title and the folder.
#define IDD_NEW_PROJECT 1500
#define IDC_NEW_TEMPLATE 1501
#define IDC_NEW_TITLE 1502
#define IDC_NEW_FOLDER 1503
#define IDC_NEW_BROWSE 1504
#define IDC_NEW_TEMPLATE_LABEL 1505
#define IDC_NEW_TITLE_LABEL 1506
#define IDC_NEW_FOLDER_LABEL 1507

// The checker's errors before a test run: Run anyway (IDOK) or Cancel.
#define IDD_RUN_ERRORS 1510
#define IDC_RUN_ERRORS_LIST 1511
#define IDC_RUN_ERRORS_HEADING 1512

// The format reference's entry; the whole reference at a button.
#define IDD_HELP 1520
#define IDC_HELP_TEXT 1521
#define IDC_HELP_WHOLE 1522

// The dialogs' texts.
#define IDS_NEW_PROJECT_CAPTION 2500
#define IDS_NEW_TEMPLATE_LABEL 2501
#define IDS_NEW_TITLE_LABEL 2502
#define IDS_NEW_FOLDER_LABEL 2503
#define IDS_NEW_BROWSE 2504
#define IDS_NEW_CREATE 2505
#define IDS_RUN_ERRORS_CAPTION 2510
#define IDS_RUN_ERRORS_HEADING 2511
#define IDS_RUN_ANYWAY 2512
#define IDS_HELP_CAPTION 2520
#define IDS_HELP_WHOLE 2521
#define IDS_HELP_CLOSE 2522

// docs/format.md, built into the program so that it travels with it.
#define IDR_FORMAT_REFERENCE 1599
