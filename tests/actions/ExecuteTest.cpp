// The function dispatcher on the in-memory platform with a host that records every shell call,
// dialog and message, in order.
#include "MemoryFileSystem.h"
#include "archive/CArchiveWriter.h"
#include "actions/CExecute.h"
#include "archive/CFileArchive.h"
#include "model/CLink.h"
#include "model/CMenuDoc.h"
#include "model/CMessageManager.h"
#include "base/Clock.h"
#include "actions/IExecuteHost.h"
#include "base/PortableProfileStore.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Events = std::vector<std::wstring>;
using Entries = std::vector<std::pair<std::wstring, std::string>>;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A refused entry is reported with the writer's own text and the rest is still packed. EXPECT is
// used because ASSERT leaves the function without a value, which does not compile in one that
// returns something.
std::vector<uint8_t> MakeArchive(const Entries& entries, const std::wstring& password = L"") {
    CArchiveWriter writer;
    for (const auto& entry : entries)
        EXPECT_TRUE(writer.AddEntry(entry.first, Bytes(entry.second))) << ToUtf8(writer.Error());
    return writer.Write(password);
}

// Paths resolved as Windows resolves them ("." and ".." components), over the in-memory files,
// so that a path that climbs out of its folder lands where it would on a real disk.
class WindowsPathFileSystem final : public IFileSystem {
public:
    // Open to the tests, which set up and inspect files here directly. Paths given to it that way
    // are not resolved, so they have to be written without "." and "..".
    MemoryFileSystem mem;

    // Walks the components after the drive and keeps those that count. "C:\Temp\TQV\..\evil.txt"
    // collects Temp and TQV, drops TQV at the "..", adds evil.txt and becomes "C:\Temp\evil.txt".
    static std::wstring Resolve(const std::wstring& path) {
        // Only a path with a drive and a backslash is resolved. Others, such as "Temp" or "\",
        // pass unchanged, and the test without a temporary folder uses both as they are.
        if (path.size() < 3 || path[1] != L':' || path[2] != L'\\')
            return path;
        std::vector<std::wstring> parts;
        std::wstring rest = path.substr(3), part;
        while (!rest.empty()) {
            TakeToken(rest, L"\\", part);
            if (part == L"..") {
                // A ".." at the root has nothing to remove and is ignored, as on Windows, so
                // "C:\..\a" stays on the drive as "C:\a".
                if (!parts.empty())
                    parts.pop_back();
            } else if (part != L"." && !part.empty()) {
                parts.push_back(part);
            }
        }
        std::wstring out = path.substr(0, 2);
        for (const auto& p : parts)
            out += L"\\" + p;
        // With no component left, the root needs its backslash back: "C:\Temp\.." gives "C:\" and
        // not "C:", which would name the drive's current folder.
        return parts.empty() ? out + L"\\" : out;
    }

    bool Exists(const std::wstring& p) override { return mem.Exists(Resolve(p)); }
    bool IsFolder(const std::wstring& p) override { return mem.IsFolder(Resolve(p)); }
    bool ReadFile(const std::wstring& p, std::vector<uint8_t>& b) override {
        return mem.ReadFile(Resolve(p), b);
    }
    bool WriteFile(const std::wstring& p, const uint8_t* d, size_t s) override {
        return mem.WriteFile(Resolve(p), d, s);
    }
    bool CreateFolder(const std::wstring& p) override { return mem.CreateFolder(Resolve(p)); }
    std::wstring CurrentFolder() override { return mem.CurrentFolder(); }
    bool SetCurrentFolder(const std::wstring& p) override {
        return mem.SetCurrentFolder(Resolve(p));
    }
    bool GetEnvironment(const std::wstring& n, std::wstring& v) override {
        return mem.GetEnvironment(n, v);
    }
    std::wstring DisplayName(const std::wstring& p) override { return mem.DisplayName(p); }

private:
    // Moves the part before the first separator into token and leaves the part after it in text.
    // The skip by one character is right only for a separator of that length.
    static void TakeToken(std::wstring& text, const std::wstring& sep, std::wstring& token) {
        const size_t at = text.find(sep);
        token = text.substr(0, at);
        // Without a separator the rest must become empty. Adding 1 to npos would wrap to 0, hand
        // back the whole text again and keep the loop in Resolve running forever.
        text = at == std::wstring::npos ? std::wstring() : text.substr(at + 1);
    }
};

// Keeps a null pointer apart from an empty string in the recorded events: a document is opened
// with "(none)" as its parameters, a program without parameters with an empty field.
std::wstring Arg(const wchar_t* text) {
    return text ? std::wstring(text) : std::wstring(L"(none)");
}

// Records every call as one line of text; answers from what the test set up.
class RecordingHost final : public IExecuteHost {
public:
    // One list for calls of different kinds, so a comparison also checks their order, for example
    // that the menu closes after the last action was started.
    Events events;
    std::map<std::wstring, int> shellResults; // by file; any other call succeeds with 42
    // Looked up by the document text exactly as it is passed in, which for CExecute includes the
    // quotes around the path.
    std::map<std::wstring, std::wstring> associations;
    std::deque<std::wstring> passwords;       // typed in turn; cancelled when none is left
    const wchar_t* targetFolder = nullptr;    // null: the target dialog is cancelled
    const wchar_t* copyDestination = nullptr; // null: the copy dialog is cancelled
    std::wstring copyCommandLine;
    std::vector<std::wstring> postedSounds;

