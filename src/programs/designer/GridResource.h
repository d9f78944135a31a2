#pragma once
// Resource ids of the property grid: strings 2000-2299, controls 2300-2399, menu commands
// 40260-40279.

// A row's words: IDS_PROPERTY_NAMES + its number in the word table (PropertyNameNumber).
#define IDS_PROPERTY_NAMES 2000
// A group's header: IDS_PROPERTY_GROUPS + the group.
#define IDS_PROPERTY_GROUPS 2100
#define IDS_GRID_DIFFERENT 2200
#define IDS_GRID_COLUMN_NAME 2201
#define IDS_GRID_NO_ENTRY 2202

// The format reference's entry for the selected row, under the grid.
#define IDC_PROPERTY_REFERENCE 2300

#define IDM_VIEW_KEY_NAMES 40260
