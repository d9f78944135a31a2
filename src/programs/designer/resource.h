#pragma once
// Resource ids of the designer.
#define IDI_DESIGNER 128
#define IDR_MAINMENU 129
#define IDR_ACCELERATORS 130

// Strings.
#define IDS_APP_NAME 200
#define IDS_OPEN_FILTER 201
#define IDS_CANNOT_OPEN 202
#define IDS_PACKED_PROJECT 203
#define IDS_SAVE_CHANGES 204
#define IDS_SAVE_FAILED 205
#define IDS_COLUMN_KEY 206
#define IDS_COLUMN_VALUE 207
#define IDS_COLUMN_DEFAULT 208
#define IDS_STATUS_POINTER 209
#define IDS_STATUS_SELECTION 210
#define IDS_STATUS_ZOOM 800
#define IDS_NO_FINDINGS 211
#define IDS_CHECKING 900
#define IDS_OPEN_TITLE 212
#define IDS_NOT_ADDED 213
#define IDS_NO_PAGE 214
#define IDS_SAVE_CANNOT_CREATE 215
#define IDS_SAVE_CANNOT_WRITE 216
#define IDS_SAVE_CANNOT_REPLACE 217
#define IDS_VALUE_HOLDS_KEY 231

// Undo and redo in the Edit menu, and the names of the undo steps (IDS_CHANGE_FIRST + the
// ChangeName's place): 1900-1999.
#define IDS_UNDO 1900
#define IDS_UNDO_NAMED 1901
#define IDS_REDO 1902
#define IDS_REDO_NAMED 1903
#define IDS_COMMAND_GREYED 1904
#define IDS_CHANGE_FIRST 1920

// Commands of the menu bar and the keys.
#define IDM_FILE_OPEN 40001
#define IDM_FILE_SAVE 40002
#define IDM_FILE_EXIT 40003
#define IDM_FILE_NEW 40004
#define IDM_FILE_TEST_RUN 40005
#define IDM_FILE_BUILD_MEDIUM 40006
// The recent projects' entries: IDM_FILE_RECENT_FIRST + index (at most 10).
#define IDM_FILE_RECENT_FIRST 40050
#define IDM_FILE_RECENT_LAST 40059
#define IDM_EDIT_UNDO 40010
#define IDM_EDIT_REDO 40011
#define IDM_EDIT_COPY 40012
#define IDM_EDIT_PASTE 40013
#define IDM_EDIT_DUPLICATE 40014
#define IDM_EDIT_DELETE 40015
#define IDM_EDIT_NEXT 40016
#define IDM_EDIT_LINK 40017
#define IDM_EDIT_ITEMS 40018
#define IDM_VIEW_ZOOM_IN 40020
#define IDM_VIEW_ZOOM_OUT 40021
#define IDM_VIEW_ZOOM_100 40022
#define IDM_VIEW_ZOOM_FIT 40150
#define IDM_VIEW_GRID 40023
#define IDM_VIEW_SNAP 40024
#define IDM_ADD_BUTTON 40030
#define IDM_ADD_STATIC 40031
#define IDM_ADD_IMAGE 40032
#define IDM_ADD_GROUPBOX 40033
#define IDM_ADD_TEXTVIEWER 40034
#define IDM_ADD_TOOLTIP 40035
#define IDM_PAGE_ADD 40040
#define IDM_PAGE_RENAME 40041
#define IDM_PAGE_REMOVE 40042
#define IDM_PAGE_DUPLICATE 40043
#define IDM_PAGE_PROPERTIES 40044
#define IDM_PAGE_ACCESS 40045
#define IDM_HELP_FORMAT 40060
// The help's other commands: 40250-40259.
#define IDM_HELP_GUIDE 40250
#define IDM_EDIT_CUT 40100
#define IDM_EDIT_SELECT_ALL 40101
#define IDM_ARRANGE_ALIGN_LEFTS 40102
#define IDM_ARRANGE_ALIGN_CENTRES 40103
#define IDM_ARRANGE_ALIGN_RIGHTS 40104
#define IDM_ARRANGE_ALIGN_TOPS 40105
#define IDM_ARRANGE_ALIGN_MIDDLES 40106
#define IDM_ARRANGE_ALIGN_BOTTOMS 40107
#define IDM_ARRANGE_SAME_WIDTH 40108
#define IDM_ARRANGE_SAME_HEIGHT 40109
#define IDM_ARRANGE_SAME_SIZE 40110
#define IDM_ARRANGE_ACROSS 40111
#define IDM_ARRANGE_DOWN 40112
#define IDM_ARRANGE_CENTRE_PAGE 40113
#define IDM_ARRANGE_FRONT 40114
#define IDM_ARRANGE_BACK 40115

// Child windows of the main window.
#define IDC_CANVAS 1001
#define IDC_PROPERTIES 1002
#define IDC_FINDINGS 1003
#define IDC_STATUS 1004
#define IDC_PROPERTY_EDIT 1005

// Each part of the designer keeps its dialogs, controls and strings in its own header and .rc file,
// in its own range of ids: pages 300-349 (controls 1100-1199), links 350-399 (1200-1299),
// popup and list box items 400-449 (1300-1399), page settings and access 450-499 (1400-1499),
// new project, recent projects, test run and help 500-549 (1500-1599), medium 550-649
// (1600-1699), the launcher window 650-699 (1700-1799), opening packed projects and unreadable
// pages 700-749 (1800-1899).
// A part's dialog texts take the strings of its control range plus 1000 (pages 2100-2199, ...);
// the texts that the parts share take 2000-2099.
#define IDS_CANCEL 2000
#define IDS_BROWSE 2001
#include "CanvasResource.h"
#include "GridResource.h"
#include "HelpResource.h"
#include "ItemsResource.h"
#include "LauncherResource.h"
#include "LinkResource.h"
#include "MediumResource.h"
#include "OpenResource.h"
#include "PagesResource.h"
#include "ProjectResource.h"
#include "SettingsResource.h"