    // Records the call before answering. As with ShellExecute, a result above 32 is a success, so
    // an entry of 32 or less in shellResults makes the start of that file fail.
    int RunShell(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                 const wchar_t* directory) override {
        events.push_back(Arg(verb) + L"|" + Arg(file) + L"|" + Arg(parameters) + L"|" +
                         Arg(directory));
        auto it = shellResults.find(Arg(file));
        return it == shellResults.end() ? 42 : it->second;
    }
    bool FindProgramFor(const std::wstring& document, std::wstring& program) override {
        events.push_back(L"associated " + document);
        auto it = associations.find(document);
        // A document without an association leaves program untouched and reports failure.
        if (it == associations.end())
            return false;
        program = it->second;
        return true;
    }
    void Sleep(unsigned ms) override { events.push_back(L"sleep " + std::to_wstring(ms)); }
    void WaitCursor(bool on) override { events.push_back(on ? L"cursor on" : L"cursor off"); }
    void ShowMessage(const std::wstring& text) override { events.push_back(L"message " + text); }
    // The event is recorded before the answer is known, so a cancelled dialog shows up in events
    // just like an answered one.
    bool AskPassword(std::wstring& password) override {
        events.push_back(L"password dialog");
        if (passwords.empty())
            return false;
        password = passwords.front();
        passwords.pop_front();
        return true;
    }
    bool AskTargetFolder(std::wstring& folder) override {
        events.push_back(L"target dialog");
        if (!targetFolder)
            return false;
        folder = targetFolder;
        return true;
    }
    bool CopyAppDialog(const std::wstring& parameters, std::wstring& destination,
                       std::wstring& commandLine) override {
        events.push_back(L"copy dialog " + parameters);
        if (!copyDestination)
            return false;
        destination = copyDestination;
        commandLine = copyCommandLine;
        return true;
    }
    void ShowImageViewer(const std::wstring& picture, const std::wstring& sizing) override {
        events.push_back(L"image " + picture + L"|" + sizing);
    }
    void PostPlaySound(const std::wstring& file) override {
        // Also kept apart from events, so that a test can compare the files alone, without the
        // other calls in between.
        postedSounds.push_back(file);
        events.push_back(L"sound " + file);
    }
    void CloseMenu() override { events.push_back(L"close"); }
};

// A link from entries written "KEY=value" and separated by "|"; U+00A6 stands for a "|" inside
// a value.
CLink MakeLink(const std::wstring& entries) {
    std::wstring record = entries;
    // Both replacements happen in one pass over the characters. Done one after the other, a "|"
    // made from U+00A6 could be taken for a separator and split the value in two.
    for (auto& c : record) {
        if (c == L'|')
            c = kRecordSeparator;
        else if (c == kLinkSeparator)
            c = L'|';
    }
    CLink link;
    // The last entry is closed by a separator too, like the ones before it.
    link.ReadFromRecord(record + kRecordSeparator);
    return link;
}

const wchar_t kBase[] = L"E:\\Menu";

// Gives each test a disk with two archives, a temporary folder and a host that records, all wired
// to one CExecute. Tests call Prepared to see only what Prepare made of a link, or Run to carry it
// out as well; a test that calls them several times clears host.events in between where it
// compares them.
class ExecuteTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs.mem.AddFolder(L"C:\\Temp");
        // The target folders that the dialogs answer with lie on this drive.
        fs.mem.AddFolder(L"D:\\");
        fs.mem.SetEnvironment(L"TEMP", L"C:\\Temp");
        fs.mem.SetEnvironment(L"ComSpec", L"C:\\Windows\\cmd.exe");
        // The file has to exist: a ComSpec that names a missing file is not used, as
        // ComSpecFallsBackToCmdExe shows.
        fs.mem.AddTextFile(L"C:\\Windows\\cmd.exe", "MZ");
        fs.mem.AddTextFile(L"E:\\Menu\\doc.pdf", "%PDF");
        fs.mem.AddTextFile(L"E:\\Menu\\bin\\tool.exe", "MZ");
        // The last entry climbs out of the folder it is unpacked to. Tests look for it one level
        // above the target, where it would land if it were written.
        fs.mem.AddFile(L"E:\\Menu\\Data.miroar", MakeArchive({{L"ReadMe.txt", "read me"},
                                                              {L"setup.exe", "MZ setup"},
                                                              {L"bin\\lib.dll", "lib"},
                                                              {L"..\\evil.txt", "evil"}}));
        fs.mem.AddFile(L"E:\\Menu\\Locked.miroar",
                       MakeArchive({{L"secret.txt", "hidden"}, {L"run.exe", "MZ"}}, L"pass"));
        // The error texts that the tests compare are the English ones.
        messages.SetLanguage(L"ENGLISH");
        messages.RegisterAll();
        exec.SetMessageManager(&messages);
    }

    void Run(const std::wstring& entries) {
        exec.Prepare(MakeLink(entries), kBase);
        exec.Execute();
    }
    // The prepared request in one line: function, document, program, parameters, folder,
    // error file, internal messages.
    std::wstring Prepared(const std::wstring& entries) {
        // Nothing is executed here, but Prepare alone can already unpack files, open the password
        // or target dialog and turn on the wait cursor.
        exec.Prepare(MakeLink(entries), kBase);
        return exec.Function().StoredName() + L"|" + exec.Document() + L"|" + exec.Program() +
               L"|" + exec.Parameters() + L"|" + exec.Folder() + L"|" + exec.ErrorFile() +
               (exec.InternalMessages() ? L"|intern" : L"");
    }
    // Tells a missing file from an empty one, which gives an empty text.
    std::string FileText(const std::wstring& path) {
        const auto* bytes = fs.mem.FileBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
    }

    // The members depend on each other in this order: platform points to fs and boxes, and exec to
    // host. Members are destroyed in reverse, so whatever is pointed to lives longer.
    WindowsPathFileSystem fs;
    // Collects the error boxes. The texts that a button shows through the host go to host.events
    // instead, so a test may have to check both.
    RecordingMessageBox boxes;
    ScopedPlatform platform{Platform{&fs, nullptr, &boxes, nullptr}};
    CMessageManager messages;
    RecordingHost host;
    CExecute exec{&host};
};

