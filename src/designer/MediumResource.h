#pragma once
// Resource ids of the build-medium dialog: strings 550-599, controls and dialogs 1600-1699.
