#pragma once
// Resource ids of the link editor: strings 350-399, controls and dialogs 1200-1299.