// ---------------------------------------------------------------------------------------------
// Prepare

TEST_F(ExecuteTest, PrepareResolvesPlaceholdersQuotesAndArchiveMembers) {
    // The expected text is the line that Prepared builds, so "OPENDOC|||||" is a function whose
    // five other fields are empty. An UNPACK that names a member turns into the function for it:
    // setup.exe gives STARTEXE and readme.txt gives OPENDOC, with the parameters emptied in both.
    struct Case {
        const wchar_t* link;
        const wchar_t* prepared;
    } cases[] = {
        // The base folder: first occurrence in the file fields, every one in the parameters.
        {L"FUNC=OPENDOC|DOC_FILE=%CURRENTDIR%\\a%CURRENTDIR%|EXE_FILE=%CURRENTDIR%\\x.exe|"
         L"PARAM_FILE=%CURRENTDIR%\\1 %CURRENTDIR%\\2|FOLDER_FILE=%CURRENTDIR%|"
         L"ERROR_FILE=%CURRENTDIR%\\e.htm",
         L"OPENDOC|E:\\Menu\\a%CURRENTDIR%|E:\\Menu\\x.exe|E:\\Menu\\1 E:\\Menu\\2|E:\\Menu|"
         L"E:\\Menu\\e.htm"},
        // %OS% is removed once; %COMSPEC% only at the start of the program.
        {L"FUNC=STARTEXE|EXE_FILE=%OS%a%OS%.exe", L"STARTEXE||a%OS%.exe|||"},
        {L"FUNC=STARTEXE|EXE_FILE=%COMSPEC% /c x", L"STARTEXE||C:\\Windows\\cmd.exe /c x|||"},
        {L"FUNC=STARTEXE|EXE_FILE=run %COMSPEC%", L"STARTEXE||run %COMSPEC%|||"},
        // Angle brackets become quotes, "<BR>" survives and a written "[BR]" becomes "<BR>".
        {L"FUNC=STARTEXE|PARAM_FILE=/f <C:\\a b\\x.txt> One<BR>Two [BR]",
         L"STARTEXE|||/f \"C:\\a b\\x.txt\" One<BR>Two <BR>||"},
        // %INTERN% only switches the messages on.
        {L"FUNC=OPENDOC|ERROR_FILE=%INTERN%", L"OPENDOC||||||intern"},
        {L"FUNC=OPENDOC|ERROR_FILE=x%INTERN%", L"OPENDOC|||||x%INTERN%"},
        // An archive member goes to the temporary "TQV" folder under its lower-case name.
        {L"FUNC=OPENDOC|DOC_FILE=%CURRENTDIR%\\Data.miroar?ReadMe.TXT",
         L"OPENDOC|C:\\Temp\\TQV\\readme.txt||||"},
        {L"FUNC=STARTEXE|EXE_FILE=%CURRENTDIR%\\DATA.MIROAR?setup.exe",
         L"STARTEXE||C:\\Temp\\TQV\\setup.exe|||"},
        // A member in the parameters: the bracketed path, or the whole parameters.
        {L"FUNC=STARTEXE|PARAM_FILE=/i <%CURRENTDIR%\\Data.miroar?readme.txt> /q",
         L"STARTEXE|||/i \"C:\\Temp\\TQV\\readme.txt\" /q||"},
        {L"FUNC=STARTEXE|PARAM_FILE=%CURRENTDIR%\\Data.miroar?readme.txt",
         L"STARTEXE|||C:\\Temp\\TQV\\readme.txt||"},
        // A missing archive or member leaves the path as written.
        {L"FUNC=OPENDOC|DOC_FILE=E:\\Menu\\None.miroar?a.txt",
         L"OPENDOC|E:\\Menu\\None.miroar?a.txt||||"},
        {L"FUNC=OPENDOC|DOC_FILE=E:\\Menu\\Data.miroar?none.txt",
         L"OPENDOC|E:\\Menu\\Data.miroar?none.txt||||"},
        // A member that climbs out of the folder is never written.
        {L"FUNC=OPENDOC|DOC_FILE=E:\\Menu\\Data.miroar?..\\evil.txt",
         L"OPENDOC|E:\\Menu\\Data.miroar?..\\evil.txt||||"},
        // UNPACK to the temporary folder without a dialog, then the member as a program or a
        // document.
        {L"FUNC=UNPACK|DOC_FILE=%CURRENTDIR%\\Data.miroar|"
         L"PARAM_FILE=/target=tmp <%CURRENTDIR%\\Data.miroar?setup.exe>",
         L"STARTEXE||C:\\Temp\\TQV\\setup.exe|||"},
        {L"FUNC=UNPACK|DOC_FILE=%CURRENTDIR%\\Data.miroar|"
         L"PARAM_FILE=/TARGET=%Temp% <%CURRENTDIR%\\Data.miroar?ReadMe.txt>",
         L"OPENDOC|C:\\Temp\\TQV\\readme.txt||||"},
        {L"FUNC=UNPACK|DOC_FILE=%CURRENTDIR%\\Data.miroar|"
         L"PARAM_FILE=/target=tmp <%CURRENTDIR%\\Data.miroar?missing.exe>",
         L"OPENDOC|||||"},
        // The target dialog is cancelled (no target given): nothing to run (the parameters'
        // member is still resolved as any other).
        {L"FUNC=UNPACK|DOC_FILE=%CURRENTDIR%\\Data.miroar|"
         L"PARAM_FILE=<%CURRENTDIR%\\Data.miroar?setup.exe>",
         L"UNDEF|E:\\Menu\\Data.miroar||\"C:\\Temp\\TQV\\setup.exe\"||"},
        // UNPACK without a member stays UNPACK and runs nothing.
        {L"FUNC=UNPACK|DOC_FILE=%CURRENTDIR%\\Data.miroar|PARAM_FILE=/target=tmp",
         L"UNPACK|E:\\Menu\\Data.miroar||/target=tmp||"},
    };
    // The cases run on the same CExecute, so each Prepare has to replace what the one before left.
    // The case with "x%INTERN%" follows one that switched the internal messages on and expects
    // them off.
    for (const auto& c : cases) {
        EXPECT_EQ(Prepared(c.link), c.prepared) << ToUtf8(c.link);
    }
    EXPECT_EQ(FileText(L"C:\\Temp\\TQV\\readme.txt"), "read me");
    EXPECT_EQ(FileText(L"C:\\Temp\\TQV\\setup.exe"), "MZ setup");
    EXPECT_EQ(FileText(L"C:\\Temp\\TQV\\bin\\lib.dll"), "lib") << "UNPACK takes every entry";
    // This is where "..\evil.txt" would land from the folder C:\Temp\TQV once the path is
    // resolved.
    EXPECT_FALSE(fs.mem.Exists(L"C:\\Temp\\evil.txt"));
    // A member that the archive lacks must not leave an empty file behind.
    EXPECT_FALSE(fs.mem.Exists(L"C:\\Temp\\TQV\\none.txt"));
}

