#include "programs/menupack/DesignerCommands.h"

#include "base/PathUtil.h"
#include "base/Text.h"
#include "medium/FolderFiles.h"
#include "medium/MediumLayout.h"
#include "programs/menupack/Menupack.h"
#include "medium/ProjectTemplates.h"
#include "cli/ShownPath.h"

namespace {

std::wstring g_toolFolder;

std::wstring Relative(const std::wstring& path, const std::wstring& folder) {
    return path.compare(0, folder.size() + 1, folder + L"\\") == 0 ? path.substr(folder.size() + 1)
                                                                   : path;
}

void ShowFinding(const Finding& f, const wchar_t* severity, const std::wstring& project,
                 ICommandOutput& output) {
    std::wstring place = ShownPath(f.file);
    if (!f.section.empty())
        place += L" [" + f.section + L"]";
    if (!f.key.empty())
        place += L" " + f.key;
    output.Err(L"menupack: " + std::wstring(severity) + L": " + place + L": " +
               ShownMessage(f.message, project));
}

} // namespace

void SetToolFolder(const std::wstring& folder) {
    g_toolFolder = folder;
}

int NewProject(const std::wstring& folderArg, const std::wstring& templateName,
               const std::wstring& title, ICommandOutput& output) {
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
    const CreateProjectReport report = CreateProjectFromTemplate(folder, templateName, title);
    if (!report.ok) {
        output.Err(L"menupack: " + report.error);
        return kExitFailure;
    }
    output.Out(L"Created a menu project from the template \"" + ToLower(templateName) + L"\" in " +
               QuotedPath(folder) + L":");
    for (const auto& path : report.written)
        output.Out(L"  " + ShownPath(Relative(path, folder)));
    output.Out(L"Edit " + ShownPath(JoinPath(folder, L"RESOURCE\\START.MENU")) +
               L", check it with \"menucheck " + ShownPath(folder) +
               L"\", then lay out a medium with \"menupack medium " + ShownPath(folder) +
               L" OUT\".");
    return kExitOk;
}

int MakeMedium(const MediumCommandLine& line, ICommandOutput& output) {
    MediumOptions options;
    if (!MediumLayoutByName(line.layout, options.layout)) {
        output.Err(L"menupack: unknown layout \"" + line.layout +
                   L"\"; use loose, packed or single.");
        return kExitUsage;
    }
    options.project = CorePathOf(line.project);
    options.out = CorePathOf(line.out);
    options.programs = line.programs.empty() ? g_toolFolder : CorePathOf(line.programs);
    options.password = line.password;
    options.force = line.force;
    const MediumReport report = LayOutMedium(options, output);
    for (const Finding& f : report.errors)
        ShowFinding(f, L"error", options.project, output);
    for (const Finding& f : report.warnings)
        ShowFinding(f, L"warning", options.project, output);
    if (!report.ok) {
        output.Err(L"menupack: " + report.error);
        return report.usage ? kExitUsage : kExitFailure;
    }
    if (!report.errors.empty())
        output.Err(L"menupack: note: laid out despite the checker's errors (--force).");
    output.Out(L"Laid out a " + ToLower(line.layout) + L" medium labelled \"" + report.title +
               L"\" in " + QuotedPath(options.out) + L":");
    for (const auto& path : report.written)
        output.Out(L"  " + ShownPath(path));
    return kExitOk;
}
