#include "edit/LinkEdit.h"

#include "model/CLink.h"
#include "model/CProfile.h"

#include <gtest/gtest.h>

namespace {

// The link as the menu reads it from a button section whose "LINK" line holds value.
CLink ReadBack(const std::wstring& value, const std::wstring& option = L"") {
    CProfile profile;
    std::wstring text = L"[BUTTON-000]\r\nTYPE=COLOR\r\n";
    if (!option.empty())
        text += L"OPTION=" + option + L"\r\n";
    text += L"LINK=" + value + L"\r\n";
    EXPECT_TRUE(profile.OpenText(text));
    std::wstring record = profile.ReadSection(L"BUTTON-000", L"TYPE\u00B6OPTION\u00B6");
    CLink::AppendLinkValue(record, profile.ReadLink(L"BUTTON-000"));
    CLink link;
    link.ReadFromRecord(record);
    return link;
}

const wchar_t kOpenDoc[] =
    L"LINKTEXT=Go\u00A6FUNC=OPENDOC\u00A6DOC_FILE=a.pdf\u00A6ERROR_FILE=%INTERN%"
    L"\u00A6X_NOTE=keep\u00A6TOOLTIP=Tip\u00A6 /* the manual */";

TEST(LinkEdit, NothingEditedWritesTheValueAsItWas) {
    for (const wchar_t* value : {kOpenDoc, L"FUNC=opendoc\u00A6DOC_FILE=a.pdf", L"",
                                 L"LINKTEXT=x\u00A6OPTION=COPYAPP\u00A6FUNC=NONE /*c*/"}) {
        CLinkEdit edit(value, L"");
        edit.SetField(L"DOC_FILE", edit.Field(L"DOC_FILE"));
        const LinkWriteResult result = edit.Write();
        EXPECT_EQ(result.problem, LinkValueProblem::None);
        EXPECT_EQ(result.value, value);
    }
}

// Another function keeps the link text, tooltip, unknown keys, the error file it still uses and
// the comment where they were; the document goes, the new fields take their usual places.
TEST(LinkEdit, SwitchingTheFunctionDropsUnusedFieldsAndKeepsTheRest) {
    CLinkEdit edit(kOpenDoc, L"");
    ASSERT_EQ(edit.Kind(), FunctionKind::OpenDoc);
    EXPECT_EQ(edit.Field(L"DOC_FILE"), L"a.pdf");
    edit.SetKind(FunctionKind::StartExe);
    edit.SetField(L"EXE_FILE", L"%CURRENTDIR%\\tool.exe");
    edit.SetField(L"PARAM_FILE", L"-q <%CURRENTDIR%\\a b.txt>");
    const LinkWriteResult result = edit.Write();
    ASSERT_EQ(result.problem, LinkValueProblem::None);
    EXPECT_EQ(result.value,
              L"LINKTEXT=Go\u00A6FUNC=STARTEXE\u00A6EXE_FILE=%CURRENTDIR%\\tool.exe\u00A6"
              L"PARAM_FILE=-q <%CURRENTDIR%\\a b.txt>\u00A6ERROR_FILE=%INTERN%\u00A6"
              L"X_NOTE=keep\u00A6TOOLTIP=Tip\u00A6 /* the manual */");
    const CLink link = ReadBack(result.value);
    EXPECT_EQ(link.Function().Value(), FunctionKind::StartExe);
    EXPECT_EQ(link.DocFile(), L"");
    EXPECT_EQ(link.ExeFile(), L"%CURRENTDIR%\\tool.exe");
    EXPECT_EQ(link.Tooltip(), L"Tip");

    // A new link of its own; not linked at all leaves no FUNC.
    CLinkEdit fresh(L"", L"");
    fresh.SetKind(FunctionKind::SubMenu);
    fresh.SetField(L"DOC_FILE", L"SUB1.MENU");
    EXPECT_EQ(fresh.Write().value, L"FUNC=SUBMENU\u00A6DOC_FILE=SUB1.MENU\u00A6");
    CLinkEdit none(L"LINKTEXT=A\u00A6FUNC=EXIT\u00A6", L"");
    none.SetKind(FunctionKind::Undef);
    EXPECT_EQ(none.Write().value, L"LINKTEXT=A\u00A6");
}

// The menu reads only the first entry of a key: a second one would take its place once the first
// is dropped, so it goes too; the link's own OPTION is never read on a button and goes as well.
TEST(LinkEdit, EntriesTheMenuNeverReadsAreNotRevived) {
    CLinkEdit edit(
        L"FUNC=OPENDOC\u00A6DOC_FILE=a.pdf\u00A6OPTION=COPYAPP\u00A6DOC_FILE=old.pdf\u00A6", L"");
    edit.SetKind(FunctionKind::Exit);
    const LinkWriteResult result = edit.Write();
    EXPECT_EQ(result.value, L"FUNC=EXIT\u00A6ERROR_FILE=%INTERN%\u00A6");
    EXPECT_EQ(ReadBack(result.value).DocFile(), L"");
}

// Message texts keep their lines as "<BR>"; values that the menu would read otherwise than typed
// are refused, naming the field.
TEST(LinkEdit, ValuesAreWrittenSoThatTheMenuReadsThemAsTyped) {
    CLinkEdit message(L"", L"");
    message.SetKind(FunctionKind::MessageBox);
    message.SetField(L"PARAM_FILE", L"Line 1\r\nLine 2\nLine 3");
    const LinkWriteResult written = message.Write();
    ASSERT_EQ(written.problem, LinkValueProblem::None);
    EXPECT_EQ(ReadBack(written.value).ParamFile(), L"Line 1<BR>Line 2<BR>Line 3");
    EXPECT_EQ(message.Field(L"PARAM_FILE"), L"Line 1\r\nLine 2\r\nLine 3");

    const struct {
        FunctionKind kind;
        const wchar_t* key;
        const wchar_t* value;
        LinkValueProblem problem;
    } refused[] = {
        {FunctionKind::OpenDoc, L"DOC_FILE", L"a.pdf /* note", LinkValueProblem::Comment},
        {FunctionKind::OpenDoc, L"DOC_FILE", L"a\u00A6b.pdf", LinkValueProblem::Separator},
        {FunctionKind::MessageBox, L"PARAM_FILE", L"x\u00B6y", LinkValueProblem::Separator},
        {FunctionKind::StartExe, L"PARAM_FILE", L"-a\r\n-b", LinkValueProblem::LineBreak},
        {FunctionKind::StartExe, L"PARAM_FILE", L"/x DOC_FILE=y", LinkValueProblem::KeyInside},
        {FunctionKind::MessageBox, L"PARAM_FILE", L"FUNC=EXIT", LinkValueProblem::KeyInside},
        {FunctionKind::Unpack, kUnpackMemberField, L"a/*b", LinkValueProblem::Comment},
    };
    for (const auto& test : refused) {
        CLinkEdit edit(L"LINKTEXT=T\u00A6", L"");
        edit.SetKind(test.kind);
        edit.SetField(test.key, test.value);
        const LinkWriteResult result = edit.Write();
        EXPECT_EQ(result.problem, test.problem) << test.value;
        EXPECT_EQ(result.field, test.key) << test.value;
    }
    CLinkEdit longOne(L"", L"");
    longOne.SetKind(FunctionKind::MessageBox);
    longOne.SetField(L"PARAM_FILE", std::wstring(4090, L'x'));
    EXPECT_EQ(longOne.Write().problem, LinkValueProblem::TooLong);

    // A page of hexadecimal pairs stores two characters for each: half as long a value fits.
    CLinkEdit half(L"", L"");
    half.SetKind(FunctionKind::MessageBox);
    half.SetField(L"PARAM_FILE", std::wstring(2000, L'x'));
    EXPECT_EQ(half.Write().problem, LinkValueProblem::None);
    half.SetStoredAsHexPairs(true);
    EXPECT_EQ(half.Write().problem, LinkValueProblem::None);
    half.SetField(L"PARAM_FILE", std::wstring(2040, L'x'));
    EXPECT_EQ(half.Write().problem, LinkValueProblem::TooLong);
    half.SetStoredAsHexPairs(false);
    EXPECT_EQ(half.Write().problem, LinkValueProblem::None);
}

// The button's own OPTION goes with the function: it makes the popup menu and the list box, and
// the copy; an option that would still do so for another function goes.
TEST(LinkEdit, TheButtonsOptionFollowsTheFunction) {
    const struct {
        const wchar_t* option;
        FunctionKind read;
        bool readCopy;
        FunctionKind chosen;
        bool copy;
        const wchar_t* written;
    } cases[] = {
        {L"", FunctionKind::StartExe, false, FunctionKind::StartExe, true, L"COPYAPP"},
        {L"COPYAPP", FunctionKind::StartExe, true, FunctionKind::StartExe, false, L""},
        {L"COPYAPP", FunctionKind::StartExe, true, FunctionKind::OpenDoc, true, L""},
        {L"POPUPMENU", FunctionKind::PopupMenu, false, FunctionKind::MessageBox, false, L""},
        {L"xLISTBOXx", FunctionKind::ListBox, false, FunctionKind::ListBox, false, L"LISTBOX"},
        {L"LISTBOX POPUPMENU", FunctionKind::PopupMenu, false, FunctionKind::PopupMenu, false,
         L"POPUPMENU"},
        {L"copyapp", FunctionKind::StartExe, false, FunctionKind::Exit, false, L"copyapp"},
    };
    for (const auto& test : cases) {
        CLinkEdit edit(L"FUNC=STARTEXE\u00A6EXE_FILE=MIRO-FILECOPY.EXE\u00A6", test.option);
        EXPECT_EQ(edit.Kind(), test.read) << test.option;
        EXPECT_EQ(edit.CopyApp(), test.readCopy) << test.option;
        edit.SetKind(test.chosen);
        edit.SetCopyApp(test.copy);
        EXPECT_EQ(edit.Option(), test.written) << test.option;
        EXPECT_EQ(edit.Write().value.find(L"OPTION"), std::wstring::npos);
    }
}

// A list box runs its button's link on the chosen file: it is written as opening "%LISTBOX%".
TEST(LinkEdit, AListBoxOpensTheChosenFile) {
    CLinkEdit edit(L"LINKTEXT=Open\u00A6FUNC=MESSAGEBOX\u00A6PARAM_FILE=Hi\u00A6", L"");
    edit.SetKind(FunctionKind::ListBox);
    const LinkWriteResult result = edit.Write();
    EXPECT_EQ(result.value, L"LINKTEXT=Open\u00A6FUNC=OPENDOC\u00A6DOC_FILE=%LISTBOX%\u00A6");
    EXPECT_EQ(edit.Option(), L"LISTBOX");
    EXPECT_EQ(CLinkEdit(result.value, edit.Option()).Kind(), FunctionKind::ListBox);
}

// An UNPACK's parameters are edited as the target and the member to open; other switches stay.
TEST(LinkEdit, UnpackParametersSplitIntoTargetAndMember) {
    const std::wstring demo =
        L"FUNC=UNPACK\u00A6DOC_FILE=%CURRENTDIR%\\Extras\\Samples.miroar\u00A6PARAM_FILE=/"
        L"target=tmp "
        L"<%CURRENTDIR%\\Extras\\Samples.miroar?readme.txt> /X\u00A6EXE_FILE=notepad.exe\u00A6";
    CLinkEdit edit(demo, L"");
    EXPECT_EQ(edit.Field(kUnpackTargetField), L"1");
    EXPECT_EQ(edit.Field(kUnpackMemberField), L"readme.txt");
    edit.SetField(kUnpackMemberField, L"setup.exe");
    EXPECT_EQ(ReadBack(edit.Write().value).ParamFile(),
              L"/TARGET=TMP <%CURRENTDIR%\\Extras\\Samples.miroar?setup.exe> /X");
    edit.SetField(kUnpackTargetField, L"");
    edit.SetField(L"DOC_FILE", L"b.miroar");
    EXPECT_EQ(ReadBack(edit.Write().value).ParamFile(), L"<b.miroar?setup.exe> /X");

    CLinkEdit fresh(L"", L"");
    fresh.SetKind(FunctionKind::Unpack);
    fresh.SetField(L"DOC_FILE", L"c.miroar");
    fresh.SetField(kUnpackTargetField, L"1");
    EXPECT_EQ(fresh.Write().value, L"FUNC=UNPACK\u00A6DOC_FILE=c.miroar\u00A6PARAM_FILE=/TARGET=TMP"
                                   L"\u00A6ERROR_FILE=%INTERN%\u00A6");
}

// What the button does, as data: the function, its fields' values, the copy, a missing field.
TEST(LinkEdit, DescriptionNamesTheFunctionItsValuesAndWhatIsMissing) {
    CLinkEdit edit(L"FUNC=STARTEXE\u00A6EXE_FILE=MIRO-FILECOPY.EXE\u00A6PARAM_FILE=/SRC=<a>\u00A6",
                   L"COPYAPP");
    LinkDescription description = edit.Describe();
    EXPECT_EQ(description.kind, FunctionKind::StartExe);
    EXPECT_TRUE(description.copyApp);
    EXPECT_EQ(description.Value(L"PARAM_FILE"), L"/SRC=<a>");
    EXPECT_EQ(description.missing, L"");
    edit.SetKind(FunctionKind::Find);
    description = edit.Describe();
    EXPECT_FALSE(description.copyApp);
    EXPECT_EQ(description.missing, L"FOLDER_FILE");
    ASSERT_EQ(description.values.size(), 1u);
    EXPECT_EQ(description.values[0].first, L"FOLDER_FILE");
}

// Another function starts from its own defaults: nothing typed for the last one is carried over,
// and an error file, where the function has one, shows the menu's messages.
TEST(LinkEdit, AnotherFunctionStartsFromItsOwnDefaults) {
    const struct {
        int choice;
        const wchar_t* written;
    } cases[] = {
        {static_cast<int>(FunctionKind::OpenDoc), L"FUNC=OPENDOC\u00A6ERROR_FILE=%INTERN%\u00A6"},
        {static_cast<int>(FunctionKind::StartExe), L"FUNC=STARTEXE\u00A6ERROR_FILE=%INTERN%\u00A6"},
        {static_cast<int>(FunctionKind::SubMenu), L"FUNC=SUBMENU\u00A6"},
        {static_cast<int>(FunctionKind::MessageBox), L"FUNC=MESSAGEBOX\u00A6"},
        {kLinkChoiceWebAddress, L""}, // refused until an address is typed
        {kLinkChoiceMainPage, L"FUNC=SUBMENU\u00A6DOC_FILE=START.MENU\u00A6"},
    };
    for (const auto& test : cases) {
        CLinkEdit edit(L"FUNC=OPENDOC\u00A6DOC_FILE=%CURRENTDIR%\\Docs\\Manual.txt\u00A6EXE_FILE="
                       L"viewer.exe\u00A6PARAM_FILE=-x\u00A6ERROR_FILE=oops.htm\u00A6",
                       L"");
        edit.SetMainPage(L"START.MENU");
        edit.SetChoice(static_cast<int>(FunctionKind::Find)); // a detour through another one
        edit.SetField(L"FOLDER_FILE", L"Tools");
        edit.SetChoice(test.choice);
        EXPECT_EQ(edit.Choice(), test.choice);
        for (const LinkField& field : edit.Fields())
            EXPECT_EQ(edit.Field(field.key),
                      std::wstring(field.key) == L"ERROR_FILE" ? L"%INTERN%" : L"")
                << test.choice << " " << field.key;
        EXPECT_EQ(edit.Write().value, test.written) << test.choice;
    }
}

// A web address is opened by the menu as a document it does not look for on the medium; only
// http://, https:// and mailto: are written, a mail address as the e-mail function.
TEST(LinkEdit, WebAddressIsWrittenAsTheLinkTheMenuOpensIt) {
    const struct {
        const wchar_t* typed;
        LinkValueProblem problem;
        const wchar_t* written;
    } cases[] = {
        {L"https://example.org/a?b=1", LinkValueProblem::None,
         L"LINKTEXT=Web\u00A6FUNC=OPENDOC\u00A6DOC_FILE=https://example.org/a?b=1\u00A6"
         L"ERROR_FILE=%INTERN%\u00A6"},
        {L"HTTP://example.org", LinkValueProblem::None,
         L"LINKTEXT=Web\u00A6FUNC=OPENDOC\u00A6DOC_FILE=HTTP://example.org\u00A6"
         L"ERROR_FILE=%INTERN%\u00A6"},
        {L"mailto:info@example.org", LinkValueProblem::None,
         L"LINKTEXT=Web\u00A6FUNC=EMAIL\u00A6DOC_FILE=info@example.org\u00A6"},
        {L"www.example.org", LinkValueProblem::NotWebAddress, L""},
        {L"file://C:/Windows/notepad.exe", LinkValueProblem::NotWebAddress, L""},
        {L"javascript:alert(1)", LinkValueProblem::NotWebAddress, L""},
        {L"https://", LinkValueProblem::NotWebAddress, L""},
        {L"https://a/*b", LinkValueProblem::Comment, L""},
    };
    for (const auto& test : cases) {
        CLinkEdit edit(L"LINKTEXT=Web\u00A6FUNC=MESSAGEBOX\u00A6PARAM_FILE=Hi\u00A6", L"");
        edit.SetChoice(kLinkChoiceWebAddress);
        edit.SetField(L"DOC_FILE", test.typed);
        const LinkWriteResult result = edit.Write();
        EXPECT_EQ(result.problem, test.problem) << test.typed;
        EXPECT_EQ(result.value, test.written);
        if (test.problem != LinkValueProblem::None) {
            EXPECT_EQ(result.field, L"DOC_FILE");
        }
    }

    // The caption and tooltip go where they were, whatever the function.
    CLinkEdit words(
        L"LINKTEXT=Web\u00A6FUNC=OPENDOC\u00A6DOC_FILE=https://a.org\u00A6TOOLTIP=Old\u00A6", L"");
    words.SetField(L"LINKTEXT", L"Our site");
    words.SetField(L"TOOLTIP", L"");
    EXPECT_EQ(words.Write().value,
              L"LINKTEXT=Our site\u00A6FUNC=OPENDOC\u00A6DOC_FILE=https://a.org\u00A6");
    words.SetField(L"TOOLTIP", L"a\u00A6b");
    EXPECT_EQ(words.Write().problem, LinkValueProblem::Separator);

    // Read again, an address is offered as what it is; a document with a program is not.
    CLinkEdit read(L"FUNC=OPENDOC\u00A6DOC_FILE=https://example.org\u00A6", L"");
    EXPECT_EQ(read.Choice(), kLinkChoiceWebAddress);
    EXPECT_EQ(read.Describe().choice, kLinkChoiceWebAddress);
    EXPECT_EQ(
        CLinkEdit(L"FUNC=OPENDOC\u00A6DOC_FILE=http://a\u00A6EXE_FILE=b.exe\u00A6", L"").Choice(),
        static_cast<int>(FunctionKind::OpenDoc));
}

// The link back to the main page is the SUBMENU of its file, whatever case it was written in.
TEST(LinkEdit, BackToTheMainPageIsRecognisedByItsName) {
    CLinkEdit edit(L"LINKTEXT=Back\u00A6FUNC=SUBMENU\u00A6DOC_FILE=start.menu\u00A6", L"");
    EXPECT_EQ(edit.Choice(), static_cast<int>(FunctionKind::SubMenu));
    edit.SetMainPage(L"START.MENU");
    EXPECT_EQ(edit.Choice(), kLinkChoiceMainPage);
    EXPECT_TRUE(edit.Fields().empty());
    EXPECT_EQ(edit.Write().value,
              L"LINKTEXT=Back\u00A6FUNC=SUBMENU\u00A6DOC_FILE=start.menu\u00A6");

    CLinkEdit other(L"FUNC=SUBMENU\u00A6DOC_FILE=HELP.MENU\u00A6", L"");
    other.SetMainPage(L"START.MENU");
    EXPECT_EQ(other.Choice(), static_cast<int>(FunctionKind::SubMenu));
}

} // namespace
