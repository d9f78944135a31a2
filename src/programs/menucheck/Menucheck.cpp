#include "programs/menucheck/Menucheck.h"

#include "base/Text.h"
#include "check/FindingPlace.h"
#include "check/ProjectCheck.h"

namespace {

std::wstring JsonText(const std::wstring& text) {
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        if (c == L'"' || c == L'\\') {
            out += L'\\';
            out += c;
        } else if (c < 0x20) {
            static const wchar_t kHex[] = L"0123456789abcdef";
            out += L"\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + L"\"";
}

void WriteJson(const std::wstring& project, const std::wstring& checked,
               const ProjectCheckResult& result, const PathStyle& paths, ICommandOutput& output) {
    std::wstring json = L"{\"project\":" + JsonText(project) + L",\"readable\":" +
                        (result.readable ? L"true" : L"false");
    if (!result.readable) {
        output.Out(json + L",\"error\":" + JsonText(result.error) + L"}");
        return;
    }
    json += L",\"findings\":[";
    for (size_t i = 0; i < result.findings.size(); ++i) {
        const Finding& f = result.findings[i];
        json += (i ? L",\n" : L"\n");
        json += L"{\"file\":" + JsonText(paths.Shown(f.file)) + L",\"section\":" +
                JsonText(f.section) + L",\"key\":" + JsonText(f.key) + L",\"kind\":" +
                JsonText(FindingKindName(f.kind)) + L",\"message\":" +
                JsonText(paths.Message(f.message, checked)) + L"}";
    }
    output.Out(json + L"]}");
}

void WriteText(const std::wstring& project, const std::wstring& checked,
               const ProjectCheckResult& result, const PathStyle& paths, ICommandOutput& output) {
    if (!result.readable) {
        output.Err(L"menucheck: " + project + L": " + result.error);
        return;
    }
    for (const Finding& f : result.findings) {
        output.Out(PlaceText(paths.Shown(f.file), f.section, f.key) + L": " +
                   paths.Message(f.message, checked) + L" (" + FindingKindName(f.kind) + L")");
    }
    if (result.findings.empty())
        output.Out(project + L": no findings");
    else
        output.Out(project + L": " + DecimalText(static_cast<int64_t>(result.findings.size())) +
                   (result.findings.size() == 1 ? L" finding" : L" findings"));
}

} // namespace

std::wstring MenucheckUsage() {
    return L"usage: menucheck [--json] PROJECT\n"
           L"  PROJECT is the folder Menu.exe runs from (it holds RESOURCE\\START.MENU,\n"
           L"  RESOURCE\\MENU.DAT, START.MENU or MENU.DAT), a MENU.DAT or START.MENU, or a\n"
           L"  program with the project built in.\n"
           L"  Exit code: 0 no findings, 1 findings, 2 the project cannot be read.";
}

int RunMenucheck(const std::vector<std::wstring>& args, ICommandOutput& output,
                 const PathStyle& paths) {
    bool json = false;
    std::vector<std::wstring> rest;
    for (const std::wstring& arg : args) {
        if (arg == L"--json") {
            json = true;
        } else if (arg == L"--help" || arg == L"-h") {
            output.Out(MenucheckUsage());
            return kCheckClean;
        } else if (arg.size() > 1 && arg[0] == L'-') {
            output.Err(L"menucheck: unknown option " + arg + L"\n" + MenucheckUsage());
            return kCheckUnreadable;
        } else {
            rest.push_back(arg);
        }
    }
    if (rest.size() != 1) {
        output.Err(MenucheckUsage());
        return kCheckUnreadable;
    }
    // Core paths use "\"; the POSIX file system turns it back into "/".
    std::wstring project = rest[0];
    if (paths.UsesSlashes())
        for (wchar_t& c : project)
            if (c == L'/')
                c = L'\\';
    while (project.size() > 1 && project.back() == L'\\')
        project.pop_back();
    const ProjectCheckResult result = CheckProject(project);
    if (json)
        WriteJson(rest[0], project, result, paths, output);
    else
        WriteText(rest[0], project, result, paths, output);
    if (!result.readable)
        return kCheckUnreadable;
    return result.findings.empty() ? kCheckClean : kCheckFindings;
}
