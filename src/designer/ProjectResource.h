#pragma once
// Resource ids of new project, recent projects, test run and help: strings 500-549, controls and dialogs 1500-1599.
