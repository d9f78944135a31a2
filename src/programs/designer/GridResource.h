#pragma once
// Resource ids of the property grid: strings 3000-3299, controls 2300-2399, menu commands
// 40260-40279.

// A row's words: IDS_PROPERTY_NAMES + its number in the word table (PropertyNameNumber).
#define IDS_PROPERTY_NAMES 3000
// A group's header: IDS_PROPERTY_GROUPS + the group.
#define IDS_PROPERTY_GROUPS 3100
#define IDS_GRID_DIFFERENT 3200
#define IDS_GRID_COLUMN_NAME 3201
#define IDS_GRID_NO_ENTRY 3202

// The format reference's entry for the selected row, under the grid.
#define IDC_PROPERTY_REFERENCE 2300

#define IDM_VIEW_KEY_NAMES 40260
