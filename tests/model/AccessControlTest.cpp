#include "model/CAccessControl.h"
#include "model/CProfile.h"

#include <gtest/gtest.h>

TEST(AccessControl, PasswordCodes) {
    struct Case {
        std::wstring text;
        std::wstring code;
    };
    const Case cases[] = {
        {L"", L""},
        {L"abcd", L""}, // four characters or fewer have no code
        {L"abcde", L"05-0000000495-2240272485"},
        {L"abc     ", L"08-0000000454-0478059972"}, // a short entry padded by the dialog
        {L"secret password that", L"20-0000002026-3419532706"},
        {L"secret password that is long", L"20-0000002026-3419532706"}, // first 20 only
        // Same low bytes as "abcde", but another character sum.
        {L"abcd\u0165", L"05-0000000751-2240272485"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAccessControl::PasswordCode(c.text), c.code) << c.text.size();
}

TEST(AccessControl, ReadsTheAccessSectionAndComparesCodes) {
    CProfile profile;
    ASSERT_TRUE(
        profile.OpenText(L"[ACCESS]\r\nLICENSE_EN=1\r\nLICENSEFILE=terms.rtf\r\nNOTE_EN=0\r\n"
                         L"PASSWORD_EN=1\r\nPASSWORD=05-0000000495-2240272485\r\n"));
    CAccessControl access;
    access.Read(profile);
    EXPECT_TRUE(access.AgreementOn());
    EXPECT_FALSE(access.NoteOn());
    EXPECT_TRUE(access.PasswordOn());
    EXPECT_EQ(access.AgreementFile(), L"terms.rtf");
    EXPECT_TRUE(access.PasswordMatches(L"abcde"));
    EXPECT_FALSE(access.PasswordMatches(L"abcdf"));

    // Without a stored code, no padded entry ever matches.
    CProfile empty;
    ASSERT_TRUE(empty.OpenText(L"[ACCESS]\r\nPASSWORD_EN=1\r\n"));
    access.Read(empty);
    EXPECT_TRUE(access.PasswordOn());
    EXPECT_FALSE(access.AgreementOn());
    EXPECT_FALSE(access.PasswordMatches(L"a    "));
    EXPECT_TRUE(access.PasswordMatches(L"abc")); // the empty code, which the dialog never sends
}

// What a designer stores for a typed password must be what the menu compares for the same text
// typed into its own dialog, which pads entries shorter than five characters.
TEST(AccessControl, MenuPasswordCodeMatchesWhatTheMenuDialogHandsOver) {
    EXPECT_EQ(CAccessControl::PaddedEntry(L""), L"     ");
    EXPECT_EQ(CAccessControl::PaddedEntry(L"abc"), L"abc     ");
    EXPECT_EQ(CAccessControl::PaddedEntry(L"abcde"), L"abcde");
    EXPECT_EQ(CAccessControl::MenuPasswordCode(L"abc"), L"08-0000000454-0478059972");
    EXPECT_EQ(CAccessControl::MenuPasswordCode(L"abcde"), L"05-0000000495-2240272485");

    const std::wstring typed[] = {
        L"a", L"abcd", L"abcde", L"secret1", L"\u00fc\u00df\u0165x", std::wstring(25, L'q')};
    for (const std::wstring& text : typed) {
        const std::wstring code = CAccessControl::MenuPasswordCode(text);
        EXPECT_FALSE(code.empty()) << "every password the menu can take has a code";
        CProfile profile;
        ASSERT_TRUE(profile.OpenText(L"[ACCESS]\r\nPASSWORD_EN=1\r\nPASSWORD=" + code + L"\r\n"));
        CAccessControl access;
        access.Read(profile);
        EXPECT_TRUE(access.PasswordMatches(CAccessControl::PaddedEntry(text))) << text.size();
        EXPECT_FALSE(access.PasswordMatches(CAccessControl::PaddedEntry(L"!" + text)))
            << text.size();
    }
}
