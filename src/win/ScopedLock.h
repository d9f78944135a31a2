#pragma once
// Holds a slim reader/writer lock exclusively until the end of the scope. Wait sleeps on a
// condition variable with the lock given up meanwhile and taken again before it returns.
#include <windows.h>

class ScopedExclusiveLock {
public:
    explicit ScopedExclusiveLock(SRWLOCK& lock) noexcept : lock_(lock) {
        AcquireSRWLockExclusive(&lock_);
    }
    ~ScopedExclusiveLock() { ReleaseSRWLockExclusive(&lock_); }
    ScopedExclusiveLock(const ScopedExclusiveLock&) = delete;
    ScopedExclusiveLock& operator=(const ScopedExclusiveLock&) = delete;

    void Wait(CONDITION_VARIABLE& condition) noexcept {
        SleepConditionVariableSRW(&condition, &lock_, INFINITE, 0);
    }

private:
    SRWLOCK& lock_;
};
