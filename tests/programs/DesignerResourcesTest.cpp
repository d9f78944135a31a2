// The designer's string tables: the resource compiler takes a second entry of the same id without
// a word, so that one part's text would show in another's place. Every id is given once per
// language across all the designer's .rc files, with the ids their headers define.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef MENU_FORMAT_DOC
#error "MENU_FORMAT_DOC names docs/format.md"
#endif

namespace {

std::filesystem::path DesignerFolder() {
    return std::filesystem::path(MENU_FORMAT_DOC).parent_path().parent_path() / "src" / "programs" /
           "designer";
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The words of a line: names, numbers and single other characters, blanks left out.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (size_t i = 0; i < line.size();) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (IsName(line[i])) {
            size_t end = i;
            while (end < line.size() && IsName(line[end]))
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        } else {
            words.push_back(line.substr(i, 1));
            ++i;
        }
    }
    return words;
}

bool IsNumber(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

bool IsStringId(const std::string& word) {
    return word.rfind("IDS_", 0) == 0;
}

} // namespace

TEST(DesignerResources, EveryStringIdIsGivenOncePerLanguage) {
    const std::filesystem::path folder = DesignerFolder();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder.string();
    std::map<std::string, long> defined;
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".rc")
            tables.push_back(entry.path());
        if (extension != ".h")
            continue;
        std::istringstream lines(ReadAll(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> words = Words(line);
            if (words.size() == 4 && words[0] == "#" && words[1] == "define" &&
                IsStringId(words[2]) && IsNumber(words[3]))
                defined[words[2]] = std::stol(words[3]);
        }
    }
    ASSERT_GT(defined.size(), 100u) << "the headers were read";

    // (language, id) -> where it is given
    std::map<std::pair<std::string, long>, std::string> given;
    size_t entries = 0;
    for (const std::filesystem::path& table : tables) {
        std::istringstream lines(ReadAll(table));
        std::string current = "(none)";
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const std::vector<std::string> words = Words(line);
            if (words.size() >= 2 && words[0] == "LANGUAGE") {
                current = words[1];
                continue;
            }
            // "IDS_NAME "text"" or "IDS_BASE + 3, "text""
            if (words.empty() || !IsStringId(words[0]))
                continue;
            long offset = 0;
            size_t next = 1;
            if (words.size() > 2 && words[1] == "+" && IsNumber(words[2])) {
                offset = std::stol(words[2]);
                next = 3;
            }
            if (next < words.size() && words[next] == ",")
                ++next;
            if (next >= words.size() || words[next] != "\"")
                continue;
            const std::string where = table.filename().string() + ":" + std::to_string(number) +
                                      " " + words[0] + (next > 2 ? "+" + words[2] : "");
            const auto id = defined.find(words[0]);
            ASSERT_NE(id, defined.end()) << where << ": no header defines it";
            const long value = id->second + offset;
            const auto [at, added] = given.insert({{current, value}, where});
            EXPECT_TRUE(added) << "string " << value << " in " << current << ": " << where
                               << " and " << at->second;
            ++entries;
        }
    }
    EXPECT_GT(entries, 200u) << "the string tables were read";
}
