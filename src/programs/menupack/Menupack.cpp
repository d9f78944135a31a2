#include "programs/menupack/Menupack.h"

#include "programs/menupack/ConvertCommand.h"
#include "programs/menupack/DesignerCommands.h"

namespace {

int UsageError(ICommandOutput& output, const std::wstring& message) {
    output.Err(L"menupack: " + message);
    output.Err(L"Run \"menupack --help\" for usage.");
    return kExitUsage;
}

// An option's value as given; given also when it was given empty.
struct OptionValue {
    std::wstring text;
    bool given = false;
};

struct CommandLine {
    std::vector<std::wstring> positional;
    OptionValue password;
    // new and medium
    OptionValue templateName;
    OptionValue title;
    OptionValue layout;
    OptionValue programs;
    // medium: the launcher's window
    OptionValue launcherLabel;
    OptionValue launcherInfo1;
    OptionValue launcherInfo2;
    OptionValue launcherPicture;
    OptionValue launcherStartDelay;
    OptionValue launcherCloseDelay;
    bool replace = false;
    bool overwrite = false;
    bool force = false;
    bool allFiles = false;
    bool help = false;
};

// An option with a value, as "--name VALUE" or "--name=VALUE": true when arg is that option, with
// the value taken (and i moved past it) or error set.
bool TakeValue(const std::vector<std::wstring>& args, size_t& i, const std::wstring& name,
               OptionValue& option, std::wstring& error) {
    const std::wstring& arg = args[i];
    if (arg != name && arg.compare(0, name.size() + 1, name + L"=") != 0)
        return false;
    if (option.given)
        error = name + L" is given twice.";
    else if (arg.size() > name.size())
        option.text = arg.substr(name.size() + 1);
    else if (i + 1 < args.size())
        option.text = args[++i];
    else
        error = name + L" needs a value.";
    option.given = true;
    return true;
}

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
        } else if (arg == L"--force") {
            line.force = true;
        } else if (arg == L"--all-files") {
            line.allFiles = true;
        } else if (arg == L"--replace") {
            line.replace = true;
        } else if (TakeValue(args, i, L"--template", line.templateName, error) ||
                   TakeValue(args, i, L"--title", line.title, error) ||
                   TakeValue(args, i, L"--layout", line.layout, error) ||
                   TakeValue(args, i, L"--programs", line.programs, error) ||
                   TakeValue(args, i, L"--password", line.password, error) ||
                   TakeValue(args, i, L"--launcher-label", line.launcherLabel, error) ||
                   TakeValue(args, i, L"--launcher-info1", line.launcherInfo1, error) ||
                   TakeValue(args, i, L"--launcher-info2", line.launcherInfo2, error) ||
                   TakeValue(args, i, L"--launcher-picture", line.launcherPicture, error) ||
                   TakeValue(args, i, L"--launcher-start-delay", line.launcherStartDelay, error) ||
                   TakeValue(args, i, L"--launcher-close-delay", line.launcherCloseDelay, error)) {
            if (!error.empty())
                return false;
        } else {
            error = L"unknown option " + arg + L".";
            return false;
        }
    }
    return true;
}

