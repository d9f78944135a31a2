#pragma once
// Resource ids of the dialogs around the functions of a button: the image viewer, the copy of an
// application, the archive password and the unpack target folder; and of the access dialogs.
// Controls 1000-1099; the dialogs' texts take the strings 2000-2099.
#define IDS_SELECT_TARGET_FOLDER 103
#define IDS_WRONG_PASSWORD 105

#define IDD_IMAGE_VIEWER 133
#define IDD_COPY_APP 134
#define IDD_AGREEMENT 135
#define IDD_NOTE 136
#define IDD_PASSWORD 137
#define IDD_TARGET_FOLDER 138

#define IDC_COPY_SOURCE 1000
#define IDC_BROWSE 1001
#define IDC_COPY_DESTINATION 1002
#define IDC_ACCEPT 1004
#define IDC_DECLINE 1005
#define IDC_PASSWORD 1006
#define IDC_TARGET_FOLDER 1007

// The labels, by id so that each gets its text in the user-interface language.
#define IDC_AGREEMENT_PROMPT 1010
#define IDC_NOTE_PROMPT 1011
#define IDC_COPY_SOURCE_LABEL 1012
#define IDC_COPY_DESTINATION_LABEL 1013
#define IDC_PASSWORD_NOTICE 1014
#define IDC_PASSWORD_PROMPT 1015
#define IDC_TARGET_HEADING 1016
#define IDC_TARGET_PROMPT 1017

// The dialogs' texts.
#define IDS_DIALOG_CANCEL 2000
#define IDS_AGREEMENT_CAPTION 2010
#define IDS_AGREEMENT_PROMPT 2011
#define IDS_ACCEPT 2012
#define IDS_DECLINE 2013
#define IDS_NOTE_CAPTION 2020
#define IDS_NOTE_PROMPT 2021
#define IDS_NOTE_CLOSE 2022
#define IDS_COPY_APP_CAPTION 2030
#define IDS_COPY_SOURCE_LABEL 2031
#define IDS_COPY_DESTINATION_LABEL 2032
#define IDS_COPY_BROWSE 2033
#define IDS_PASSWORD_CAPTION 2040
#define IDS_PASSWORD_NOTICE 2041
#define IDS_PASSWORD_PROMPT 2042
#define IDS_TARGET_FOLDER_CAPTION 2050
#define IDS_TARGET_HEADING 2051
#define IDS_TARGET_PROMPT 2052
