// The owners of handles: each handle is closed exactly once, whether its owner is destroyed,
// reset or moved from; a moved-from owner closes nothing; kernel handles really go back.
#include "ScratchFolder.h"
#include "win/ComPtr.h"
#include "win/DiskFiles.h"
#include "win/KernelHandles.h"
#include "win/UniqueHandle.h"

#include <gtest/gtest.h>
#include <unknwn.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A kind of handle that only records what it was asked to close; closing 99 fails.
std::vector<int> gClosed;
constexpr int kFailsToClose = 99;

struct RecordingTraits {
    using Handle = int;
    static Handle Empty() { return 0; }
    static bool Close(Handle handle) {
        gClosed.push_back(handle);
        return handle != kFailsToClose;
    }
};
using RecordingHandle = UniqueHandle<RecordingTraits>;

// A COM object that counts its references; it starts with the one a creating call hands out.
class CountedObject final : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    ULONG references = 1;
};

} // namespace

TEST(UniqueHandle, ClosesEveryHandleOnceWhicheverWayItsOwnerLetsGo) {
    gClosed.clear();
    {
        RecordingHandle first(1);
        RecordingHandle second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(second.Get(), 1);
        RecordingHandle third(2);
        third = std::move(second); // 2 goes, 1 is taken over
        RecordingHandle& same = third;
        third = std::move(same); // a move onto itself keeps the handle
        EXPECT_EQ(third.Get(), 1);
        third.Reset(3); // 1 goes
        RecordingHandle fourth(4);
        *fourth.Put() = 5; // 4 goes before 5 is written in
        EXPECT_EQ(fourth.Detach(), 5);
        EXPECT_FALSE(fourth);
        EXPECT_TRUE(fourth.Close()) << "an empty owner has nothing to fail on";
        EXPECT_EQ(gClosed, (std::vector<int>{2, 1, 4}));
    } // 3 goes with its owner; 5 was let go and is never closed
    EXPECT_EQ(gClosed, (std::vector<int>{2, 1, 4, 3}));

    gClosed.clear();
    RecordingHandle failing(kFailsToClose);
    EXPECT_FALSE(failing.Close()) << "the system's failure is passed on";
    EXPECT_FALSE(failing);
    failing.Reset();
    EXPECT_EQ(gClosed, std::vector<int>{kFailsToClose});
}

TEST(KernelHandles, AFileStaysOpenUntilItsLastOwnerGoes) {
    ScratchFolder folder;
    const std::wstring path = folder.Write(L"held.bin", "x");
    ASSERT_FALSE(path.empty());
    // A second open that shares nothing fails for as long as any handle to the file is open.
    const auto openAlone = [&path] {
        return UniqueFile(
            CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    };
    UniqueFile kept;
    {
        UniqueFile first = OpenFileForReading(path);
        ASSERT_TRUE(first);
        EXPECT_FALSE(openAlone());
        kept = std::move(first);
    }
    EXPECT_FALSE(openAlone()) << "the moved-from owner closed the file";
    kept.Reset();
    EXPECT_TRUE(openAlone()) << "the file was not closed with its last owner";
    EXPECT_FALSE(OpenFileForReading(folder.Path(L"missing.bin")))
        << "INVALID_HANDLE_VALUE is no file";
}

TEST(KernelHandles, ANamedEventGoesWithItsLastOwner) {
    const std::wstring name = L"Local\\owner-test-" + std::to_wstring(GetCurrentProcessId());
    const auto openByName = [&name] {
        return UniqueKernelHandle(OpenEventW(SYNCHRONIZE, FALSE, name.c_str()));
    };
    UniqueKernelHandle event(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
    ASSERT_TRUE(event);
    UniqueKernelHandle kept(std::move(event));
    EXPECT_TRUE(openByName()) << "the moved-from owner closed the event";
    kept.Reset();
    EXPECT_FALSE(openByName()) << "the event outlived its last owner";
}

TEST(ComPtr, ReleasesTheReferenceItHoldsOnce) {
    CountedObject object;
    CountedObject replacement;
    {
        ComPtr<IUnknown> first(&object);
        ComPtr<IUnknown> second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(object.references, 1u) << "a move adds or drops a reference";
        second->AddRef();
        second.Reset(&object); // the reference added just now is handed over again
        EXPECT_EQ(object.references, 1u);
        *second.PutVoid() = static_cast<IUnknown*>(&replacement);
        EXPECT_EQ(object.references, 0u) << "Put releases what was held";
        EXPECT_EQ(replacement.references, 1u);
    }
    EXPECT_EQ(object.references, 0u);
    EXPECT_EQ(replacement.references, 0u);
}