struct Command {
    const wchar_t* name;
    size_t minArgs;
    size_t maxArgs;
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
    {L"new", 1, 1, false, L"new FOLDER [--template NAME] [--title TEXT]"},
    {L"medium", 2, 2, true,
     L"medium PROJECT OUT [--layout loose|packed|single] [--force] [--replace] [--programs DIR] "
     L"[--all-files] [--launcher-... VALUE]"},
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
           L"      file (a pipe, a device, a socket, a link: links are not followed). With\n"
           L"      --password (at most 30 characters) the archive is protected and opens only\n"
           L"      with that password.\n"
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
           L"  menupack new FOLDER [--template NAME] [--title TEXT]\n"
           L"      Makes a new menu project in FOLDER (RESOURCE\\START.MENU, its pages, pictures\n"
           L"      and documents) from a built-in template, with TEXT (default \"My Menu\") as\n"
           L"      its title. The templates: single (one page, the default), subpages (a main\n"
           L"      page with two sub pages) and installer (an agreement at the start, then\n"
           L"      read me, install and licence). FOLDER may exist but must not hold a project.\n"
           L"  menupack medium PROJECT OUT [--layout loose|packed|single] [--force]\n"
           L"                 [--replace] [--programs DIR] [--all-files]\n"
           L"                 [--launcher-label TEXT] [--launcher-info1 TEXT]\n"
           L"                 [--launcher-info2 TEXT] [--launcher-picture FILE]\n"
           L"                 [--launcher-start-delay SECONDS] [--launcher-close-delay SECONDS]\n"
           L"      Lays out a medium in OUT from the project folder PROJECT: Start.exe, an\n"
           L"      Autorun.inf labelled with the project's title (Windows shows at most 32\n"
           L"      characters of it, so a longer title is cut), and the menu in Menu\\:\n"
           L"      Menu.exe with RESOURCE (loose, the default), Menu.exe with MENU.DAT (packed),\n"
           L"      or a Menu.exe with the project built in (single); the project's other files\n"
           L"      go beside it. Packed and single, the archive holds what RESOURCE has that\n"
           L"      a page, link or setting names (every file with --all-files), and what the\n"
           L"      menu reads from disk only (the icon, programs) stays in Menu\\RESOURCE.\n"
           L"      It checks the project first (as menucheck does) and writes nothing while\n"
           L"      there are errors, unless --force; then it checks the medium it built, as\n"
           L"      the menu will find it, and writes nothing when that has new errors.\n"
           L"      Menu.exe, Start.exe, LICENSE and THIRD-PARTY-NOTICES.txt come from\n"
           L"      menupack's own folder, or from DIR. Links are not followed. OUT may exist;\n"
           L"      when it holds a medium laid out before (only Start.exe, its Autorun.inf,\n"
           L"      Menu and its start picture), --replace puts the new medium in its place\n"
           L"      once the new one is whole. A folder that holds Start.exe, Autorun.inf or\n"
           L"      Menu beside other files is never replaced. A medium takes no --password:\n"
           L"      the menu opens MENU.DAT without one (ask for a password in the project's\n"
           L"      [ACCESS] section).\n"
           L"      The launcher's window (Start.exe), set in Autorun.inf: --launcher-label\n"
           L"      (MIRO-LABEL, its first line; default the title), --launcher-info1 and\n"
           L"      --launcher-info2 (MIRO-INFO1, MIRO-INFO2, the lines below it),\n"
           L"      --launcher-picture (a gif, jpg, bmp or png file of 479 to 497 x 320 to 340\n"
           L"      pixels shown in place of the lines; copied as Start.EXT, MIRO-IMAGE), and\n"
           L"      --launcher-start-delay and --launcher-close-delay (MIRO-DELAY1, MIRO-DELAY2:\n"
           L"      seconds from 1 to 10 before the menu starts and before the window closes;\n"
           L"      default 2).\n"
           L"  menupack --help\n"
           L"      Shows this text.\n"
           L"\n"
           L"Options may stand anywhere after the command; \"--\" ends them.\n"
           L"Exit status: 0 done, 1 failed, 2 wrong usage.";
}

int RunMenupack(const std::vector<std::wstring>& args, ICommandOutput& output,
                const MenupackSetup& setup) {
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
    if ((!line.templateName.text.empty() || !line.title.text.empty()) && name != L"new")
        return UsageError(output, L"only new takes --template and --title.");
    if ((!line.layout.text.empty() || !line.programs.text.empty() || line.force || line.allFiles) &&
        name != L"medium")
        return UsageError(output,
                          L"only medium takes --layout, --programs, --force and --all-files.");
    const bool launcher = line.launcherLabel.given || line.launcherInfo1.given ||
                          line.launcherInfo2.given || line.launcherPicture.given ||
                          line.launcherStartDelay.given || line.launcherCloseDelay.given;
    if ((line.replace || launcher) && name != L"medium")
        return UsageError(output, L"only medium takes --replace and the --launcher- options.");
    if (line.password.given && !command->takesPassword)
        return UsageError(output, std::wstring(command->name) + L" takes no password.");
    for (const auto& arg : rest) {
        if (arg.empty())
            return UsageError(output, L"an empty path was given.");
    }

    const std::wstring& password = line.password.text;
    const PathStyle& paths = setup.paths;
    if (name == L"create")
        return CreateArchive(rest[0], rest[1], password, paths, output);
    if (name == L"list")
        return ListArchive(rest[0], password, paths, output);
    if (name == L"extract")
        return ExtractArchive(rest[0], rest[1], password, line.overwrite, paths, output);
    if (name == L"verify")
        return VerifyArchive(rest[0], rest.size() > 1 ? rest[1] : std::wstring(), password, paths,
                             output);
    if (name == L"convert")
        return ConvertProjectTexts(rest[0], paths, output);
    if (name == L"new")
        return NewProject(rest[0],
                          line.templateName.text.empty() ? L"single" : line.templateName.text,
                          line.title.text, paths, output);
    if (name == L"medium") {
        MediumCommandLine medium;
        medium.project = rest[0];
        medium.out = rest[1];
        if (!line.layout.text.empty())
            medium.layout = line.layout.text;
        medium.password = password;
        medium.programs = line.programs.text;
        medium.force = line.force;
        medium.allFiles = line.allFiles;
        medium.replace = line.replace;
        medium.launcherLabel = line.launcherLabel.text;
        medium.launcherInfo1 = line.launcherInfo1.text;
        medium.launcherInfo2 = line.launcherInfo2.text;
        medium.launcherPicture = line.launcherPicture.text;
        medium.launcherStartDelay = line.launcherStartDelay.text;
        medium.launcherCloseDelay = line.launcherCloseDelay.text;
        return MakeMedium(medium, setup.toolFolder, paths, output);
    }
    return EmbedArchive(rest[0], rest[1], rest[2], paths, output);
}