TEST_F(ExecuteTest, PlaceholderInTheBaseFolderIsInsertedOnce) {
    // The inserted folder contains the placeholder itself. The search has to go on behind the
    // inserted text; starting over from the beginning would find the placeholder again each time.
    exec.Prepare(MakeLink(L"FUNC=STARTEXE|PARAM_FILE=%CURRENTDIR% %CURRENTDIR%"),
                 L"X:\\%CURRENTDIR%");
    EXPECT_EQ(exec.Parameters(), L"X:\\%CURRENTDIR% X:\\%CURRENTDIR%");
}

TEST_F(ExecuteTest, ComSpecFallsBackToCmdExe) {
    // The variable is set but its file is missing, so the bare name cmd.exe takes its place and
    // the rest of the program field, " /k", is kept.
    fs.mem.SetEnvironment(L"ComSpec", L"C:\\Gone\\cmd.exe");
    EXPECT_EQ(Prepared(L"FUNC=STARTEXE|EXE_FILE=%COMSPEC% /k"), L"STARTEXE||cmd.exe /k|||");
}

TEST_F(ExecuteTest, UnpackAsksForTheTargetFolder) {
    host.targetFolder = L"D:\\Out";
    // The "?x" behind the archive does not limit the unpacking: bin\lib.dll is written as well.
    // Without a /target switch in the parameters, the folder comes from the dialog.
    EXPECT_EQ(Prepared(L"FUNC=UNPACK|DOC_FILE=%CURRENTDIR%\\Data.miroar?x|"
                       L"PARAM_FILE=<E:\\Menu\\Data.miroar?readme.txt>"),
              L"OPENDOC|D:\\Out\\readme.txt||||");
    EXPECT_EQ(host.events, (Events{L"target dialog", L"cursor on"}));
    EXPECT_EQ(exec.UnpackFolder(), L"D:\\Out");
    EXPECT_EQ(FileText(L"D:\\Out\\bin\\lib.dll"), "lib");
    // With D:\Out as the target, the climbing entry would end up here.
    EXPECT_FALSE(fs.mem.Exists(L"D:\\evil.txt"));

    // Cancelled: the member is not there, so the button is not linked.
    host.targetFolder = nullptr;
    host.events.clear();
    Run(L"FUNC=UNPACK|DOC_FILE=%CURRENTDIR%\\Data.miroar|"
        L"PARAM_FILE=<E:\\Menu\\Data.miroar?readme.txt>");
    // Cancelling leaves the link without a function, so Execute shows the text for an unlinked
    // button instead of starting setup or opening a document.
    EXPECT_EQ(host.events, (Events{L"target dialog", L"cursor on",
                                   std::wstring(L"message ") + CExecute::kNotLinkedText}));
    // The folder of the earlier, successful unpacking must not remain after a cancelled one.
    EXPECT_EQ(exec.UnpackFolder(), L"");
}

TEST_F(ExecuteTest, ResourceFilesComeFromTheProjectArchive) {
    PortableProfileStore store;
    // Only the profile store is replaced here. The fixture's file system stays in use: the files
    // checked below are found in fs.
    ScopedPlatform profiles{Platform{nullptr, &store, nullptr, nullptr}};
    CArchiveWriter writer;
    writer.AddEntry(L"START.MENU", Bytes("[MENU]\r\nNAME=Packed\r\n"));
    writer.AddEntry(L"Manual.pdf", Bytes("%PDF manual"));
    writer.AddEntry(L"help.htm", Bytes("<html>"));
    const std::vector<uint8_t> image = writer.Write();
    CFileArchive archive;
    // ASSERT, because the steps after it make no sense without an open archive.
    ASSERT_TRUE(archive.OpenMemory(image.data(), image.size()));
    CMenuDoc doc;
    // Neither doc nor archive is handed to exec in this test, so finding the resource files rests
    // on what loading the project has put in place.
    ASSERT_TRUE(doc.Load(L"START.MENU", kBase, &archive));
    fs.mem.AddTextFile(L"E:\\Menu\\RESOURCE\\disk.pdf", "disk");

    // A resource file is written under a prefix with the day's stamp, followed by its name as the
    // archive spells it: the link asks for manual.pdf and gets Manual.pdf.
    const std::wstring temp = L"C:\\Temp\\TQV\\RES-" + TodayStamp() + L"_";
    EXPECT_EQ(Prepared(L"FUNC=OPENDOC|DOC_FILE=%CURRENTDIR%\\RESOURCE\\manual.pdf|"
                       L"ERROR_FILE=help.htm"),
              L"OPENDOC|" + temp + L"Manual.pdf||||" + temp + L"help.htm");
    EXPECT_EQ(FileText(temp + L"Manual.pdf"), "%PDF manual");
    // Only a missing document whose name holds "RESOURCE" is looked for in the archive.
    EXPECT_EQ(Prepared(L"FUNC=OPENDOC|DOC_FILE=%CURRENTDIR%\\manual.pdf"),
              L"OPENDOC|E:\\Menu\\manual.pdf||||");
    // A file that exists on disk is used where it lies and is not looked for in the archive.
    EXPECT_EQ(Prepared(L"FUNC=OPENDOC|DOC_FILE=%CURRENTDIR%\\RESOURCE\\disk.pdf"),
              L"OPENDOC|E:\\Menu\\RESOURCE\\disk.pdf||||");
}

