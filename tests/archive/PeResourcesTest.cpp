// Resources put into small PE images built here byte by byte, independently of the code under
// test: a .text section and, when asked, a .rsrc section laid out depth first (as a resource
// compiler might) from resources listed in loader order.
#include "archive/PeResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, size_t at, uint32_t v) {
    b.at(at) = static_cast<uint8_t>(v);
    b.at(at + 1) = static_cast<uint8_t>(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, v);
    Put16(b, at + 2, v >> 16);
}
uint32_t Get16(const Bytes& b, size_t at) {
    return b.at(at) | b.at(at + 1) << 8;
}
uint32_t Get32(const Bytes& b, size_t at) {
    return Get16(b, at) | Get16(b, at + 2) << 16;
}
uint32_t AlignUp(uint32_t v, uint32_t a) {
    return (v + a - 1) / a * a;
}

Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Pattern(size_t size, uint32_t seed) {
    Bytes bytes(size);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    return bytes;
}

struct Resource {
    std::wstring type; // "#N" is the number N
    std::wstring name;
    uint32_t language;
    std::string bytes;
};

// A resource tree for a section at sectionRva; resources must come in loader order.
Bytes BuildTree(const std::vector<Resource>& resources, uint32_t sectionRva) {
    struct Node {
        std::wstring key;
        std::vector<Node> children;
        const Resource* leaf = nullptr;
    };
    std::vector<Node> types;
    for (const auto& r : resources) {
        if (types.empty() || types.back().key != r.type)
            types.push_back({r.type, {}, nullptr});
        auto& names = types.back().children;
        if (names.empty() || names.back().key != r.name)
            names.push_back({r.name, {}, nullptr});
        names.back().children.push_back({L"#" + std::to_wstring(r.language), {}, &r});
    }

    Bytes out;
    std::vector<std::pair<size_t, std::wstring>> namesToPlace;
    std::vector<std::pair<size_t, const Resource*>> dataToPlace;
    std::function<size_t(const std::vector<Node>&)> writeDirectory =
        [&](const std::vector<Node>& nodes) {
            const size_t at = out.size();
            out.resize(at + 16 + 8 * nodes.size());
            uint32_t named = 0;
            for (const auto& node : nodes)
                named += node.key[0] != L'#';
            Put16(out, at + 12, named);
            Put16(out, at + 14, static_cast<uint32_t>(nodes.size()) - named);
            for (size_t i = 0; i < nodes.size(); ++i) {
                const size_t entry = at + 16 + 8 * i;
                if (nodes[i].key[0] == L'#')
                    Put32(out, entry, std::stoul(nodes[i].key.substr(1)));
                else
                    namesToPlace.emplace_back(entry, nodes[i].key);
                if (nodes[i].leaf) {
                    dataToPlace.emplace_back(entry + 4, nodes[i].leaf);
                } else {
                    const size_t child = writeDirectory(nodes[i].children);
                    Put32(out, entry + 4, 0x80000000u | static_cast<uint32_t>(child));
                }
            }
            return at;
        };
    writeDirectory(types);
    for (const auto& [entry, name] : namesToPlace) {
        Put32(out, entry, 0x80000000u | static_cast<uint32_t>(out.size()));
        out.push_back(static_cast<uint8_t>(name.size()));
        out.push_back(0);
        for (wchar_t c : name) {
            out.push_back(static_cast<uint8_t>(c));
            out.push_back(0);
        }
    }
    out.resize(AlignUp(static_cast<uint32_t>(out.size()), 4));
    std::vector<size_t> dataEntries;
    for (const auto& [entry, resource] : dataToPlace) {
        Put32(out, entry, static_cast<uint32_t>(out.size()));
        dataEntries.push_back(out.size());
        out.resize(out.size() + 16);
        Put32(out, out.size() - 12, static_cast<uint32_t>(resource->bytes.size()));
        Put32(out, out.size() - 8, 1252);
    }
    for (size_t i = 0; i < dataToPlace.size(); ++i) {
        out.resize(AlignUp(static_cast<uint32_t>(out.size()), 4));
        Put32(out, dataEntries[i], sectionRva + static_cast<uint32_t>(out.size()));
        const std::string& bytes = dataToPlace[i].second->bytes;
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

struct ImageSpec {
    bool pe32Plus = true;
    uint32_t peOffset = 0x80;
    uint32_t sizeOfHeaders = 0x400;
    std::vector<Resource> resources; // none: no .rsrc section
    Bytes rawResourceSection;        // used instead of a tree built from resources
    std::string overlay;
    bool signedOverlay = false;    // the certificate directory names the overlay
    bool symbolsInOverlay = false; // the COFF symbol table pointer names the overlay
};

constexpr uint32_t kTextRva = 0x1000;
constexpr uint32_t kResourceRva = 0x2000;
const std::string kTextBytes = "text section bytes";

struct Layout {
    size_t coff, optional, directories, sections;
};

Layout LayoutOf(const Bytes& image) {
    Layout l;
    l.coff = Get32(image, 0x3C) + 4;
    l.optional = l.coff + 20;
    const bool plus = Get16(image, l.optional) == 0x20B;
    l.directories = l.optional + (plus ? 112 : 96);
    l.sections = l.optional + Get16(image, l.coff + 16);
    return l;
}

Bytes BuildImage(const ImageSpec& spec) {
    Bytes tree = spec.rawResourceSection;
    if (tree.empty() && !spec.resources.empty())
        tree = BuildTree(spec.resources, kResourceRva);
    const uint16_t sectionCount = tree.empty() ? 1 : 2;
    const uint32_t optionalSize = spec.pe32Plus ? 240 : 224;
    const uint32_t textRaw = spec.sizeOfHeaders;
    const uint32_t resourceRaw = textRaw + 0x200;
    const uint32_t resourceRawSize = AlignUp(static_cast<uint32_t>(tree.size()), 0x200);

    Bytes image(resourceRaw + resourceRawSize);
    image[0] = 'M';
    image[1] = 'Z';
    Put32(image, 0x3C, spec.peOffset);
    image.at(spec.peOffset) = 'P';
    image.at(spec.peOffset + 1) = 'E';
    const size_t coff = spec.peOffset + 4;
    Put16(image, coff, spec.pe32Plus ? 0x8664 : 0x14C);
    Put16(image, coff + 2, sectionCount);
    Put16(image, coff + 16, optionalSize);
    Put16(image, coff + 18, 0x22);
    const size_t optional = coff + 20;
    Put16(image, optional, spec.pe32Plus ? 0x20B : 0x10B);
    Put32(image, optional + 8, 0x200 + resourceRawSize);
    Put32(image, optional + 16, kTextRva);
    Put32(image, optional + 32, 0x1000);
    Put32(image, optional + 36, 0x200);
    Put32(image, optional + 56,
          tree.empty() ? 0x2000 : AlignUp(kResourceRva + tree.size(), 0x1000));
    Put32(image, optional + 60, spec.sizeOfHeaders);
    Put16(image, optional + 68, 2);
    const size_t directories = optional + (spec.pe32Plus ? 112 : 96);
    Put32(image, directories - 4, 16);
    if (!tree.empty()) {
        Put32(image, directories + 2 * 8, kResourceRva);
        Put32(image, directories + 2 * 8 + 4, static_cast<uint32_t>(tree.size()));
    }

    const size_t table = optional + optionalSize;
    auto section = [&](int index, const char* name, uint32_t virtualSize, uint32_t rva,
                       uint32_t rawSize, uint32_t raw, uint32_t characteristics) {
        const size_t at = table + 40 * index;
        for (size_t i = 0; name[i]; ++i)
            image.at(at + i) = static_cast<uint8_t>(name[i]);
        Put32(image, at + 8, virtualSize);
        Put32(image, at + 12, rva);
        Put32(image, at + 16, rawSize);
        Put32(image, at + 20, raw);
        Put32(image, at + 36, characteristics);
    };
    section(0, ".text", static_cast<uint32_t>(kTextBytes.size()), kTextRva, 0x200, textRaw,
            0x60000020);
    std::copy(kTextBytes.begin(), kTextBytes.end(), image.begin() + textRaw);
    if (!tree.empty()) {
        section(1, ".rsrc", static_cast<uint32_t>(tree.size()), kResourceRva, resourceRawSize,
                resourceRaw, 0x40000040);
        std::copy(tree.begin(), tree.end(), image.begin() + resourceRaw);
    }
    const uint32_t overlayAt = static_cast<uint32_t>(image.size());
    image.insert(image.end(), spec.overlay.begin(), spec.overlay.end());
    if (spec.signedOverlay) {
        Put32(image, directories + 4 * 8, overlayAt);
        Put32(image, directories + 4 * 8 + 4, static_cast<uint32_t>(spec.overlay.size()));
    }
    if (spec.symbolsInOverlay)
        Put32(image, coff + 8, overlayAt);
    return image;
}

// Resources of every kind a program carries, in loader order: named types before numbered ones,
// names compared upper-cased ("FILEA" before "FILE_2"), shorter before longer.
const std::vector<Resource> kExisting = {
    {L"ALPHA", L"#1", 0, "alpha"},
    {L"PROJECTFILE", L"FILE", 0, "p-file"},
    {L"PROJECTFILE", L"FILEA", 0, "p-filea"},
    {L"PROJECTFILE", L"FILE_2", 0, "p-file2"},
    {L"ZETA", L"#5", 0x409, "zeta"},
    {L"#3", L"#1", 0x407, "icon-de"},
    {L"#3", L"#1", 0x409, "icon-en!"},
    {L"#10", L"NAMED", 0, "rcdata-named"},
    {L"#10", L"#2", 0, "rcdata-2"},
    {L"#24", L"#1", 0, "<manifest/>"},
};

std::vector<std::wstring> Listing(const Bytes& image) {
    std::vector<PeResourceInfo> resources;
    std::wstring error;
    EXPECT_TRUE(ListResources(image, resources, error)) << error;
    std::vector<std::wstring> lines;
    for (const auto& r : resources)
        lines.push_back(r.type + L"/" + r.name + L"/" + std::to_wstring(r.language) + L"/" +
                        std::to_wstring(r.size));
    return lines;
}

std::vector<std::wstring> Listing(const std::vector<Resource>& resources) {
    std::vector<std::wstring> lines;
    for (const auto& r : resources)
        lines.push_back(r.type + L"/" + r.name + L"/" + std::to_wstring(r.language) + L"/" +
                        std::to_wstring(r.bytes.size()));
    return lines;
}

Bytes Embed(const Bytes& program, const std::wstring& type, const std::wstring& name,
            uint16_t language, const Bytes& data) {
    Bytes result;
    std::wstring error;
    EXPECT_TRUE(EmbedResource(program, type, name, language, data, result, error)) << error;
    EXPECT_TRUE(error.empty());
    return result;
}

Bytes Find(const Bytes& image, const std::wstring& type, const std::wstring& name) {
    Bytes data;
    EXPECT_TRUE(FindResourceData(image, type, name, data)) << type << L"/" << name;
    return data;
}

class PeResourcesTest : public ::testing::TestWithParam<bool> {};

TEST_P(PeResourcesTest, EmbeddingKeepsEveryResourceInLoaderOrder) {
    ImageSpec spec;
    spec.pe32Plus = GetParam();
    spec.resources = kExisting;
    const Bytes program = BuildImage(spec);
    ASSERT_EQ(Listing(program), Listing(kExisting));

    const Bytes archive = Pattern(3000, 1);
    const Bytes result = Embed(program, L"PROJECTFILE", L"FILE_1", 0, archive);

    std::vector<Resource> expected = kExisting;
    expected.insert(expected.begin() + 3, {L"PROJECTFILE", L"FILE_1", 0, std::string(3000, 'x')});
    EXPECT_EQ(Listing(result), Listing(expected));
    EXPECT_EQ(Find(result, L"PROJECTFILE", L"FILE_1"), archive);
    EXPECT_EQ(Find(result, L"projectfile", L"file_1"), archive);
    // Any language is found: the first one of a name, here the lowest.
    for (size_t i = 0; i < kExisting.size(); ++i) {
        const Resource& r = kExisting[i];
        if (i == 0 || r.type != kExisting[i - 1].type || r.name != kExisting[i - 1].name) {
            EXPECT_EQ(Find(result, r.type, r.name), ToBytes(r.bytes)) << r.type << L"/" << r.name;
        }
    }

    // One new section after the others; everything before it is unchanged apart from headers.
    const Layout l = LayoutOf(result);
    ASSERT_EQ(Get16(result, l.coff + 2), 3u);
    const size_t header = l.sections + 80;
    EXPECT_EQ(std::string(result.begin() + header, result.begin() + header + 6), ".rsrc2");
    const uint32_t virtualSize = Get32(result, header + 8);
    const uint32_t rva = Get32(result, header + 12);
    const uint32_t rawSize = Get32(result, header + 16);
    const uint32_t raw = Get32(result, header + 20);
    EXPECT_EQ(rva, AlignUp(kResourceRva + Get32(program, l.sections + 40 + 8), 0x1000));
    EXPECT_EQ(raw, program.size());
    EXPECT_EQ(rawSize % 0x200, 0u);
    EXPECT_GE(rawSize, virtualSize);
    EXPECT_EQ(result.size(), raw + rawSize);
    EXPECT_EQ(Get32(result, header + 36), 0x40000040u);
    EXPECT_EQ(Get32(result, l.optional + 56), AlignUp(rva + virtualSize, 0x1000));
    EXPECT_EQ(Get32(result, l.optional + 8), Get32(program, l.optional + 8) + rawSize);
    EXPECT_EQ(Get32(result, l.directories + 16), rva);
    EXPECT_EQ(Get32(result, l.directories + 20), virtualSize);
    EXPECT_NE(Get32(result, l.optional + 64), 0u); // checksum
    EXPECT_TRUE(std::equal(program.begin() + spec.sizeOfHeaders, program.end(),
                           result.begin() + spec.sizeOfHeaders));
}

INSTANTIATE_TEST_SUITE_P(Pe32AndPe32Plus, PeResourcesTest, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Pe32Plus" : "Pe32"; });

TEST(PeResources, ProgramWithoutResourcesGetsATreeAndEmbeddingAgainRebuildsIt) {
    const Bytes program = BuildImage({});
    std::vector<PeResourceInfo> none;
    std::wstring error;
    ASSERT_TRUE(ListResources(program, none, error));
    EXPECT_TRUE(none.empty());

    // Names are stored upper-cased, as the resource compiler stores them; "#N" is a number.
    const Bytes first = Embed(program, L"ProjectFile", L"file_1", 0x409, Pattern(50000, 2));
    EXPECT_EQ(Listing(first), (std::vector<std::wstring>{L"PROJECTFILE/FILE_1/1033/50000"}));

    // Replacing the resource reuses the added section and drops the old data.
    const Bytes second = Embed(first, L"PROJECTFILE", L"FILE_1", 0, Pattern(60000, 3));
    EXPECT_EQ(Get16(second, LayoutOf(second).coff + 2), 2u);
    EXPECT_LT(second.size(), first.size() + 20000);
    EXPECT_EQ(Listing(second), (std::vector<std::wstring>{L"PROJECTFILE/FILE_1/0/60000"}));

    // Data of the rebuilt section that stays moves along.
    const Bytes third = Embed(second, L"#10", L"#7", 0, ToBytes("numbered"));
    EXPECT_EQ(Get16(third, LayoutOf(third).coff + 2), 2u);
    EXPECT_EQ(Listing(third),
              (std::vector<std::wstring>{L"PROJECTFILE/FILE_1/0/60000", L"#10/#7/0/8"}));
    EXPECT_EQ(Find(third, L"PROJECTFILE", L"FILE_1"), Pattern(60000, 3));
    EXPECT_EQ(Find(third, L"#10", L"#7"), ToBytes("numbered"));
}

TEST(PeResources, ReplacingDropsEveryLanguageOfTheName) {
    ImageSpec spec;
    spec.resources = {{L"PROJECTFILE", L"FILE_1", 0, "old neutral"},
                      {L"PROJECTFILE", L"FILE_1", 0x409, "old english"},
                      {L"#10", L"#2", 0, "kept"}};
    const Bytes result = Embed(BuildImage(spec), L"PROJECTFILE", L"FILE_1", 0x407, ToBytes("new"));
    EXPECT_EQ(Listing(result),
              (std::vector<std::wstring>{L"PROJECTFILE/FILE_1/1031/3", L"#10/#2/0/4"}));
    EXPECT_EQ(Find(result, L"PROJECTFILE", L"FILE_1"), ToBytes("new"));
    EXPECT_EQ(Find(result, L"#10", L"#2"), ToBytes("kept"));

    const Bytes empty = Embed(result, L"PROJECTFILE", L"FILE_1", 0, {});
    EXPECT_EQ(Find(empty, L"PROJECTFILE", L"FILE_1"), Bytes());
}

TEST(PeResources, OverlayAndSymbolTableStayBehindTheSections) {
    ImageSpec spec;
    spec.resources = kExisting;
    spec.overlay = "symbols and other data after the sections";
    spec.symbolsInOverlay = true;
    const Bytes program = BuildImage(spec);
    const Bytes result = Embed(program, L"PROJECTFILE", L"FILE_1", 0, Pattern(700, 4));

    const size_t overlayAt = result.size() - spec.overlay.size();
    EXPECT_EQ(std::string(result.begin() + overlayAt, result.end()), spec.overlay);
    EXPECT_EQ(Get32(result, LayoutOf(result).coff + 8), overlayAt);
    const uint32_t newRaw = Get32(result, LayoutOf(result).sections + 80 + 20);
    EXPECT_EQ(newRaw, program.size() - spec.overlay.size());
    EXPECT_EQ(Find(result, L"PROJECTFILE", L"FILE_1"), Pattern(700, 4));
}

struct Malformed {
    const char* what;
    std::function<void(ImageSpec&)> spec;
    std::function<void(Bytes&)> damage;
    bool treeReadable; // ListResources still works
};

size_t ResourceRaw(const Bytes& image) {
    return Get32(image, LayoutOf(image).sections + 40 + 20);
}

TEST(PeResources, MalformedOrUnsuitableProgramsAreRefused) {
    const std::vector<Malformed> cases = {
        {"empty", nullptr, [](Bytes& b) { b.clear(); }, false},
        {"shorter than a DOS header", nullptr, [](Bytes& b) { b.resize(10); }, false},
        {"cut in the headers", nullptr, [](Bytes& b) { b.resize(0x100); }, false},
        {"cut in the resources", nullptr, [](Bytes& b) { b.resize(b.size() - 100); }, false},
        {"no MZ", nullptr, [](Bytes& b) { b[0] = 'X'; }, false},
        {"PE offset past the end", nullptr, [](Bytes& b) { Put32(b, 0x3C, 0xFFFFFFF0); }, false},
        {"unknown optional header", nullptr,
         [](Bytes& b) { Put16(b, LayoutOf(b).optional, 0x107); }, false},
        {"too many data directories", nullptr,
         [](Bytes& b) { Put32(b, LayoutOf(b).directories - 4, 1000); }, false},
        {"file alignment not a power of two", nullptr,
         [](Bytes& b) { Put32(b, LayoutOf(b).optional + 36, 0x300); }, false},
        {"section data past the end", nullptr,
         [](Bytes& b) { Put32(b, LayoutOf(b).sections + 40 + 16, 0x100000); }, false},
        {"resource directory outside the sections", nullptr,
         [](Bytes& b) { Put32(b, LayoutOf(b).directories + 16, 0x9000); }, false},
        {"subdirectory offset past the section", nullptr,
         [](Bytes& b) { Put32(b, ResourceRaw(b) + 20, 0xFFFFFFF0); }, false},
        {"name offset past the section", nullptr,
         [](Bytes& b) { Put32(b, ResourceRaw(b) + 16, 0x800FFFF0); }, false},
        {"name longer than the section", nullptr,
         [](Bytes& b) {
             const size_t raw = ResourceRaw(b);
             Put16(b, raw + (Get32(b, raw + 16) & 0x7FFFFFFF), 0xFFFF);
         },
         false},
        {"data entry at the type level", nullptr,
         [](Bytes& b) { Put32(b, ResourceRaw(b) + 20, Get32(b, ResourceRaw(b) + 20) & 0xFFFF); },
         false},
        {"no room for a section header",
         [](ImageSpec& s) {
             s.peOffset = 0xA8;
             s.sizeOfHeaders = 0x200;
         },
         nullptr, true},
        {"no resource data directory entry", nullptr,
         [](Bytes& b) {
             Put32(b, LayoutOf(b).directories - 4, 2);
             Put32(b, LayoutOf(b).directories + 16, 0);
         },
         true},
        {"signed",
         [](ImageSpec& s) {
             s.overlay = "certificate";
             s.signedOverlay = true;
         },
         nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImageSpec spec;
        spec.resources = kExisting;
        if (c.spec)
            c.spec(spec);
        Bytes program = BuildImage(spec);
        if (c.damage)
            c.damage(program);

        Bytes result{1, 2, 3};
        std::wstring error;
        EXPECT_FALSE(
            EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, Pattern(100, 5), result, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(result.empty());

        Bytes data;
        std::vector<PeResourceInfo> list;
        EXPECT_EQ(ListResources(program, list, error), c.treeReadable);
        if (!c.treeReadable) {
            EXPECT_FALSE(FindResourceData(program, L"#24", L"#1", data));
        }
    }
}

TEST(PeResources, DirectoriesNamedByManyEntriesAreBounded) {
    // Every entry of every level names the same next directory: 20000^3 resources if followed.
    constexpr uint32_t kCount = 20000;
    const uint32_t size = 16 + 8 * kCount;
    Bytes tree(3 * size + 16);
    for (uint32_t level = 0; level < 3; ++level) {
        Put16(tree, level * size + 14, kCount);
        for (uint32_t i = 0; i < kCount; ++i) {
            Put32(tree, level * size + 16 + 8 * i, i);
            Put32(tree, level * size + 20 + 8 * i,
                  level < 2 ? 0x80000000u | (level + 1) * size : 3 * size);
        }
    }
    ImageSpec spec;
    spec.rawResourceSection = tree;
    const Bytes program = BuildImage(spec);

    Bytes result;
    std::wstring error;
    EXPECT_FALSE(EmbedResource(program, L"PROJECTFILE", L"FILE_1", 0, {}, result, error));
    EXPECT_FALSE(error.empty());
    std::vector<PeResourceInfo> list;
    EXPECT_FALSE(ListResources(program, list, error));
}

TEST(PeResources, DamageAnywhereIsSafeAndASuccessfulEmbeddingIsFound) {
    ImageSpec spec;
    spec.resources = kExisting;
    spec.overlay = "tail";
    const Bytes program = BuildImage(spec);
    const Bytes archive = Pattern(64, 6);
    size_t embedded = 0;
    for (size_t at = 0; at < program.size(); ++at)
        for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
            Bytes damaged = program;
            damaged[at] = value;
            Bytes result;
            std::wstring error;
            Bytes data;
            std::vector<PeResourceInfo> list;
            FindResourceData(damaged, L"PROJECTFILE", L"FILE_2", data);
            ListResources(damaged, list, error);
            if (EmbedResource(damaged, L"PROJECTFILE", L"FILE_1", 0, archive, result, error)) {
                ++embedded;
                ASSERT_TRUE(FindResourceData(result, L"PROJECTFILE", L"FILE_1", data)) << at;
                ASSERT_EQ(data, archive) << at;
            }
        }
    EXPECT_GT(embedded, program.size()); // most single bytes are harmless
}

} // namespace
