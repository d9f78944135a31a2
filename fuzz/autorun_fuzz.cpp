// Reads the input as the medium's Autorun.inf, through the platform as the launcher does (so the
// size cap is on the way), and resolves what the launcher would start from it. Checks what every
// result must satisfy: values end at a line end, delays stay in their range.
#include "actions/AutorunInf.h"
#include "actions/AutorunLaunch.h"
#include "base/Platform.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// One file, E:\Autorun.inf, holding the input.
class OneFile final : public IFileSystem {
public:
    std::vector<uint8_t> bytes;
    bool Exists(const std::wstring& path) override { return path == kPath; }
    bool IsFolder(const std::wstring&) override { return false; }
    bool ReadFile(const std::wstring& path, std::vector<uint8_t>& out) override {
        out = bytes;
        return path == kPath;
    }
    bool WriteFile(const std::wstring&, const uint8_t*, size_t) override { return false; }
    bool CreateFolder(const std::wstring&) override { return false; }
    std::wstring CurrentFolder() override { return L"E:"; }
    bool SetCurrentFolder(const std::wstring&) override { return false; }
    bool GetEnvironment(const std::wstring&, std::wstring&) override { return false; }
    std::wstring DisplayName(const std::wstring&) override { return {}; }

    static constexpr const wchar_t* kPath = L"E:\\Autorun.inf";
};

void CheckValue(const std::wstring& value) {
    Check(value.find(L'\u00B6') == std::wstring::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static OneFile files;
    static ScopedPlatform platform{Platform{&files, nullptr, nullptr, nullptr, nullptr}};
    files.bytes.assign(data, data + size);

    const AutorunSettings settings = ReadAutorunInf(L"E:");
    for (const auto* value : {&settings.exe, &settings.param, &settings.label, &settings.info1,
                              &settings.info2, &settings.image, &settings.doc})
        CheckValue(*value);
    if (settings.read) {
        Check(settings.startDelay >= 1 && settings.startDelay <= 10);
        Check(settings.closeDelay >= 1 && settings.closeDelay <= 10);
    } else {
        Check(settings.startDelay == 0 && settings.closeDelay == 0);
    }
    // The same bytes read whole give the same keys whenever the file is within the cap.
    if (size <= kMaxAutorunBytes)
        Check(ParseAutorun(AutorunRecord(data, size)).label == settings.label);
    ChooseLaunch(settings, L"E:");
    ResolveLaunchPath(settings.exe, L"E:");
    return 0;
}