TEST_F(ExecuteTest, WithoutATemporaryFolderNothingIsWritten) {
    // No TEMP and TMP, or values that are not absolute folders (they would land in the
    // current folder or the root of the current drive).
    const wchar_t* temps[] = {nullptr, L"Temp", L"\\"};
    // Both odd folders are made to exist, so they can only be turned down for the form of their
    // path and not because they are missing.
    fs.mem.AddFolder(L"Temp");
    fs.mem.AddFolder(L"\\");
    for (const wchar_t* temp : temps) {
        MemoryFileSystem& mem = fs.mem;
        mem.SetEnvironment(L"TEMP", temp ? temp : L"");
        mem.SetEnvironment(L"TMP", temp ? temp : L"");
        // The counter is taken anew in each round; an unchanged value afterwards shows that
        // neither link wrote a file, under whatever name.
        const int writes = mem.writes;
        EXPECT_EQ(Prepared(L"FUNC=OPENDOC|DOC_FILE=E:\\Menu\\Data.miroar?readme.txt"),
                  L"OPENDOC|E:\\Menu\\Data.miroar?readme.txt||||");
        // Unpacking without a target leaves no function to run, and the member in the parameters
        // keeps its path in the archive, now between quotes.
        EXPECT_EQ(
            Prepared(L"FUNC=UNPACK|DOC_FILE=E:\\Menu\\Data.miroar|"
                     L"PARAM_FILE=/target=tmp <E:\\Menu\\Data.miroar?setup.exe>"),
            L"UNDEF|E:\\Menu\\Data.miroar||/target=tmp \"E:\\Menu\\Data.miroar?setup.exe\"||");
        EXPECT_EQ(mem.writes, writes) << (temp ? ToUtf8(temp) : "unset");
    }
}

TEST_F(ExecuteTest, ProtectedArchiveTriesMenuPasswordThenAsksOnce) {
    const wchar_t kLink[] = L"FUNC=OPENDOC|DOC_FILE=E:\\Menu\\Locked.miroar?secret.txt";
    exec.SetMenuPassword(L"pass");
    EXPECT_EQ(Prepared(kLink), L"OPENDOC|C:\\Temp\\TQV\\secret.txt||||");
    EXPECT_TRUE(host.events.empty()) << "the menu password opens it silently";

    // A wrong menu password is no failure yet: it leads to the dialog, whose answer then opens the
    // archive.
    exec.SetMenuPassword(L"other");
    host.passwords = {L"pass"};
    EXPECT_EQ(Prepared(kLink), L"OPENDOC|C:\\Temp\\TQV\\secret.txt||||");
    EXPECT_EQ(host.events, (Events{L"password dialog", L"cursor on"}));
    EXPECT_EQ(exec.ArchivePassword(), L"") << "a typed password is not kept for a member";

    // Wrong or cancelled: the archive stays shut and the document empty.
    for (const auto& typed : {std::deque<std::wstring>{L"wrong"}, std::deque<std::wstring>{}}) {
        host.events.clear();
        host.passwords = typed;
        // A shut archive empties the document, unlike a missing member, whose path stays as
        // written. The single dialog event shows that a wrong password is not asked for again.
        EXPECT_EQ(Prepared(kLink), L"OPENDOC|||||");
        EXPECT_EQ(host.events, (Events{L"password dialog", L"cursor on"}));
    }
}

TEST_F(ExecuteTest, UnpackKeepsTheTypedPasswordForItsMember) {
    host.passwords = {L"pass"};
    EXPECT_EQ(Prepared(L"FUNC=UNPACK|DOC_FILE=E:\\Menu\\Locked.miroar|"
                       L"PARAM_FILE=/TARGET=TMP <E:\\Menu\\Locked.miroar?run.exe>"),
              L"STARTEXE||C:\\Temp\\TQV\\run.exe|||");
    // One dialog for two uses: the archive is unpacked and its member run.exe is then resolved
    // with the password typed for the first. That is why it is kept here, while a plain member
    // forgets it.
    EXPECT_EQ(host.events, (Events{L"password dialog", L"cursor on"}));
    EXPECT_EQ(exec.ArchivePassword(), L"pass");
    EXPECT_EQ(FileText(L"C:\\Temp\\TQV\\secret.txt"), "hidden");
}

// ---------------------------------------------------------------------------------------------
// Execute

