// Arguments written for a command line come back whole through the program's argument split.
#include "base/CommandLineArgument.h"
#include "base/Text.h"

#include <gtest/gtest.h>

TEST(CommandLineArgument, QuotedSoThatTheSplitGivesItBack) {
    const struct {
        const wchar_t* argument;
        const wchar_t* written;
    } cases[] = {
        {L"/ROOT=C:\\menu", L"/ROOT=C:\\menu"},
        {L"/ROOT=C:\\My Menu", L"\"/ROOT=C:\\My Menu\""},
        // A backslash before the closing quote is doubled, else it would escape it.
        {L"/ROOT=C:\\My Menu\\", L"\"/ROOT=C:\\My Menu\\\\\""},
        {L"/ROOT=\\\\server\\share name", L"\"/ROOT=\\\\server\\share name\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"tab\there", L"\"tab\there\""},
        {L"", L"\"\""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(QuoteCommandLineArgument(test.argument), test.written) << ToUtf8(test.argument);
}
