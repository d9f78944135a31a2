#include "actions/CExecute.h"

#include "actions/IExecuteHost.h"
#include "archive/CFileArchive.h"
#include "archive/ExtractedFile.h"
#include "base/PathUtil.h"
#include "base/Platform.h"
#include "base/Text.h"
#include "model/CLink.h"
#include "model/CMenuDoc.h"
#include "model/CMessageManager.h"
#include "model/CurrentDirPlaceholder.h"

const wchar_t CExecute::kNotLinkedText[] =
    L"This button is not linked to a function.\n"
    L"Die Schaltfl\u00E4che ist mit keiner Funktion verkn\u00FCpft.";

namespace {

const wchar_t kComSpec[] = L"%COMSPEC%";
const wchar_t kIntern[] = L"%INTERN%";

// Stands in while no menu window is set: shows, starts and posts nothing.
class NullExecuteHost final : public IExecuteHost {
public:
    int RunShell(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*) override {
        return 0;
    }
    bool FindProgramFor(const std::wstring&, std::wstring&) override { return false; }
    void Sleep(unsigned) override {}
    void WaitCursor(bool) override {}
    void ShowMessage(const std::wstring&) override {}
    bool AskPassword(std::wstring&) override { return false; }
    bool AskTargetFolder(std::wstring&) override { return false; }
    bool CopyAppDialog(const std::wstring&, std::wstring&, std::wstring&) override { return false; }
    void ShowImageViewer(const std::wstring&, const std::wstring&) override {}
    void PostPlaySound(const std::wstring&) override {}
    void CloseMenu() override {}
};

// True when the first occurrence of what lies at position 1 or more.
bool FoundAfterStart(const std::wstring& text, const std::wstring& what) {
    const size_t at = text.find(what);
    return at != std::wstring::npos && at >= 1;
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::wstring Quoted(const std::wstring& text) {
    if (!text.empty() && text[0] == L'"')
        return text;
    return L"\"" + text + L"\"";
}

} // namespace

CExecute::CExecute(IExecuteHost* host)
    : host_(nullptr), nullHost_(std::make_unique<NullExecuteHost>()) {
    SetHost(host);
}

CExecute::~CExecute() = default;

void CExecute::SetHost(IExecuteHost* host) {
    host_ = host ? host : nullHost_.get();
}

std::wstring CExecute::ShellErrorDescription(int value) {
    switch (value) {
    case 0:
        return L"The operating system is out of memory or resources";
    case 2:
        return L"The specified file was not found";
    case 3:
        return L"The specified path was not found";
    case 5:
        return L"The operating system denied access to the specified file";
    case 8:
        return L"There was not enough memory to complete the operation";
    case 11:
        return L"The .exe file is invalid (non-Win32 .exe or error in .exe image)";
    case 26:
        return L"A sharing violation occurred";
    case 27:
        return L"The file name association is incomplete or invalid";
    case 28:
        return L"The DDE transaction could not be completed because the request timed out";
    case 29:
        return L"The DDE transaction failed";
    case 30:
        return L"The DDE transaction could not be completed because other DDE transactions were "
               L"being processed";
    case 31:
        return L"There is no application associated with the given file name extension";
    case 32:
        return L"The specified DLL was not found";
    default:
        return std::wstring();
    }
}

// ---------------------------------------------------------------------------------------------
// Prepare

void CExecute::Prepare(const CLink& link, const std::wstring& baseFolder) {
    unpackFolder_.clear();
    archivePassword_.clear();
    baseFolder_ = baseFolder;

    function_ = link.Function();
    document_ = link.DocFile();
    parameters_ = link.ParamFile();
    program_ = link.ExeFile();
    folder_ = link.FolderFile();
    errorFile_ = link.ErrorFile();
    option_ = link.Option();

    ReplaceFirst(document_, kCurrentDirPlaceholder, baseFolder_);
    ReplaceFirst(program_, kCurrentDirPlaceholder, baseFolder_);
    ReplaceFirst(folder_, kCurrentDirPlaceholder, baseFolder_);
    ReplaceFirst(errorFile_, kCurrentDirPlaceholder, baseFolder_);
    // ReplaceAll stops after the inserted text, so a base folder that itself holds the
    // placeholder cannot make this loop for ever.
    ReplaceAll(parameters_, kCurrentDirPlaceholder, baseFolder_);

    // Files of the project's own archive are made real files for outside programs.
    if (const CMenuDoc* doc = CMenuDoc::Current()) {
        if (!document_.empty() && document_.find(L"RESOURCE") != std::wstring::npos &&
            !FileExists(document_))
            doc->ExtractToTemp(document_);
        if (!errorFile_.empty() && !FileExists(errorFile_))
            doc->ExtractToTemp(errorFile_);
    }

    PrepareUnpack();

    ResolveArchivePath(document_);
    ResolveArchivePath(program_);
    ResolveParameterArchivePath(parameters_);

    ReplaceFirst(program_, L"%OS%", L"");
    if (StartsWith(program_, kComSpec)) {
        std::wstring shell;
        if (!Files().GetEnvironment(L"ComSpec", shell) || !FileExists(shell))
            shell = L"cmd.exe";
        ReplaceFirst(program_, kComSpec, shell);
    }

    // Paths written between angle brackets reach the program between double quotes; a line
    // break "<BR>" is kept.
    ReplaceAll(parameters_, L"<BR>", L"[BR]");
    ReplaceAll(parameters_, L"<", L"\"");
    ReplaceAll(parameters_, L">", L"\"");
    ReplaceAll(parameters_, L"[BR]", L"<BR>");

    internalMessages_ = false;
    if (StartsWith(errorFile_, kIntern)) {
        internalMessages_ = true;
        errorFile_.clear();
    }
}

void CExecute::PrepareUnpack() {
    if (!function_.Is(FunctionKind::Unpack) || document_.empty())
        return;

    if (FoundAfterStart(ToLower(document_), L".miroar")) {
        const std::wstring upper = ToUpper(parameters_);
        const bool toTemp = upper.find(L"/TARGET=TMP") != std::wstring::npos ||
                            upper.find(L"/TARGET=TEMP") != std::wstring::npos ||
                            upper.find(L"/TARGET=%TMP%") != std::wstring::npos ||
                            upper.find(L"/TARGET=%TEMP%") != std::wstring::npos;
        if (toTemp) {
            UnpackArchive(L"TMP", document_);
        } else {
            std::wstring folder;
            const bool chosen = host_->AskTargetFolder(folder);
            host_->WaitCursor(true);
            if (chosen)
                UnpackArchive(folder, document_);
        }
    }

    if (!FoundAfterStart(ToLower(parameters_), L".miroar?"))
        return;
    if (unpackFolder_.empty()) {
        SetFunction(FunctionKind::Undef);
        return;
    }
    std::wstring member = parameters_;
    if (FoundAfterStart(member, L">"))
        member.erase(member.find(L'>'));
    const size_t open = member.find(L'<');
    if (open != std::wstring::npos)
        member.erase(0, open + 1);
    ExtractUnpackedMember(member);
    if (HasExtension(member, L"exe")) {
        document_.clear();
        program_ = member;
        SetFunction(FunctionKind::StartExe);
    } else {
        document_ = member;
        SetFunction(FunctionKind::OpenDoc);
    }
    parameters_.clear();
}

void CExecute::ResolveArchivePath(std::wstring& path) {
    ExtractMember(path, PasswordUse::ResolveMember, false);
}

void CExecute::ExtractUnpackedMember(std::wstring& path) {
    ExtractMember(path, PasswordUse::UnpackedMember, true);
}

void CExecute::ResolveParameterArchivePath(std::wstring& parameters) {
    const size_t open = parameters.find(L'<');
    const size_t close = parameters.find(L'>');
    // Only a bracketed text of four characters or more is taken as the path.
    if (open == std::wstring::npos || close == std::wstring::npos || open + 4 >= close) {
        ResolveArchivePath(parameters);
        return;
    }
    const std::wstring inner = parameters.substr(open + 1, close - open - 1);
    std::wstring resolved = inner;
    ResolveArchivePath(resolved);
    ReplaceFirst(parameters, inner, resolved);
}

void CExecute::ExtractMember(std::wstring& path, PasswordUse use, bool emptyOnFailure) {
    const std::wstring lower = ToLower(path);
    if (path.empty() || !FoundAfterStart(lower, L".miroar?"))
        return;
    const size_t mark = lower.find(L'?');
    const std::wstring archivePath = lower.substr(0, mark);
    const std::wstring member = lower.substr(mark + 1);
    if (!FileExists(archivePath))
        return;

    std::wstring folder = unpackFolder_;
    if (use == PasswordUse::ResolveMember && !TemporaryTarget(folder))
        return;
    // The member name comes from the project text: one that climbs out of the folder (or names
    // a drive) is treated as a member that cannot be extracted.
    if (!CFileArchive::IsContainedName(member)) {
        if (emptyOnFailure)
            path.clear();
        return;
    }

    auto archive = std::make_unique<CFileArchive>();
    if (!OpenArchive(*archive, archivePath, use)) {
        path.clear();
        return;
    }
    // The member that runs must be the archive's: a file of its name is reused only when it holds
    // the member's bytes, and one that a program holds open leaves it a name of its own.
    const std::wstring target = JoinPath(folder, member);
    int32_t size = 0;
    const uint8_t* data = archive->GetEntryData(member, size);
    std::wstring written;
    if (data && ProvideFile(target, data, static_cast<size_t>(size), true, written))
        path = written;
    else if (emptyOnFailure)
        path.clear();
}

bool CExecute::OpenArchive(CFileArchive& archive, const std::wstring& path, PasswordUse use) {
    const std::wstring first =
        use == PasswordUse::UnpackedMember ? archivePassword_ : std::wstring();
    if (archive.OpenFile(path, first))
        return true;
    if (archive.LastError() != CFileArchive::kErrorPassword)
        return false;
    // The same password twice gives the same answer: only a different one is tried again.
    if (!menuPassword_.empty() && menuPassword_ != first) {
        if (archive.OpenFile(path, menuPassword_))
            return true;
        if (archive.LastError() != CFileArchive::kErrorPassword)
            return false;
    }
    std::wstring typed;
    if (!host_->AskPassword(typed))
        typed.clear();
    host_->WaitCursor(true);
    if (use != PasswordUse::ResolveMember)
        archivePassword_ = typed;
    return !typed.empty() && archive.OpenFile(path, typed);
}

void CExecute::UnpackArchive(std::wstring target, std::wstring archivePath) {
    unpackFolder_.clear();
    archivePassword_.clear();
    if (target.empty())
        target = L"TMP";
    const size_t mark = archivePath.find(L'?');
    if (mark != std::wstring::npos && mark >= 1)
        archivePath.erase(mark);
    if (!FileExists(archivePath))
        return;
    // Without a usable temporary folder nothing is unpacked at all.
    if (target == L"TMP" && !TemporaryTarget(target))
        return;
    unpackFolder_ = target;

    auto archive = std::make_unique<CFileArchive>();
    if (!OpenArchive(*archive, archivePath, PasswordUse::Unpack))
        return;
    // Skips entry names that would leave the target folder.
    archive->ExtractAll(target);
}

bool CExecute::TemporaryTarget(std::wstring& folder) {
    std::wstring temp, longTemp;
    if (!GetTempFolder(temp, longTemp) || !IsAbsoluteFolder(longTemp))
        return false;
    folder = JoinPath(longTemp, L"TQV");
    if (!FileExists(folder) && !CreateFolderPath(folder))
        folder = longTemp;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Execute

void CExecute::Execute() {
    if (host_ == nullHost_.get())
        return;
    if (function_.Is(FunctionKind::Undef)) {
        host_->ShowMessage(kNotLinkedText);
        return;
    }
    if (option_ == L"COPYAPP") {
        CopyApplication();
        return;
    }
    if (function_.Is(FunctionKind::MessageBox)) {
        if (!parameters_.empty()) {
            std::wstring text = parameters_;
            ReplaceAll(text, L"<BR>", L"\n");
            host_->ShowMessage(text);
        }
        return;
    }

    switch (function_.Value()) {
    case FunctionKind::Exit:
        if (!document_.empty())
            OpenDocument(document_, program_, parameters_, errorFile_);
        else if (!program_.empty())
            StartProgram(program_, parameters_);
        host_->CloseMenu();
        break;
    case FunctionKind::OpenDoc:
        if (!document_.empty())
            OpenDocument(document_, program_, parameters_, errorFile_);
        break;
    case FunctionKind::PlaySound:
        if (!document_.empty()) {
            soundFile_ = document_;
            host_->PostPlaySound(soundFile_);
        }
        break;
    case FunctionKind::StartExe:
        if (!program_.empty())
            StartProgram(program_, parameters_);
        break;
    case FunctionKind::ImageViewer:
        if (!document_.empty())
            host_->ShowImageViewer(document_, parameters_);
        break;
    case FunctionKind::Find:
        if (!folder_.empty())
            ShellRun(L"find", nullptr, nullptr, folder_.c_str());
        break;
    case FunctionKind::Explore:
        if (!folder_.empty())
            ShellRun(L"explore", folder_.c_str(), nullptr, nullptr);
        break;
    case FunctionKind::Email:
        SendEmail();
        break;
    default: // sub pages, popup menus and lists belong to the menu window
        break;
    }
}

bool CExecute::ShellRun(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                        const wchar_t* directory) {
    const int value = host_->RunShell(verb, file, parameters, directory);
    lastShellResult_ = value;
    shellStatus_ = value;
    if (value > 32) {
        host_->Sleep(1000);
        shellStatus_ = kShellSuccess;
        return true;
    }
    const std::wstring description = ShellErrorDescription(value);
    if (!description.empty())
        shellErrorText_ = description;
    return false;
}

bool CExecute::StartProgram(const std::wstring& program, const std::wstring& parameters) {
    std::wstring directory;
    const size_t slash = program.rfind(L'\\');
    if (slash != std::wstring::npos && slash >= 1)
        directory = program.substr(0, slash);
    if (ShellRun(L"open", program.c_str(), parameters.c_str(), directory.c_str()))
        return true;
    if (!FileExists(program) && internalMessages_)
        ShowFileMessage(6, program);
    return false;
}

bool CExecute::FindAssociatedProgram(const std::wstring& document, std::wstring& program) {
    std::wstring found;
    if (!host_->FindProgramFor(Quoted(document), found) || !FileExists(found))
        return false;
    program = found;
    return true;
}

bool CExecute::OpenWithAssociatedProgram(const std::wstring& document) {
    std::wstring program;
    return FindAssociatedProgram(document, program) && StartProgram(program, document);
}

void CExecute::OpenDocument(const std::wstring& document, const std::wstring& program,
                            std::wstring parameters, const std::wstring& errorFile) {
    std::wstring directory;
    const std::wstring upper = ToUpper(document);
    // Web addresses go to the shell as they are, without an existence test.
    if (!StartsWith(upper, L"HTTP://") && !StartsWith(upper, L"HTTPS://")) {
        if (!FileExists(document)) {
            if (internalMessages_)
                ShowFileMessage(6, document);
            return;
        }
        GetFolder(document, directory);
    }

    if (ShellRun(L"open", document.c_str(), nullptr, directory.c_str()))
        return;
    if (OpenWithAssociatedProgram(document))
        return;
    if (!program.empty()) {
        if (parameters.empty())
            parameters = Quoted(document);
        if (ShellRun(L"open", program.c_str(), parameters.c_str(), directory.c_str()))
            return;
    }

    if (!errorFile.empty() && FileExists(errorFile)) {
        if (HasExtension(errorFile, L"EXE")) {
            StartProgram(errorFile, std::wstring());
        } else if (!htmlViewer_.empty()) {
            StartProgram(htmlViewer_, Quoted(errorFile));
        } else if (messages_) {
            messages_->ShowError2(L"FILE", 7, document, shellErrorText_);
        }
        return;
    }
    if (messages_ && internalMessages_)
        messages_->ShowError2(L"FILE", 7, document, shellErrorText_);
}

void CExecute::SendEmail() {
    std::wstring address = L"MAILTO:" + document_;
    if (!parameters_.empty()) {
        std::wstring subject, body;
        if (FoundAfterStart(parameters_, L"|")) {
            const size_t bar = parameters_.find(L'|');
            subject = parameters_.substr(0, bar);
            body = parameters_.substr(bar + 1);
            ReplaceAll(body, L"<BR>", L"%0d%0a");
        }
        address += L"?SUBJECT=" + subject + L"&BODY=" + body + L"%0d%0a";
    }
    ShellRun(L"open", address.c_str(), nullptr, nullptr);
}

void CExecute::CopyApplication() {
    if (!function_.Is(FunctionKind::StartExe) || program_.empty() ||
        ToUpper(program_).find(L"MIRO-FILECOPY.EXE") == std::wstring::npos)
        return;
    std::wstring destination, commandLine;
    if (!host_->CopyAppDialog(parameters_, destination, commandLine))
        return;
    // A folder that cannot be created is left to the copy program to report.
    if (!FileExists(destination))
        CreateFolderPath(destination);
    StartProgram(program_, commandLine);
}

void CExecute::ShowFileMessage(int number, const std::wstring& value) const {
    if (messages_)
        messages_->ShowError(L"FILE", number, value);
}
