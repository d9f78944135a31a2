#pragma once
// Performs the function a button is linked to. Prepare copies the link and turns its fields into
// ready paths (placeholders, archive members, quotes) and may already unpack an archive; Execute
// then opens, starts, shows or mails through the host's shell. The object keeps the last
// request's state until the next Prepare.
#include "model/CLink.h"
#include "model/Kinds.h"

#include <memory>
#include <string>

class CFileArchive;
class CMessageManager;
class IExecuteHost;

class CExecute {
public:
    // Shown for a button without a function, in both languages at once.
    static const wchar_t kNotLinkedText[];
    // The shell status after a successful call.
    static constexpr int kShellSuccess = 33;

    // The host (not owned) is the menu window and the shell; without one nothing is shown,
    // started or posted.
    explicit CExecute(IExecuteHost* host = nullptr);
    ~CExecute();
    CExecute(const CExecute&) = delete;
    CExecute& operator=(const CExecute&) = delete;

    void SetHost(IExecuteHost* host);
    void Prepare(const CLink& link, const std::wstring& baseFolder);
    void Execute();

    void SetHtmlViewer(const std::wstring& path) { htmlViewer_ = path; }
    void SetMenuPassword(const std::wstring& password) { menuPassword_ = password; }
    // The manager (not owned) of the FILE 6 and FILE 7 messages.
    void SetMessageManager(const CMessageManager* manager) { messages_ = manager; }

    // The English description of a failed shell value; empty for values without one.
    static std::wstring ShellErrorDescription(int value);

    const std::wstring& BaseFolder() const { return baseFolder_; }
    const CNamedEnum<FunctionKind>& Function() const { return function_; }
    const std::wstring& Document() const { return document_; }
    const std::wstring& Parameters() const { return parameters_; }
    const std::wstring& Program() const { return program_; }
    const std::wstring& Folder() const { return folder_; }
    const std::wstring& ErrorFile() const { return errorFile_; }
    const std::wstring& HtmlViewer() const { return htmlViewer_; }
    bool InternalMessages() const { return internalMessages_; }
    const std::wstring& Option() const { return option_; }
    int LastShellResult() const { return lastShellResult_; }
    int ShellStatus() const { return shellStatus_; }
    const std::wstring& ShellErrorText() const { return shellErrorText_; }
    const std::wstring& UnpackFolder() const { return unpackFolder_; }
    const std::wstring& ArchivePassword() const { return archivePassword_; }
    const std::wstring& SoundFile() const { return soundFile_; }

private:
    // Which password comes first and whether a typed one is kept.
    enum class PasswordUse { ResolveMember, Unpack, UnpackedMember };

    bool ShellRun(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                  const wchar_t* directory);
    void OpenDocument(const std::wstring& document, const std::wstring& program,
                      std::wstring parameters, const std::wstring& errorFile);
    bool StartProgram(const std::wstring& program, const std::wstring& parameters);
    bool FindAssociatedProgram(const std::wstring& document, std::wstring& program);
    bool OpenWithAssociatedProgram(const std::wstring& document);
    void SendEmail();
    void CopyApplication();

    void PrepareUnpack();
    void ResolveArchivePath(std::wstring& path);
    void ResolveParameterArchivePath(std::wstring& parameters);
    void UnpackArchive(std::wstring target, std::wstring archivePath);
    void ExtractUnpackedMember(std::wstring& path);
    // Takes a member out of "archive?member" into the temporary "TQV" folder, or for an
    // unpacked member into the unpack folder. A missing archive or unusable temporary folder
    // leaves the path as it is; an archive that cannot be opened empties it; a failed
    // extraction empties it when emptyOnFailure.
    void ExtractMember(std::wstring& path, PasswordUse use, bool emptyOnFailure);
    // Opens the archive, trying the passwords in the order of use.
    bool OpenArchive(CFileArchive& archive, const std::wstring& path, PasswordUse use);
    // The temporary folder's "TQV" folder (created if missing, else the temporary folder
    // itself); false when there is no temporary folder.
    static bool TemporaryTarget(std::wstring& folder);
    void ShowFileMessage(int number, const std::wstring& value) const;
    void SetFunction(FunctionKind kind) { function_.Set(kind); }

    IExecuteHost* host_;
    std::unique_ptr<IExecuteHost> nullHost_;
    std::wstring baseFolder_;
    CNamedEnum<FunctionKind> function_{CLink::kFunctionSpec, FunctionKind::Undef};
    std::wstring document_;
    std::wstring parameters_;
    std::wstring program_;
    std::wstring folder_;
    std::wstring errorFile_;
    std::wstring htmlViewer_;
    bool internalMessages_ = false;
    std::wstring option_;
    std::wstring menuPassword_;
    const CMessageManager* messages_ = nullptr;
    int lastShellResult_ = 0;
    int shellStatus_ = 0;
    std::wstring shellErrorText_;
    std::wstring unpackFolder_;
    std::wstring archivePassword_;
    std::wstring soundFile_;
};
