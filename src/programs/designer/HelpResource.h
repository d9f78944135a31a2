#pragma once
// Resource ids of the designer's help: its command line and its file dialogs' titles and filters:
// strings 850-899.

// The command line.
#define IDS_USAGE 850
