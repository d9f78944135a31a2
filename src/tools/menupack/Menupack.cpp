#include "tools/menupack/Menupack.h"

#include "tools/menupack/ConvertCommand.h"

namespace {

// The exit code is the result, so a caller can report and leave in one return statement.
int UsageError(ICommandOutput& output, const std::wstring& message) {
    output.Err(L"menupack: " + message);
    output.Err(L"Run \"menupack --help\" for usage.");
    return kExitUsage;
}

struct CommandLine {
    std::vector<std::wstring> positional;
    std::wstring password;
    bool hasPassword = false;
    bool overwrite = false;
    bool help = false;
};

// Options may stand anywhere; "--" ends them, so a path may start with "-".
bool Parse(const std::vector<std::wstring>& args, CommandLine& line, std::wstring& error) {
    bool options = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        if (!options || arg.empty() || arg[0] != L'-' || arg == L"-") {
            line.positional.push_back(arg);
        } else if (arg == L"--") {
            options = false;
        } else if (arg == L"--overwrite") {
            line.overwrite = true;
        } else if (arg == L"--help" || arg == L"-h") {
            line.help = true;
        } else if (arg == L"--password" || arg.compare(0, 11, L"--password=") == 0) {
            if (line.hasPassword) {
                error = L"--password is given twice.";
                return false;
            }
            if (arg.size() > 10) {
                line.password = arg.substr(11);
            } else if (i + 1 < args.size()) {
                line.password = args[++i];
            } else {
                error = L"--password needs a value.";
                return false;
            }
            line.hasPassword = true;
        } else {
            error = L"unknown option " + arg + L".";
            return false;
        }
    }
    return true;
}

// minArgs and maxArgs count the words after the command's name. The synopsis is shown when that
// count is wrong.
struct Command {
    const wchar_t* name;
    size_t minArgs;
    size_t maxArgs;
    // True for medium as well, so that its password gets through to MakeMedium instead of being
    // turned down here with the general message.
    bool takesPassword;
    const wchar_t* synopsis;
};

const Command kCommands[] = {
    {L"create", 2, 2, true, L"create FOLDER ARCHIVE [--password P]"},
    {L"list", 1, 1, true, L"list ARCHIVE [--password P]"},
    {L"extract", 2, 2, true, L"extract ARCHIVE FOLDER [--password P] [--overwrite]"},
    {L"verify", 1, 2, true, L"verify ARCHIVE [FOLDER] [--password P]"},
    {L"embed", 3, 3, false, L"embed MENU.EXE ARCHIVE OUT.EXE"},
    {L"convert", 1, 1, false, L"convert FOLDER"},
};

} // namespace

std::wstring MenupackUsage() {
    return L"Usage: menupack COMMAND ARGUMENTS...\n"
           L"\n"
           L"Packs a menu project into a resource archive (MENU.DAT or a .miroar file), lists,\n"
           L"verifies and extracts archives, and builds a single-file menu.\n"
           L"\n"
           L"  menupack create FOLDER ARCHIVE [--password P]\n"
           L"      Packs every file below FOLDER into ARCHIVE, named by its path relative to\n"
           L"      FOLDER with \"\\\" between folders, in sorted order. At most 1000 files; a "
           L"name\n"
           L"      takes at most 239 bytes in the ANSI code page (Windows-1252). ARCHIVE itself\n"
           L"      is left out when it lies inside FOLDER, and so is what is not a regular\n"
           L"      file (a pipe, a device, a socket). With --password (at most 30 characters)\n"
           L"      the archive is protected and opens only with that password.\n"
           L"  menupack list ARCHIVE [--password P]\n"
           L"      Shows the size in bytes and the name of every entry; control characters in\n"
           L"      a name show as \\xNN.\n"
           L"  menupack extract ARCHIVE FOLDER [--password P] [--overwrite]\n"
           L"      Writes every entry below FOLDER, creating folders as needed. Skipped and\n"
           L"      reported: names that would place a file outside FOLDER, empty names, device\n"
           L"      names (CON, NUL.txt, COM1, ...), a second entry that lands on the same file\n"
           L"      on Windows (A.TXT after a.txt, \"x.\" after \"x\"), paths through a link "
           L"(links\n"
           L"      are never followed) and existing files, which only --overwrite replaces.\n"
           L"  menupack verify ARCHIVE [FOLDER] [--password P]\n"
           L"      Reads every entry back. With FOLDER, also checks that the archive holds\n"
           L"      exactly the files below FOLDER, byte for byte.\n"
           L"  menupack embed MENU.EXE ARCHIVE OUT.EXE\n"
           L"      Writes OUT.EXE, a copy of MENU.EXE whose built-in project (resource\n"
           L"      \"PROJECTFILE\", \"FILE_1\") is ARCHIVE. ARCHIVE must hold START.MENU, have no\n"
           L"      password and take 257 to 83,886,080 bytes; OUT.EXE must be a new name.\n"
           L"  menupack convert FOLDER\n"
           L"      Rewrites every .MENU file below FOLDER that is UTF-8, ANSI (Windows-1252)\n"
           L"      or UTF-16 big-endian as UTF-16 LE with a byte-order mark and CR LF line\n"
           L"      ends, the form the menu reads; a file already in UTF-16 LE is left alone.\n"
           L"      Each file is replaced in one step: a failure leaves the old one whole.\n"
           L"  menupack --help\n"
           L"      Shows this text.\n"
           L"\n"
           L"Options may stand anywhere after the command; \"--\" ends them.\n"
           L"Exit status: 0 done, 1 failed, 2 wrong usage.";
}

int RunMenupack(const std::vector<std::wstring>& args, ICommandOutput& output) {
    CommandLine line;
    std::wstring error;
    if (!Parse(args, line, error))
        return UsageError(output, error);
    if (line.help || (!line.positional.empty() && line.positional[0] == L"help")) {
        output.Out(MenupackUsage());
        return kExitOk;
    }
    if (line.positional.empty()) {
        output.Err(MenupackUsage());
        return kExitUsage;
    }

    const std::wstring& name = line.positional[0];
    const Command* command = nullptr;
    for (const auto& candidate : kCommands) {
        if (name == candidate.name)
            command = &candidate;
    }
    if (command == nullptr)
        return UsageError(output, L"unknown command " + name + L".");
    const std::vector<std::wstring> rest(line.positional.begin() + 1, line.positional.end());
    if (rest.size() < command->minArgs || rest.size() > command->maxArgs)
        return UsageError(output,
                          L"wrong arguments; use: menupack " + std::wstring(command->synopsis));
    if (line.overwrite && name != L"extract")
        return UsageError(output, L"only extract takes --overwrite.");
    if (line.hasPassword && !command->takesPassword)
        return UsageError(output, std::wstring(command->name) + L" takes no password.");
    for (const auto& arg : rest) {
        if (arg.empty())
            return UsageError(output, L"an empty path was given.");
    }

    const std::wstring& password = line.password;
    if (name == L"create")
        return CreateArchive(rest[0], rest[1], password, output);
    if (name == L"list")
        return ListArchive(rest[0], password, output);
    if (name == L"extract")
        return ExtractArchive(rest[0], rest[1], password, line.overwrite, output);
    if (name == L"verify")
        return VerifyArchive(rest[0], rest.size() > 1 ? rest[1] : std::wstring(), password, output);
    if (name == L"convert")
        return ConvertProjectTexts(rest[0], output);
    return EmbedArchive(rest[0], rest[1], rest[2], output);
}
