#pragma once
// How menupack words what the medium's steps report: English sentences with the paths as the
// user's system writes them.
#include "cli/ICommandOutput.h"
#include "base/Text.h"
#include "cli/PathStyle.h"
#include "medium/ArchivePacking.h"
#include "medium/FolderFiles.h"
#include "medium/MediumLayout.h"
#include "medium/ProjectTemplates.h"
#include "medium/SingleFileMenu.h"
#include "medium/StagingFolder.h"

#include <string>

std::wstring ListingText(const FolderListing& listing, const PathStyle& paths);
std::wstring StagingText(const StagingResult& staging, const PathStyle& paths);
std::wstring TemplateFailureText(const CreateProjectResult& result, const PathStyle& paths);
std::wstring PackFailureText(const PackResult& result, const PathStyle& paths);
std::wstring EmbedFailureText(const EmbedResult& result, const PathStyle& paths);
std::wstring MediumFailureText(const MediumResult& result, const PathStyle& paths);

// The notes of an archive packed: what was left out of it.
void WritePackNotes(const PackResult& result, const PathStyle& paths, ICommandOutput& output);

// The notes on the files below folder that are not regular files and were not read.
void WriteSpecialFileNotes(const std::vector<std::wstring>& special, const std::wstring& folder,
                           const PathStyle& paths, ICommandOutput& output);
// The notes on the links below folder, which were not followed.
void WriteLinkNotes(const std::vector<std::wstring>& links, const std::wstring& folder,
                    const PathStyle& paths, ICommandOutput& output);
