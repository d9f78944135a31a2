#pragma once
// Resource ids of opening a project: unpacking a packed one, and pages the checker cannot read:
// strings 650-699, controls and dialogs 1700-1799, the dialog's texts 2700-2799.

// Strings.
#define IDS_UNPACK_ASK 650
#define IDS_UNPACK_NO_FOLDER 651
#define IDS_UNPACK_BROWSE_TITLE 652
#define IDS_UNPACK_NOT_UNPACKED 653
#define IDS_UNPACK_NOT_ALL_REMOVED 654
#define IDS_UNPACK_LEFT_OUT 655
#define IDS_UNPACK_LEFT_OUT_MORE 656
#define IDS_UNPACK_ASK_AGAIN 657
// Why an unpacking failed.
#define IDS_UNPACK_FOLDER_EXISTS 660
#define IDS_UNPACK_CANNOT_MAKE 661
#define IDS_UNPACK_CANNOT_WRITE 662
#define IDS_UNPACK_DIFFERS 663
// Why an entry was left out.
#define IDS_LEFT_OUT_NO_NAME 670
#define IDS_LEFT_OUT_OUTSIDE 671
#define IDS_LEFT_OUT_DEVICE 672
#define IDS_LEFT_OUT_SAME_FILE 673
#define IDS_LEFT_OUT_CHARACTER 674
#define IDS_LEFT_OUT_UNDER_FILE 675
#define IDS_LEFT_OUT_OVER_FOLDER 676
// The system's reasons, in short.
#define IDS_ERROR_DISK_FULL 680
#define IDS_ERROR_WRITE_PROTECTED 681
#define IDS_ERROR_ACCESS_DENIED 682
#define IDS_ERROR_NUMBER 683
// A page the checker cannot read.
#define IDS_PAGE_UNREADABLE 690
#define IDS_PROJECT_UNREADABLE 691

// Where to unpack a packed project that cannot be unpacked beside itself.
#define IDD_UNPACK 1700
#define IDC_UNPACK_PROMPT 1701
#define IDC_UNPACK_FOLDER 1702
#define IDC_UNPACK_BROWSE 1703

// The dialog's texts.
#define IDS_UNPACK_CAPTION 2700
#define IDS_UNPACK_OK 2701
