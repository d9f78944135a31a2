#pragma once
// Resource ids of the page properties and access dialogs: strings 450-499, controls and dialogs 1400-1499.
