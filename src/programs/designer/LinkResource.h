#pragma once
// Resource ids of the link editor: strings 350-399, controls and dialogs 1200-1299.

#define IDD_LINK 1200
#define IDC_LINK_FUNCTION 1201
#define IDC_LINK_PAGE 1202
#define IDC_LINK_MESSAGE 1203
#define IDC_LINK_TARGET 1204
#define IDC_LINK_COPYAPP 1205
#define IDC_LINK_ITEMS 1206
#define IDC_LINK_DESCRIPTION 1207
#define IDC_LINK_FUNCTION_LABEL 1208
// The rows of fields: label, edit and browse button of row n are these + n (n < 5).
#define IDC_LINK_LABEL0 1210
#define IDC_LINK_EDIT0 1220
#define IDC_LINK_BROWSE0 1230
#define LINK_FIELD_ROWS 5
// The button's caption and tooltip, which the menu reads from the link.
#define IDC_LINK_CAPTION_LABEL 3300
#define IDC_LINK_CAPTION 3301
#define IDC_LINK_TOOLTIP_LABEL 3302
#define IDC_LINK_TOOLTIP 3303
#define IDS_LINK_CAPTION_LABEL 4300
#define IDS_LINK_TOOLTIP_LABEL 4301

// The dialog's texts.
#define IDS_LINK_CAPTION 2200
#define IDS_LINK_FUNCTION_LABEL 2201
#define IDS_LINK_TARGET 2202
#define IDS_LINK_COPYAPP 2203
#define IDS_LINK_ITEMS 2204

// The functions' names in the chooser: IDS_LINK_KIND0 + the function's number (0..13).
#define IDS_LINK_KIND0 350
// What the button does, one sentence per function.
#define IDS_LINK_DOES_UNDEF 364
#define IDS_LINK_DOES_OPENDOC 365
#define IDS_LINK_DOES_STARTEXE 366
#define IDS_LINK_DOES_STARTEXE_PARAMS 367
#define IDS_LINK_DOES_COPYAPP 368
#define IDS_LINK_DOES_IMAGE 369
#define IDS_LINK_DOES_SUBMENU 370
#define IDS_LINK_DOES_EMAIL 371
#define IDS_LINK_DOES_FIND 372
#define IDS_LINK_DOES_EXPLORE 373
#define IDS_LINK_DOES_EXIT 374
#define IDS_LINK_DOES_EXIT_DOC 375
#define IDS_LINK_DOES_EXIT_EXE 376
#define IDS_LINK_DOES_UNPACK 377
#define IDS_LINK_DOES_UNPACK_MEMBER 378
#define IDS_LINK_DOES_SOUND 379
#define IDS_LINK_DOES_MESSAGE 380
#define IDS_LINK_DOES_POPUP 381
#define IDS_LINK_DOES_LISTBOX 382
#define IDS_LINK_DOES_NOTHING_YET 383
// Field labels.
#define IDS_LINK_FIELD_DOCUMENT 384
#define IDS_LINK_FIELD_PICTURE 385
#define IDS_LINK_FIELD_PAGE 386
#define IDS_LINK_FIELD_ADDRESS 387
#define IDS_LINK_FIELD_ARCHIVE 388
#define IDS_LINK_FIELD_SOUND 389
#define IDS_LINK_FIELD_PROGRAM 390
#define IDS_LINK_FIELD_PARAMETERS 391
#define IDS_LINK_FIELD_SIZING 392
#define IDS_LINK_FIELD_MAIL_TEXT 393
#define IDS_LINK_FIELD_MESSAGE 394
#define IDS_LINK_FIELD_ERROR_FILE 395
#define IDS_LINK_FIELD_FOLDER 396
#define IDS_LINK_FIELD_MEMBER 397
// Why a value cannot be written: the field's label and the reason.
#define IDS_LINK_REFUSED 398
#define IDS_LINK_REFUSED_SEPARATOR 399
// Strings past 399 take numbers of the second range, which no control of ours uses.
#define IDS_LINK_REFUSED_COMMENT 1240
#define IDS_LINK_REFUSED_LINE_BREAK 1241
#define IDS_LINK_REFUSED_KEY 1242
#define IDS_LINK_REFUSED_TOO_LONG 1243
#define IDS_LINK_FOLDER_TITLE 1244
// The two functions that are a kind with a given target, and the texts around them.
#define IDS_LINK_CHOICE_WEB 950
#define IDS_LINK_CHOICE_MAIN 951
#define IDS_LINK_DOES_WEB 952
#define IDS_LINK_DOES_MAIN 953
#define IDS_LINK_FIELD_WEB 954
#define IDS_LINK_PAGE_MISSING 955
#define IDS_LINK_REFUSED_NOT_WEB 956
// What happens when the function fails, after the sentence of what it does.
#define IDS_LINK_ERROR_INTERN 957
#define IDS_LINK_ERROR_SHOWN 958
