#include "base/Clock.h"

#include "base/Text.h"

#include <ctime>

std::wstring DateStamp(int year, int month, int day) {
    return DecimalText((year - 2000) % 100, 2) + DecimalText(month, 2) + DecimalText(day, 2);
}

std::wstring TodayStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return DateStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
