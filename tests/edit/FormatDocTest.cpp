// docs/format.md against the tables the menu reads with: every section documents exactly the keys
// its reader asks for, and every name list (styles, frames, bars, page types, functions) exactly
// the names the menu knows. The doc's headings are "### SECTION: KEY" for a key,
// "#### KEY=NAME" for a name of a list and "### FUNC=NAME" for a function.
#include "base/CEnumValue.h"
#include "base/Text.h"
#include "check/KnownKeys.h"
#include "model/CLink.h"
#include "model/CMenuPage.h"
#include "model/ObjectKinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef MENU_FORMAT_DOC
#error "MENU_FORMAT_DOC names docs/format.md"
#endif

namespace {

using Names = std::set<std::string>;

struct FormatDoc {
    bool read = false;
    std::map<std::string, Names> keys;  // "BUTTON-nnn" -> {"POSITION", ...}
    std::map<std::string, Names> names; // "TYPE" -> {"WINDOWS", ...}
    std::vector<std::string> duplicates;
};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

FormatDoc ReadFormatDoc() {
    FormatDoc doc;
    std::ifstream file(MENU_FORMAT_DOC, std::ios::binary);
    if (!file)
        return doc;
    doc.read = true;
    Names seen;
    std::string line;
    while (std::getline(file, line)) {
        std::string heading;
        if (line.compare(0, 4, "### ") == 0)
            heading = Trimmed(line.substr(4));
        else if (line.compare(0, 5, "#### ") == 0)
            heading = Trimmed(line.substr(5));
        else
            continue;
        const size_t colon = heading.find(": ");
        const size_t equals = heading.find('=');
        if (colon != std::string::npos)
            doc.keys[heading.substr(0, colon)].insert(heading.substr(colon + 2));
        else if (equals != std::string::npos)
            doc.names[heading.substr(0, equals)].insert(heading.substr(equals + 1));
        else
            continue;
        if (!seen.insert(heading).second)
            doc.duplicates.push_back(heading);
    }
    return doc;
}

const FormatDoc& Doc() {
    static const FormatDoc doc = ReadFormatDoc();
    return doc;
}

// Key and enumeration names are plain ASCII.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

Names KeysOfList(const std::wstring& keyList) {
    Names keys;
    std::wstring key;
    std::wstringstream stream(keyList);
    while (std::getline(stream, key, kRecordSeparator))
        if (!key.empty())
            keys.insert(Narrow(key));
    return keys;
}

Names NamesOfSpec(const wchar_t* spec) {
    const CEnumValue value(spec);
    Names names;
    for (int index = 0; index <= value.LastIndex(); ++index)
        names.insert(Narrow(value.NameAt(index)));
    return names;
}

std::string Listed(const Names& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + " ";
    return text;
}

// The heading a kind's sections have in the doc: "IMAGE-nnn" for the numbered "IMAGE-000" and
// on, the section's name for a kind of one section, "LISTBOX" for the button's list box.
std::string DocSection(const ObjectKindRow& kind) {
    return kind.prefix ? Narrow(kind.prefix) + "nnn"
                       : Narrow(kind.section ? kind.section : L"LISTBOX");
}

// The page's own sections with the keys their readers ask for (the checker's table, built from
// the readers' key lists); the sections read one key at a time (popup items, the image viewer,
// Autorun.inf) from the literals of their readers (the page plan, ImageViewerLayout, AutorunInf).
// CREATOR is not a setting but the mark a single-file menu's project must carry (ProjectOpen);
// open, icon and label are Windows' own keys of Autorun.inf.
const std::map<std::string, Names>& PageLevelKeys() {
    static const std::map<std::string, Names> keys = [] {
        std::map<std::string, Names> sections = {
            {"Item-nn", {"TEXT"}},
            {"IMAGE_VIEWER", {"SIZETYPE", "WIDTH", "HEIGHT", "BGCOLOR"}},
            {"Autorun.inf",
             {"open", "icon", "label", "MIRO-EXE", "MIRO-PARAM", "MIRO-LABEL", "MIRO-INFO1",
              "MIRO-INFO2", "MIRO-IMAGE", "MIRO-DOC", "MIRO-DELAY1", "MIRO-DELAY2"}},
        };
        for (SectionKind kind : AllSectionKinds()) {
            const std::string name = Narrow(SectionKindName(kind));
            if (name.find('%') != std::string::npos || kind == SectionKind::Tooltip)
                continue; // an object kind, held against its key list above
            Names& names = sections[name];
            for (const KnownKey& key : KnownKeysOf(kind)) {
                std::string keyName = Narrow(key.name);
                const size_t number = keyName.find("%03d");
                if (number != std::string::npos)
                    keyName.replace(number, 4, "nnn");
                names.insert(keyName);
            }
        }
        sections["APPLICATION"].insert("CREATOR");
        return sections;
    }();
    return keys;
}

// Each object kind's section with the key list the page plan reads it with; a button also has
// its LINK, LISTBOX and popup items, which the plan reads from the section one by one.
std::map<std::string, Names> ObjectKeys() {
    std::map<std::string, Names> sections = {{"LINK", KeysOfList(CLink::KeyList())}};
    for (const ObjectKindRow& kind : ObjectKinds()) {
        Names& names = sections[DocSection(kind)];
        for (const ObjectKey& key : kind.keys) {
            std::string name = Narrow(key.name);
            const size_t number = name.find("%02d");
            if (number != std::string::npos)
                name.replace(number, 4, "nn");
            names.insert(name);
        }
    }
    return sections;
}

TEST(FormatDoc, IsThereWithUniqueHeadings) {
    ASSERT_TRUE(Doc().read) << "cannot read " << MENU_FORMAT_DOC;
    EXPECT_TRUE(Doc().duplicates.empty())
        << "headings written twice: "
        << Listed(Names(Doc().duplicates.begin(), Doc().duplicates.end()));
}

TEST(FormatDoc, EachObjectKindDocumentsExactlyTheKeysItIsReadWith) {
    ASSERT_TRUE(Doc().read);
    for (const auto& [section, keys] : ObjectKeys()) {
        SCOPED_TRACE(section);
        const auto documented = Doc().keys.find(section);
        ASSERT_NE(documented, Doc().keys.end()) << "no \"### " << section << ": KEY\" headings";
        EXPECT_EQ(Listed(documented->second), Listed(keys));
    }
}

TEST(FormatDoc, PageSectionsDocumentExactlyTheKeysTheirReadersAskFor) {
    ASSERT_TRUE(Doc().read);
    for (const auto& [section, keys] : PageLevelKeys()) {
        SCOPED_TRACE(section);
        const auto documented = Doc().keys.find(section);
        ASSERT_NE(documented, Doc().keys.end()) << "no \"### " << section << ": KEY\" headings";
        EXPECT_EQ(Listed(documented->second), Listed(keys));
    }
}

// A heading for a section the menu does not have is a misspelling or a key in the wrong place.
TEST(FormatDoc, DocumentsNoSectionTheMenuDoesNotRead) {
    ASSERT_TRUE(Doc().read);
    const std::map<std::string, Names> objects = ObjectKeys();
    for (const auto& [section, keys] : Doc().keys)
        EXPECT_TRUE(objects.count(section) || PageLevelKeys().count(section))
            << "\"### " << section << ": ...\" names no section the menu reads";
}

TEST(FormatDoc, NameListsAndFunctionsAreTheMenus) {
    ASSERT_TRUE(Doc().read);
    const std::map<std::string, Names> lists = {
        {"TYPE", NamesOfSpec(KindRow(ObjectKind::Button).NamesOf(L"TYPE"))},
        {"FRAMETYPE", NamesOfSpec(KindRow(ObjectKind::Button).NamesOf(L"FRAMETYPE"))},
        {"BARSTYLE", NamesOfSpec(KindRow(ObjectKind::GroupBox).NamesOf(L"BARSTYLE"))},
        {"PAGETYPE", NamesOfSpec(CMenuPage::kPageTypeSpec)},
        {"FUNC", NamesOfSpec(CLink::kFunctionSpec)},
    };
    for (const auto& [key, names] : lists) {
        SCOPED_TRACE(key);
        const auto documented = Doc().names.find(key);
        ASSERT_NE(documented, Doc().names.end()) << "no \"" << key << "=NAME\" headings";
        EXPECT_EQ(Listed(documented->second), Listed(names));
    }
    for (const auto& [key, names] : Doc().names)
        EXPECT_TRUE(lists.count(key)) << "\"" << key << "=...\" is no name list of the menu";
}

} // namespace