TEST_F(ExecuteTest, UnlinkedButtonsShowTheBilingualText) {
    // Compares the characters, since the other tests use the constant itself and would not notice
    // a change of its text.
    EXPECT_STREQ(CExecute::kNotLinkedText,
                 L"This button is not linked to a function.\n"
                 L"Die Schaltfl\u00E4che ist mit keiner Funktion verkn\u00FCpft.");
    // No function, an unknown one and one in lower case are treated alike, so function names are
    // case-sensitive. The existing document in two of the links does not help.
    for (const wchar_t* link : {L"DOC_FILE=E:\\Menu\\doc.pdf", L"FUNC=MINIMIZE",
                                L"FUNC=opendoc|DOC_FILE=E:\\Menu\\doc.pdf"}) {
        host.events.clear();
        Run(link);
        EXPECT_EQ(host.events, (Events{std::wstring(L"message ") + CExecute::kNotLinkedText}))
            << ToUtf8(link);
    }
}

TEST_F(ExecuteTest, CopyApplicationOnlyForTheCopyProgram) {
    // The angle brackets turn into quotes during Prepare, so the dialog receives /SRC="X:\Tool",
    // as the events below show.
    const wchar_t kCopier[] = L"FUNC=STARTEXE|EXE_FILE=E:\\Menu\\Tools\\Miro-FileCopy.exe|"
                              L"PARAM_FILE=/SRC=<X:\\Tool> /DST=%USER%";
    // Not a STARTEXE, or another program: nothing at all.
    Run(L"FUNC=OPENDOC|OPTION=COPYAPP|DOC_FILE=E:\\Menu\\doc.pdf");
    Run(L"FUNC=STARTEXE|OPTION=COPYAPP|EXE_FILE=E:\\Menu\\bin\\tool.exe");
    EXPECT_TRUE(host.events.empty());

    // Cancelled: nothing is started.
    Run(std::wstring(kCopier) + L"|OPTION=COPYAPP");
    EXPECT_EQ(host.events, (Events{L"copy dialog /SRC=\"X:\\Tool\" /DST=%USER%"}));

    host.events.clear();
    host.copyDestination = L"D:\\Apps\\Tool";
    host.copyCommandLine = L"/SRC=\"X:\\Tool\" /DST=\"D:\\Apps\\Tool\" ";
    Run(std::wstring(kCopier) + L"|OPTION=COPYAPP");
    // The command line that the dialog returned replaces the link's parameters, and the program
    // runs in its own folder.
    EXPECT_EQ(host.events, (Events{L"copy dialog /SRC=\"X:\\Tool\" /DST=%USER%",
                                   L"open|E:\\Menu\\Tools\\Miro-FileCopy.exe|/SRC=\"X:\\Tool\" "
                                   L"/DST=\"D:\\Apps\\Tool\" |E:\\Menu\\Tools",
                                   L"sleep 1000"}));
    // The host only records the dialog and creates nothing, so the destination folder was made by
    // Execute.
    EXPECT_TRUE(fs.mem.IsFolder(L"D:\\Apps\\Tool"));

    // The option is case-sensitive: otherwise the copy program starts as a plain program.
    host.events.clear();
    Run(std::wstring(kCopier) + L"|OPTION=copyapp");
    EXPECT_EQ(host.events, (Events{L"open|E:\\Menu\\Tools\\Miro-FileCopy.exe|/SRC=\"X:\\Tool\" "
                                   L"/DST=%USER%|E:\\Menu\\Tools",
                                   L"sleep 1000"}));
}

TEST_F(ExecuteTest, SimpleFunctions) {
    struct Case {
        const wchar_t* link;
        Events events;
    } cases[] = {
        {L"FUNC=MESSAGEBOX|PARAM_FILE=One<BR>Two", {L"message One\nTwo"}},
        {L"FUNC=MESSAGEBOX", {}},
        {L"FUNC=IMAGE_VIEWER|DOC_FILE=E:\\pic.png|PARAM_FILE=FIT", {L"image E:\\pic.png|FIT"}},
        {L"FUNC=IMAGE_VIEWER", {}},
        {L"FUNC=PLAYSOUND|DOC_FILE=E:\\a.wav", {L"sound E:\\a.wav"}},
        {L"FUNC=PLAYSOUND", {}},
        {L"FUNC=FIND|FOLDER_FILE=E:\\Docs", {L"find|(none)|(none)|E:\\Docs", L"sleep 1000"}},
        {L"FUNC=EXPLORE|FOLDER_FILE=E:\\Docs", {L"explore|E:\\Docs|(none)|(none)", L"sleep 1000"}},
        {L"FUNC=EXPLORE", {}},
        {L"FUNC=STARTEXE", {}},
        {L"FUNC=OPENDOC", {}},
        {L"FUNC=SUBMENU|DOC_FILE=sub", {}},
        {L"FUNC=LISTBOX|DOC_FILE=E:\\Menu\\doc.pdf", {}},
        // E-mail: subject and body after a "|" at position 1 or more, "<BR>" as CR LF.
        {L"FUNC=EMAIL|DOC_FILE=A|PARAM_FILE=Order\u00A6Line 1<BR>Line 2",
         {L"open|MAILTO:A?SUBJECT=Order&BODY=Line 1%0d%0aLine 2%0d%0a|(none)|(none)",
          L"sleep 1000"}},
        {L"FUNC=EMAIL|DOC_FILE=a@b.de|PARAM_FILE=No bar",
         {L"open|MAILTO:a@b.de?SUBJECT=&BODY=%0d%0a|(none)|(none)", L"sleep 1000"}},
        {L"FUNC=EMAIL|DOC_FILE=a@b.de|PARAM_FILE=\u00A6Body",
         {L"open|MAILTO:a@b.de?SUBJECT=&BODY=%0d%0a|(none)|(none)", L"sleep 1000"}},
        {L"FUNC=EMAIL|DOC_FILE=a@b.de", {L"open|MAILTO:a@b.de|(none)|(none)", L"sleep 1000"}},
        // EXIT: the last action, if any, then the menu closes.
        {L"FUNC=EXIT", {L"close"}},
        {L"FUNC=EXIT|EXE_FILE=E:\\Menu\\bin\\tool.exe",
         {L"open|E:\\Menu\\bin\\tool.exe||E:\\Menu\\bin", L"sleep 1000", L"close"}},
        {L"FUNC=EXIT|DOC_FILE=E:\\Menu\\doc.pdf|EXE_FILE=E:\\Menu\\bin\\tool.exe",
         {L"open|E:\\Menu\\doc.pdf|(none)|E:\\Menu", L"sleep 1000", L"close"}},
    };
    for (const auto& c : cases) {
        host.events.clear();
        Run(c.link);
        EXPECT_EQ(host.events, c.events) << ToUtf8(c.link);
    }
}

