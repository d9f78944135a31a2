#pragma once
// Resource ids of the popup menu and list box item tables: strings 400-449, controls and dialogs 1300-1399.
