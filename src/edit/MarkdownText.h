#pragma once
// Markdown as a person reads it in a plain text window: headings without their "#" marks and
// underlined, code and emphasis without their marks, links as their text (a web address after
// it), table rows as tab-separated cells without the rule under the header.
#include <string>

std::wstring ReadableMarkdown(const std::wstring& markdown);