TEST_F(ExecuteTest, EachSoundRequestCarriesItsOwnFile) {
    Run(L"FUNC=PLAYSOUND|DOC_FILE=%CURRENTDIR%\\a.wav");
    Run(L"FUNC=PLAYSOUND|DOC_FILE=%CURRENTDIR%\\b.wav");
    Run(L"FUNC=OPENDOC|DOC_FILE=E:\\Menu\\doc.pdf");
    // The second request must not replace the file of the first, which may not have been played
    // yet, and opening a document adds no sound.
    EXPECT_EQ(host.postedSounds,
              (std::vector<std::wstring>{L"E:\\Menu\\a.wav", L"E:\\Menu\\b.wav"}));
    // Still the last sound, although a link without one was run after it.
    EXPECT_EQ(exec.SoundFile(), L"E:\\Menu\\b.wav");
}

TEST_F(ExecuteTest, OpenDocumentFallsBackStepByStep) {
    fs.mem.AddTextFile(L"E:\\Menu\\Reader\\reader.exe", "MZ");
    fs.mem.AddTextFile(L"E:\\Menu\\err.exe", "MZ");
    fs.mem.AddTextFile(L"E:\\Menu\\err.htm", "<html>");
    const std::wstring doc = L"E:\\Menu\\doc.pdf";
    // The association is asked for with the path in quotes, and the link's program gets this form
    // when it has no parameters of its own. The associated program is given the path without
    // quotes.
    const std::wstring quotedDoc = L"\"" + doc + L"\"";
    const std::wstring openDoc = L"open|" + doc + L"|(none)|E:\\Menu";
    const std::wstring askAssociated = L"associated " + quotedDoc;
    // The text for shell result 31, with which the cases below make the document fail.
    const std::wstring noProgram = L"There is no application associated with the given file "
                                   L"name extension";
    const std::wstring cannotOpen = L"Error\n\nFile: \n\"" + doc +
                                    L"\"\n cannot be opened.\nSystem error:\n\"" + noProgram +
                                    L"\"";
    // A case fills shell with the files whose start fails and expects the attempts in order: the
    // document, its associated program, the link's program, the error file and at last a box. With
    // the document at 31 and the tool at 2, err.exe is reached; it succeeds, so a single pause of
    // 1000 ms ends the list.
    struct Case {
        const char* name;
        std::wstring link;
        std::map<std::wstring, int> shell;
        std::map<std::wstring, std::wstring> associations;
        // The program for HTML error files; empty means that there is none, and then an existing
        // err.htm leads to the box even without internal messages.
        std::wstring viewer;
        Events events;
        std::vector<std::wstring> boxes;
    } cases[] = {
        {"missing document, silent", L"DOC_FILE=E:\\Menu\\missing.pdf", {}, {}, L"", {}, {}},
        {"missing document, internal messages",
         L"DOC_FILE=E:\\Menu\\missing.pdf|ERROR_FILE=%INTERN%",
         {},
         {},
         L"",
         {},
         {L"Error\n\nThe file: \n\"E:\\Menu\\missing.pdf\"\ndo not exist"}},
        {"web address without existence test",
         L"DOC_FILE=hTTpS://example.org/a",
         {},
         {},
         L"",
         {L"open|hTTpS://example.org/a|(none)|", L"sleep 1000"},
         {}},
        {"the shell opens it", L"DOC_FILE=" + doc, {}, {}, L"", {openDoc, L"sleep 1000"}, {}},
        {"the associated program",
         L"DOC_FILE=" + doc,
         {{doc, 31}},
         {{quotedDoc, L"E:\\Menu\\Reader\\reader.exe"}},
         L"",
         {openDoc, askAssociated,
          L"open|E:\\Menu\\Reader\\reader.exe|" + doc + L"|E:\\Menu\\Reader", L"sleep 1000"},
         {}},
        {"an associated program that does not exist, then the link's program",
         L"DOC_FILE=" + doc + L"|EXE_FILE=E:\\Menu\\bin\\tool.exe",
         {{doc, 31}},
         {{quotedDoc, L"E:\\Gone\\reader.exe"}},
         L"",
         {openDoc, askAssociated, L"open|E:\\Menu\\bin\\tool.exe|" + quotedDoc + L"|E:\\Menu",
          L"sleep 1000"},
         {}},
        {"the link's program with its parameters",
         L"DOC_FILE=" + doc + L"|EXE_FILE=E:\\Menu\\bin\\tool.exe|PARAM_FILE=-p",
         {{doc, 31}},
         {},
         L"",
         {openDoc, askAssociated, L"open|E:\\Menu\\bin\\tool.exe|-p|E:\\Menu", L"sleep 1000"},
         {}},
        {"an error file that is a program",
         L"DOC_FILE=" + doc + L"|EXE_FILE=E:\\Menu\\bin\\tool.exe|ERROR_FILE=E:\\Menu\\err.exe",
         {{doc, 31}, {L"E:\\Menu\\bin\\tool.exe", 2}},
         {},
         L"",
         {openDoc, askAssociated, L"open|E:\\Menu\\bin\\tool.exe|" + quotedDoc + L"|E:\\Menu",
          L"open|E:\\Menu\\err.exe||E:\\Menu", L"sleep 1000"},
         {}},
        {"an error file shown by the HTML viewer",
         L"DOC_FILE=" + doc + L"|ERROR_FILE=E:\\Menu\\err.htm",
         {{doc, 31}},
         {},
         L"E:\\Viewer\\view.exe",
         {openDoc, askAssociated, L"open|E:\\Viewer\\view.exe|\"E:\\Menu\\err.htm\"|E:\\Viewer",
          L"sleep 1000"},
         {}},
        {"an error file without a viewer",
         L"DOC_FILE=" + doc + L"|ERROR_FILE=E:\\Menu\\err.htm",
         {{doc, 31}},
         {},
         L"",
         {openDoc, askAssociated},
         {cannotOpen}},
        {"no usable error file, internal messages",
         L"DOC_FILE=" + doc + L"|ERROR_FILE=%INTERN%",
         {{doc, 31}},
         {},
         L"",
         {openDoc, askAssociated},
         {cannotOpen}},
        {"no usable error file, silent",
         L"DOC_FILE=" + doc + L"|ERROR_FILE=E:\\Menu\\gone.htm",
         {{doc, 31}},
         {},
         L"",
         {openDoc, askAssociated},
         {}},
    };
    for (const auto& c : cases) {
        host.events.clear();
        host.shellResults = c.shell;
        host.associations = c.associations;
        boxes.shown.clear();
        // A new object for each case, so that neither the viewer nor the error text of an earlier
        // shell call carries over.
        CExecute fresh(&host);
        fresh.SetMessageManager(&messages);
        fresh.SetHtmlViewer(c.viewer);
        fresh.Prepare(MakeLink(L"FUNC=OPENDOC|" + c.link), kBase);
        fresh.Execute();
        EXPECT_EQ(host.events, c.events) << c.name;
        std::vector<std::wstring> shown;
        for (const auto& box : boxes.shown)
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.boxes) << c.name;
    }
}

