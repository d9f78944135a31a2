#include "programs/designer/CFindingsCheck.h"

#include "base/Platform.h"
#include "win/WinProfileStore.h"

#include <algorithm>

CFindingsCheck::~CFindingsCheck() {
    WaitForAll();
}

void CFindingsCheck::Start(HWND window, UINT message, const std::wstring& path) {
    ForgetFinished();
    auto job = std::make_unique<Job>(Job{window, message, ++started_, path});
    UniqueKernelHandle thread(
        CreateThread(nullptr, 0, &CFindingsCheck::Run, job.get(), 0, nullptr));
    if (!thread) {
        CheckAndPost(*job);
        return;
    }
    job.release(); // the thread owns it now
    threads_.push_back(std::move(thread));
}

DWORD WINAPI CFindingsCheck::Run(void* parameter) {
    const std::unique_ptr<Job> job(static_cast<Job*>(parameter));
    CheckAndPost(*job);
    return 0;
}

void CFindingsCheck::CheckAndPost(const Job& job) {
    // The window's profile store keeps an index of the file it read last, which is no state to
    // share: the check reads through a store of its own.
    WinProfileStore profiles;
    const ScopedThreadProfiles own(profiles);
    // A page is read in one run of some two thousand keys; checking its file against the index
    // at each of them cost most of the check. A file saved meanwhile starts a check of its own,
    // whose result replaces this one.
    profiles.BeginBatch();
    auto result = std::make_unique<ProjectCheckResult>(CheckProject(job.path));
    profiles.EndBatch();
    if (PostMessageW(job.window, job.message, job.number, reinterpret_cast<LPARAM>(result.get())))
        result.release(); // the message owns it now
}

std::unique_ptr<ProjectCheckResult> CFindingsCheck::Take(WPARAM number, LPARAM result) const {
    std::unique_ptr<ProjectCheckResult> owned(reinterpret_cast<ProjectCheckResult*>(result));
    if (number != started_)
        return nullptr;
    return owned;
}

void CFindingsCheck::Discard(HWND window, UINT message) {
    MSG msg;
    while (window && PeekMessageW(&msg, window, message, message, PM_REMOVE))
        delete reinterpret_cast<ProjectCheckResult*>(msg.lParam);
}

void CFindingsCheck::WaitForAll() {
    for (const UniqueKernelHandle& thread : threads_)
        WaitForSingleObject(thread.Get(), INFINITE);
    threads_.clear();
}

void CFindingsCheck::ForgetFinished() {
    threads_.erase(std::remove_if(threads_.begin(), threads_.end(),
                                  [](const UniqueKernelHandle& thread) {
                                      return WaitForSingleObject(thread.Get(), 0) == WAIT_OBJECT_0;
                                  }),
                   threads_.end());
}
