#pragma once
// A new folder where a command builds what it writes before it is moved into its place, so that
// nothing half-written ever appears there. Beside the target when the target does not exist yet
// (committing renames it into place), inside the target when it does (committing moves each of
// its files and folders in, and moves them back should one of the moves fail). Whatever is not
// committed is removed with the staging folder.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class StagingOutcome {
    kDone,
    kTargetNotFolder, // path: the target, which is something other than a folder
    kNoParentFolder,  // path: the folder the target would lie in, which does not exist
    kCannotCreate,    // path: the folder no staging folder could be made in
    kCannotRename,    // path: the staging folder, to: the target
    kCannotList,      // path: the staging folder
    kCannotMove,      // path: what could not be moved, to: where it was to go
};

struct StagingResult {
    StagingOutcome outcome = StagingOutcome::kDone;
    std::wstring path;
    std::wstring to;
    std::wstring target; // what the staging folder is for
    // Done, but what was replaced could not all be removed: the folder that holds it.
    std::wstring leftOver;

    bool Done() const { return outcome == StagingOutcome::kDone; }
};

class StagingFolder {
public:
    StagingFolder() = default;
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Creates the staging folder for target (a core path); refused when target is something
    // other than a folder, or no staging folder can be created.
    StagingResult Begin(const std::wstring& target);

    const std::wstring& Path() const { return path_; }
    // The staging path of a relative name ("\"-separated).
    std::wstring PathOf(const std::wstring& relative) const;
    // Creates the folders of a relative path below the staging folder (its last part included).
    bool MakeFolders(const std::wstring& relative);
    // Writes a file, creating its folders.
    bool WriteFile(const std::wstring& relative, const std::vector<uint8_t>& bytes);

    // Names in the existing target that Commit puts the staged entries in place of: they are
    // first moved aside, and removed only once every staged entry is in place.
    void ReplaceOnCommit(std::vector<std::wstring> names) { replaced_ = std::move(names); }

    // Moves everything into the target; when it could not, the target is as it was before.
    StagingResult Commit();

private:
    StagingResult Result(StagingOutcome outcome, const std::wstring& path,
                         const std::wstring& to = std::wstring()) const;

    // Moves the replaced names into a new folder beside the staging folder; aside_ names it.
    StagingResult MoveAside();
    void PutBack(const std::vector<std::wstring>& aside);

    std::wstring target_;
    std::wstring path_;
    std::vector<std::wstring> replaced_;
    std::wstring aside_;
    bool targetExisted_ = false;
    bool committed_ = false;
};

// Removes a file or a folder with everything in it; links are removed, never followed.
bool RemoveTree(const std::wstring& path);