TEST_F(ExecuteTest, ShellResultsAndErrorTexts) {
    const wchar_t kTool[] = L"E:\\Menu\\bin\\tool.exe";
    const std::wstring link = std::wstring(L"FUNC=STARTEXE|EXE_FILE=") + kTool;
    // The status repeats a result up to 32 and is 33 for anything above, so 42 gives 33. The steps
    // build on each other: 4 has no text and keeps that of 2, and the successes 33 and 42 keep the
    // text of 0.
    struct Step {
        int result;
        int status;
        const wchar_t* text;
    } steps[] = {
        {2, 2, L"The specified file was not found"},
        {4, 4, L"The specified file was not found"}, // no text of its own: the last one stays
        {32, 32, L"The specified DLL was not found"},
        {0, 0, L"The operating system is out of memory or resources"},
        {33, 33, L"The operating system is out of memory or resources"},
        {42, 33, L"The operating system is out of memory or resources"},
    };
    for (const auto& step : steps) {
        host.events.clear();
        host.shellResults[kTool] = step.result;
        // Runs on the fixture's one CExecute on purpose, since a fresh one would have no earlier
        // text to keep.
        Run(link);
        EXPECT_EQ(exec.LastShellResult(), step.result);
        EXPECT_EQ(exec.ShellStatus(), step.status) << step.result;
        EXPECT_EQ(exec.ShellErrorText(), step.text) << step.result;
        EXPECT_EQ(host.events.size(), step.result > 32 ? 2u : 1u) << "1000 ms only on success";
    }
    // The link does not ask for internal messages, so the failed starts stay silent.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ExecuteTest, StartProgramRunsInItsFolder) {
    // The folder is what stands before the last backslash. A bare name has none, and a backslash
    // at the very start leaves nothing before it, so both run with an empty folder.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"E:\\Menu\\bin\\tool.exe", L"E:\\Menu\\bin"},
        {L"tool.exe", L""},
        {L"\\tool.exe", L""},
    };
    for (const auto& c : cases) {
        host.events.clear();
        Run(std::wstring(L"FUNC=STARTEXE|PARAM_FILE=-x|EXE_FILE=") + c.first);
        // Stops the test before events[0] is read from an empty list.
        ASSERT_FALSE(host.events.empty());
        EXPECT_EQ(host.events[0], std::wstring(L"open|") + c.first + L"|-x|" + c.second);
    }

    // A failed start names a missing program only with internal messages.
    host.shellResults[L"E:\\Gone\\x.exe"] = 2;
    // This program exists but fails to start, which separates a failed start from a missing file:
    // even with internal messages it brings no box.
    host.shellResults[L"E:\\Menu\\bin\\tool.exe"] = 5;
    Run(L"FUNC=STARTEXE|EXE_FILE=E:\\Gone\\x.exe");
    Run(L"FUNC=STARTEXE|EXE_FILE=E:\\Menu\\bin\\tool.exe|ERROR_FILE=%INTERN%");
    EXPECT_TRUE(boxes.shown.empty());
    Run(L"FUNC=STARTEXE|EXE_FILE=E:\\Gone\\x.exe|ERROR_FILE=%INTERN%");
    // ASSERT guards the access to the first box, and the count shows that the two runs before
    // added none.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, L"Error\n\nThe file: \n\"E:\\Gone\\x.exe\"\ndo not exist");
}

} // namespace
