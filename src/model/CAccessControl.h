#pragma once
// The access settings of a page from its "ACCESS" section: an agreement the user must accept, a
// note the user is shown and a password that protects the menu. The project keeps only a code
// of the password, never the password itself.
#include <cstddef>
#include <string>

class CProfile;

class CAccessControl {
public:
    void Read(const CProfile& profile);
    // The keys of section "ACCESS".
    static std::wstring KeyList();

    // The code the project stores for a password: empty for texts of 4 characters or fewer,
    // otherwise length, character sum and CRC-32 of (at most) the first 20 characters.
    static std::wstring PasswordCode(const std::wstring& text);
    // The menu's password dialog hands over an entry of fewer than 5 characters with five blanks
    // appended, so that every entry it gives has a code.
    static std::wstring PaddedEntry(const std::wstring& typed);
    // The code the menu compares for a password typed into its dialog: the one to store for it.
    static std::wstring MenuPasswordCode(const std::wstring& typed);
    // How many characters of a password the code takes.
    static constexpr size_t kLongestPassword = 20;

    // True when the entry's code equals the stored code (also when both are empty).
    bool PasswordMatches(const std::wstring& entry) const;

    bool AgreementOn() const { return agreementOn_; }
    bool NoteOn() const { return noteOn_; }
    bool PasswordOn() const { return passwordOn_; }
    const std::wstring& AgreementFile() const { return agreementFile_; }
    const std::wstring& NoteFile() const { return noteFile_; }
    const std::wstring& PasswordCodeStored() const { return passwordCode_; }

private:
    bool agreementOn_ = false;
    bool noteOn_ = false;
    bool passwordOn_ = false;
    std::wstring agreementFile_;
    std::wstring noteFile_;
    std::wstring passwordCode_;
};
