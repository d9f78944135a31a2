#include "model/CLink.h"

#include "model/SectionRecord.h"

#include <gtest/gtest.h>

namespace {

// A button record with its "LINK" value appended, as the button reader builds it.
std::wstring ButtonRecord(const std::wstring& ownEntries, const std::wstring& link) {
    std::wstring record = ownEntries;
    CLink::AppendLinkValue(record, link);
    return record;
}

TEST(Link, ReadsEveryKeyFromAnAppendedLinkValue) {
    CLink link;
    link.ReadFromRecord(ButtonRecord(
        L"TYPE=COLOR\u00B6",
        L"LINKTEXT=First<BR>Second\u00A6FUNC=OPENDOC\u00A6DOC_FILE=a.pdf\u00A6PARAM_FILE=-p\u00A6"
        L"EXE_FILE=x.exe\u00A6FOLDER_FILE=docs\u00A6ERROR_FILE=e.txt\u00A6TOOLTIP=Tip\u00A6"
        L"OPTION=opt"));
    EXPECT_EQ(link.LinkText(), L"First\r\nSecond");
    EXPECT_EQ(link.Function().Value(), FunctionKind::OpenDoc);
    EXPECT_EQ(link.FunctionName(), L"OPENDOC");
    EXPECT_EQ(link.DocFile(), L"a.pdf");
    EXPECT_EQ(link.ParamFile(), L"-p");
    EXPECT_EQ(link.ExeFile(), L"x.exe");
    EXPECT_EQ(link.FolderFile(), L"docs");
    EXPECT_EQ(link.ErrorFile(), L"e.txt");
    EXPECT_EQ(link.Tooltip(), L"Tip");
    EXPECT_EQ(link.Option(), L"opt");
}

TEST(Link, FunctionKindByExactName) {
    CLink link;
    link.ReadFromRecord(L"DOC_FILE=a\u00B6");
    EXPECT_EQ(link.Function().Value(), FunctionKind::Undef);

    link.ReadFromRecord(L"FUNC=opendoc\u00B6");
    EXPECT_EQ(link.Function().Value(), FunctionKind::Undef);
    EXPECT_EQ(link.FunctionName(), L"opendoc");

    link.ReadFromRecord(L"FUNC=LISTBOX\u00B6");
    EXPECT_EQ(link.Function().Value(), FunctionKind::ListBox);
}

TEST(Link, ButtonOptionWinsOverTheLinkOption) {
    CLink link;
    link.ReadFromRecord(
        ButtonRecord(L"TYPE=COLOR\u00B6OPTION=POPUPMENU\u00B6", L"FUNC=EXIT\u00A6OPTION=other"));
    EXPECT_EQ(link.Option(), L"POPUPMENU");
    EXPECT_EQ(link.FunctionName(), L"EXIT");
}

TEST(Link, CopyTakesTheIndexAndNamesItFromTheList) {
    CLink source;
    source.ReadFromRecord(L"FUNC=Explore\u00B6DOC_FILE=d\u00B6TOOLTIP=t\u00B6");
    CLink copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.FunctionName(), L"UNDEF");
    EXPECT_EQ(copy.DocFile(), L"d");
    EXPECT_EQ(copy.Tooltip(), L"t");

    source.ReadFromRecord(L"FUNC=EXPLORE\u00B6");
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Function().Value(), FunctionKind::Explore);
    EXPECT_EQ(copy.FunctionName(), L"EXPLORE");
}

TEST(Link, WrittenRecordReadsBackAndResetEmpties) {
    CLink link;
    link.ReadFromRecord(L"LINKTEXT=a<BR>b\u00B6FUNC=SUBMENU\u00B6DOC_FILE=page2\u00B6");
    std::wstring record = L"stale";
    link.WriteToRecord(record);
    EXPECT_EQ(record.find(L"stale"), std::wstring::npos);
    EXPECT_NE(record.find(L"LINKTEXT=a<BR>b\u00B6"), std::wstring::npos);
    CLink back;
    back.ReadFromRecord(record);
    EXPECT_EQ(back.LinkText(), L"a\r\nb");
    EXPECT_EQ(back.Function().Value(), FunctionKind::SubMenu);
    EXPECT_EQ(back.DocFile(), L"page2");

    link.Reset();
    EXPECT_EQ(link.LinkText(), L"");
    EXPECT_EQ(link.DocFile(), L"");
    EXPECT_EQ(link.FunctionName(), L"UNDEF");
}

TEST(Link, ReplaceTouchesOnlyTheFileFields) {
    CLink link;
    link.ReadFromRecord(L"LINKTEXT=%F\u00B6DOC_FILE=%F\\a\u00B6PARAM_FILE=%F\u00B6EXE_FILE=%F\u00B6"
                        L"FOLDER_FILE=%F\u00B6ERROR_FILE=%F\u00B6TOOLTIP=%F\u00B6");
    link.ReplaceInFiles(L"%F", L"x");
    EXPECT_EQ(link.DocFile(), L"x\\a");
    EXPECT_EQ(link.ParamFile(), L"x");
    EXPECT_EQ(link.ExeFile(), L"x");
    EXPECT_EQ(link.FolderFile(), L"x");
    EXPECT_EQ(link.ErrorFile(), L"x");
    EXPECT_EQ(link.LinkText(), L"%F");
    EXPECT_EQ(link.Tooltip(), L"%F");
}

TEST(Link, KeyListInOrder) {
    EXPECT_EQ(CLink::KeyList(),
              L"LINKTEXT\u00B6FUNC\u00B6DOC_FILE\u00B6EXE_FILE\u00B6PARAM_FILE\u00B6"
              L"FOLDER_FILE\u00B6ERROR_FILE\u00B6TOOLTIP\u00B6OPTION\u00B6");
}

} // namespace
