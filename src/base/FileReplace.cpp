#include "base/FileReplace.h"

#include "base/Platform.h"
#include "base/Text.h"

FileReplaceResult ReplaceFileContents(IFileSystem& files, const std::wstring& path,
                                      const std::vector<uint8_t>& bytes, const std::wstring& tag) {
    std::wstring temporary;
    std::unique_ptr<IWriteStream> stream;
    for (int attempt = 0; attempt < 10 && !stream; ++attempt) {
        temporary = path + tag + (attempt ? DecimalText(attempt) : std::wstring());
        stream = files.OpenForWrite(temporary, WriteMode::kCreateNew);
    }
    if (!stream)
        return FileReplaceResult::kCannotCreate;
    const bool written = stream->Write(bytes.data(), bytes.size());
    const bool closed = stream->Close();
    stream.reset();
    if (!written || !closed) {
        files.Remove(temporary);
        return FileReplaceResult::kCannotWrite;
    }
    if (!files.RenameOver(temporary, path)) {
        files.Remove(temporary);
        return FileReplaceResult::kCannotReplace;
    }
    return FileReplaceResult::kReplaced;
}
