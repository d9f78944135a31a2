// Feeds one page file to the designer's key-file document: the bytes must come back unchanged, an
// edit and its undo must give them back again (with CR LF line ends), and the text it plans from
// must stay readable. Sanitizers catch memory faults; the checks below catch broken invariants.
#include "model/CProfile.h"
#include "model/KeyFileDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    CKeyFileDocument document;
    document.Parse(bytes);
    Check(document.Serialize() == bytes);

    CProfile profile;
    profile.OpenText(document.ProfileText());
    const std::vector<std::wstring> sections = document.Sections();
    for (size_t i = 0; i < sections.size() && i < 8; ++i) {
        for (const std::wstring& key : document.Keys(sections[i])) {
            document.Get(sections[i], key);
            profile.ReadString(sections[i], key, L"");
        }
        document.Set(sections[i], L"POSITION", L"(1,2,3,4)");
        document.RemoveKey(sections[i], L"TEXT");
    }
    document.Set(L"NEW", L"KEY", L"value /* c */");
    if (!sections.empty())
        document.RemoveSection(sections.front());
    const std::vector<uint8_t> edited = document.Serialize();
    const std::vector<KeyFileEdit> edits = document.TakeEdits();
    document.Revert(edits);
    const std::vector<uint8_t> back = document.Serialize();
    // A file read in another encoding comes back as UTF-16 once it was changed, and a changed
    // file ends every line with CR LF: taken back, it is the original with such line ends.
    if (document.GetEncoding() == CKeyFileDocument::Encoding::kUtf16Le) {
        CKeyFileDocument original;
        original.Parse(bytes);
        original.EndLinesWithCrLf();
        Check(back == (edits.empty() ? bytes : original.Serialize()));
    }
    document.Reapply(edits);
    Check(document.Serialize() == edited);
    return 0;
}
