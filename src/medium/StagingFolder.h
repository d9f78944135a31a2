#pragma once
// A new folder where a command builds what it writes before it is moved into its place, so that
// nothing half-written ever appears there. Beside the target when the target does not exist yet
// (committing renames it into place), inside the target when it does (committing moves each of
// its files and folders in, and moves them back should one of the moves fail). Whatever is not
// committed is removed with the staging folder.
#include <cstdint>
#include <string>
#include <vector>

class StagingFolder {
public:
    StagingFolder() = default;
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Creates the staging folder for target (a core path). False with error set when target is
    // something other than a folder, or no staging folder can be created.
    bool Begin(const std::wstring& target, std::wstring& error);

    const std::wstring& Path() const { return path_; }
    // The staging path of a relative name ("\"-separated).
    std::wstring PathOf(const std::wstring& relative) const;
    // Creates the folders of a relative path below the staging folder (its last part included).
    bool MakeFolders(const std::wstring& relative);
    // Writes a file, creating its folders.
    bool WriteFile(const std::wstring& relative, const std::vector<uint8_t>& bytes);

    // Moves everything into the target; false with error set when it could not, and then the
    // target is as it was before.
    bool Commit(std::wstring& error);

private:
    std::wstring target_;
    std::wstring path_;
    bool targetExisted_ = false;
    bool committed_ = false;
};

// Removes a file or a folder with everything in it; links are removed, never followed.
bool RemoveTree(const std::wstring& path);
