#pragma once
// Resource ids of opening a project: unpacking a packed one, and pages the checker cannot read:
// strings 700-749, controls and dialogs 1800-1899, the dialog's texts 2800-2899.

// Strings.
#define IDS_UNPACK_ASK 700
#define IDS_UNPACK_NO_FOLDER 701
#define IDS_UNPACK_BROWSE_TITLE 702
#define IDS_UNPACK_NOT_UNPACKED 703
#define IDS_UNPACK_NOT_ALL_REMOVED 704
#define IDS_UNPACK_LEFT_OUT 705
#define IDS_UNPACK_LEFT_OUT_MORE 706
#define IDS_UNPACK_ASK_AGAIN 707
// Why an unpacking failed.
#define IDS_UNPACK_FOLDER_EXISTS 710
#define IDS_UNPACK_CANNOT_MAKE 711
#define IDS_UNPACK_CANNOT_WRITE 712
#define IDS_UNPACK_DIFFERS 713
// Why an entry was left out.
#define IDS_LEFT_OUT_NO_NAME 720
#define IDS_LEFT_OUT_OUTSIDE 721
#define IDS_LEFT_OUT_DEVICE 722
#define IDS_LEFT_OUT_SAME_FILE 723
#define IDS_LEFT_OUT_CHARACTER 724
#define IDS_LEFT_OUT_UNDER_FILE 725
#define IDS_LEFT_OUT_OVER_FOLDER 726
// The system's reasons, in short.
#define IDS_ERROR_DISK_FULL 730
#define IDS_ERROR_WRITE_PROTECTED 731
#define IDS_ERROR_ACCESS_DENIED 732
#define IDS_ERROR_NUMBER 733
// A page the checker cannot read.
#define IDS_PAGE_UNREADABLE 740
#define IDS_PROJECT_UNREADABLE 741

// Where to unpack a packed project that cannot be unpacked beside itself.
#define IDD_UNPACK 1800
#define IDC_UNPACK_PROMPT 1801
#define IDC_UNPACK_FOLDER 1802
#define IDC_UNPACK_BROWSE 1803

// The dialog's texts.
#define IDS_UNPACK_CAPTION 2800
#define IDS_UNPACK_OK 2801
