#pragma once
// Resource ids of the designer's help: its command line and its file dialogs' titles and filters:
// strings 850-899; the designer's guide: its strings 3460-3469 and its document 1960.

// The command line.
#define IDS_USAGE 850

// The file dialogs' titles and filters, one of each for every kind of file.
#define IDS_CHOOSE_PICTURE 851
#define IDS_CHOOSE_SOUND 852
#define IDS_CHOOSE_ICON 853
#define IDS_CHOOSE_DOCUMENT 854
#define IDS_CHOOSE_PROGRAM 855
#define IDS_CHOOSE_FILE 856
#define IDS_KIND_FILTER_PICTURES 860
#define IDS_KIND_FILTER_SOUNDS 861
#define IDS_KIND_FILTER_ICONS 862
#define IDS_KIND_FILTER_DOCUMENTS 863
#define IDS_KIND_FILTER_PROGRAMS 864
#define IDS_KIND_FILTER_FILES 865

// The designer's guide (docs/designer.md); its pictures are named by their files (BuiltInHelp.h).
#define IDS_GUIDE_CAPTION 3460
#define IDS_GUIDE_MISSING 3461
#define IDR_DESIGNER_GUIDE 1960
