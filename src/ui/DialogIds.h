#pragma once
// Resource ids of the dialogs around the functions of a button: the image viewer, the copy of an
// application, the archive password and the unpack target folder.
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
