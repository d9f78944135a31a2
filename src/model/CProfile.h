#pragma once
// A project text in its sectioned key/value form, opened from a disk file (read through the
// platform's private-profile reads) or from a text that an archive handed over (read by our own
// stricter parser). Reads never fail: a missing section, key or value gives the default.
#include <string>
#include <unordered_map>

class CProfile {
public:
    virtual ~CProfile() = default;

    // Opens an existing disk file or folder; reads the header. Returns the open flag.
    virtual bool OpenFile(const std::wstring& path);
    // Opens an in-memory text (not empty); reads the header. Returns the open flag.
    bool OpenText(const std::wstring& text);
    // Values of keys whose name holds "FILE" after its first character get the first
    // occurrence of placeholder replaced by folder.
    void SetPathSubstitution(const std::wstring& folder, const std::wstring& placeholder);

    std::wstring ReadString(const std::wstring& section, const std::wstring& key,
                            const std::wstring& defaultValue) const;
    // A section record: "KEY=value" + U+00B6 for every key of the key list, in list order.
    std::wstring ReadSection(const std::wstring& section, const std::wstring& keyList) const;
    // The value as stored, without the hexadecimal pairs decoded: what the menu reads for the
    // switch of the pairs itself.
    std::wstring ReadUndecoded(const std::wstring& section, const std::wstring& key,
                               const std::wstring& defaultValue) const {
        return RawValue(section, key, defaultValue);
    }
    // The LINK value of a section without its "/*" comment and the blanks before it.
    std::wstring ReadLink(const std::wstring& section) const;

    bool IsOpen() const { return open_; }
    bool IsFromText() const { return fromText_; }
    bool IsHexEncoded() const { return hexEncoded_; }
    const std::wstring& FilePath() const { return filePath_; }

private:
    void ReadHeader();
    void IndexSections();
    std::wstring RawValue(const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultValue) const;

    std::wstring filePath_;
    bool open_ = false;
    bool hexEncoded_ = false;
    bool substitute_ = false;
    std::wstring substitutionFolder_;
    std::wstring placeholder_;
    bool textLoaded_ = false;
    std::wstring text_;                                  // CR LF + given text + CR LF
    std::unordered_map<std::wstring, size_t> sectionAt_; // first header of a name in text_
    bool fromText_ = false;
};
