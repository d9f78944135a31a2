#pragma once
// Resource ids of the Windows test program.
#define IDD_TEST_DIALOG 100
// The test dialog's texts in English and German; IDS_TEST_MISSING is in neither.
#define IDS_TEST_CAPTION 200
#define IDS_TEST_CANCEL 201
#define IDS_TEST_MISSING 202
