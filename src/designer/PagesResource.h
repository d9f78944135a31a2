#pragma once
// Resource ids of the pages list and its commands: strings 300-349, controls and dialogs 1100-1199.
