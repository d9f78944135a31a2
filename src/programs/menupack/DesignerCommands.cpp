#include "programs/menupack/DesignerCommands.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "check/FindingPlace.h"
#include "medium/FolderFiles.h"
#include "medium/MediumLayout.h"
#include "medium/ProjectTemplates.h"
#include "programs/menupack/ConsoleProgress.h"
#include "programs/menupack/Menupack.h"
#include "programs/menupack/ResultText.h"

namespace {

std::wstring Relative(const std::wstring& path, const std::wstring& folder) {
    return path.compare(0, folder.size() + 1, folder + L"\\") == 0 ? path.substr(folder.size() + 1)
                                                                   : path;
}

void ShowFinding(const Finding& f, const wchar_t* severity, const std::wstring& project,
                 const PathStyle& paths, ICommandOutput& output) {
    output.Err(L"menupack: " + std::wstring(severity) + L": " +
               PlaceText(paths.Shown(f.file), f.section, f.key) + L": " +
               paths.Message(f.message, project));
}

// What the layout's packing and single-file menu said, at the moment they said it.
void ShowBuildSteps(const MediumResult& result, const PathStyle& paths, ICommandOutput& output) {
    if (result.pack && !result.pack->Packed())
        output.Err(L"menupack: " + PackFailureText(*result.pack, paths));
    if (result.pack && result.pack->Packed())
        WritePackNotes(*result.pack, paths, output);
    if (result.embed && !result.embed->Embedded())
        output.Err(L"menupack: " + EmbedFailureText(*result.embed, paths));
}

// Whole seconds from 1 to 10 as typed; 0 for none given, -1 for anything else.
int Seconds(const std::wstring& text) {
    if (text.empty())
        return 0;
    if (text.size() > 2 || text.find_first_not_of(L"0123456789") != std::wstring::npos)
        return -1;
    const int seconds = static_cast<int>(WToL(text));
    return seconds >= 1 && seconds <= 10 ? seconds : -1;
}

} // namespace

int NewProject(const std::wstring& folderArg, const std::wstring& templateName,
               const std::wstring& title, const PathStyle& paths, ICommandOutput& output) {
    bool known = false;
    for (const auto& info : ProjectTemplates())
        known = known || ToLower(templateName) == info.name;
    if (!known) {
        output.Err(L"menupack: there is no template \"" + templateName + L"\". The templates:");
        for (const auto& info : ProjectTemplates())
            output.Err(L"  " + std::wstring(info.name) + L"  " + info.description);
        return kExitUsage;
    }
    const std::wstring folder = CorePathOf(folderArg);
    const CreateProjectResult result = CreateProjectFromTemplate(folder, templateName, title);
    if (!result.Created()) {
        output.Err(L"menupack: " + TemplateFailureText(result, paths));
        return kExitFailure;
    }
    output.Out(L"Created a menu project from the template \"" + ToLower(templateName) + L"\" in " +
               paths.Quoted(folder) + L":");
    for (const auto& path : result.written)
        output.Out(L"  " + paths.Shown(Relative(path, folder)));
    output.Out(L"Edit " + paths.Shown(JoinPath(folder, L"RESOURCE\\START.MENU")) +
               L", check it with \"menucheck " + paths.Shown(folder) +
               L"\", then lay out a medium with \"menupack medium " + paths.Shown(folder) +
               L" OUT\".");
    return kExitOk;
}

int MakeMedium(const MediumCommandLine& line, const std::wstring& toolFolder,
               const PathStyle& paths, ICommandOutput& output) {
    MediumOptions options;
    if (!MediumLayoutByName(line.layout, options.layout)) {
        output.Err(L"menupack: unknown layout \"" + line.layout +
                   L"\"; use loose, packed or single.");
        return kExitUsage;
    }
    options.project = CorePathOf(line.project);
    options.out = CorePathOf(line.out);
    options.programs = line.programs.empty() ? toolFolder : CorePathOf(line.programs);
    options.password = line.password;
    options.force = line.force;
    options.allFiles = line.allFiles;
    options.replace = line.replace;
    options.launcher.label = line.launcherLabel;
    options.launcher.info1 = line.launcherInfo1;
    options.launcher.info2 = line.launcherInfo2;
    if (!line.launcherPicture.empty())
        options.launcher.picture = CorePathOf(line.launcherPicture);
    const std::pair<const wchar_t*, const std::wstring*> delays[] = {
        {L"--launcher-start-delay", &line.launcherStartDelay},
        {L"--launcher-close-delay", &line.launcherCloseDelay}};
    for (const auto& [option, text] : delays) {
        if (Seconds(*text) < 0) {
            output.Err(L"menupack: " + std::wstring(option) +
                       L" takes whole seconds from 1 to 10, not \"" + *text + L"\".");
            return kExitUsage;
        }
    }
    options.launcher.startDelay = Seconds(line.launcherStartDelay);
    options.launcher.closeDelay = Seconds(line.launcherCloseDelay);
    ConsoleProgress progress(paths, output);
    const MediumResult result = LayOutMedium(options, progress);
    ShowBuildSteps(result, paths, output);
    for (const Finding& f : result.errors)
        ShowFinding(f, L"error", options.project, paths, output);
    for (const Finding& f : result.warnings)
        ShowFinding(f, L"warning", options.project, paths, output);
    for (const Finding& f : result.mediumErrors)
        ShowFinding(f, L"error on the medium", JoinPath(options.out, L"Menu"), paths, output);
    WriteLinkNotes(result.links, options.project, paths, output);
    if (!result.LaidOut()) {
        output.Err(L"menupack: " + MediumFailureText(result, paths));
        return result.WrongUsage() ? kExitUsage : kExitFailure;
    }
    if (!result.errors.empty())
        output.Err(L"menupack: note: laid out despite the checker's errors (--force).");
    if (result.labelShortened)
        output.Err(L"menupack: note: Windows shows at most " + DecimalText(kMaxMediumLabel) +
                   L" characters of a medium's label, so Autorun.inf labels it \"" + result.label +
                   L"\", not \"" + result.title + L"\".");
    if (!result.staging.leftOver.empty())
        output.Err(L"menupack: note: the medium replaced is left in " +
                   paths.Quoted(result.staging.leftOver) + L"; remove it.");
    output.Out(std::wstring(result.replaced ? L"Replaced the medium with a " : L"Laid out a ") +
               ToLower(line.layout) + L" medium labelled \"" + result.label + L"\" in " +
               paths.Quoted(options.out) + L":");
    for (const auto& path : result.written)
        output.Out(L"  " + paths.Shown(path));
    if (!result.unnamed.empty()) {
        output.Out(L"Left out of the menu's archive, as no page, link or setting names them "
                   L"(--all-files packs every file):");
        for (const auto& name : result.unnamed)
            output.Out(L"  " + paths.Shown(name));
    }
    return kExitOk;
}
