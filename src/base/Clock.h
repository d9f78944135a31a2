#pragma once
#include <string>

// A date as six digits: two-digit year counted from 2000, month, day ("140305").
std::wstring DateStamp(int year, int month, int day);
// Today's local date as DateStamp gives it.
std::wstring TodayStamp();
