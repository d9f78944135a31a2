#pragma once
// Resource ids of the Windows test program.
#define IDD_TEST_DIALOG 100
