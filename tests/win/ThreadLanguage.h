#pragma once
// The language in which this thread finds its resources, for a scope: the thread's user-interface
// language, by which Windows picks them, and its locale, by which Wine does.
#include <windows.h>

class ThreadLanguage {
public:
    explicit ThreadLanguage(LANGID language)
        : uiLanguage_(GetThreadUILanguage()), locale_(GetThreadLocale()) {
        SetThreadUILanguage(language);
        SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    }
    ~ThreadLanguage() {
        SetThreadUILanguage(uiLanguage_);
        SetThreadLocale(locale_);
    }
    ThreadLanguage(const ThreadLanguage&) = delete;
    ThreadLanguage& operator=(const ThreadLanguage&) = delete;

    static constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    static constexpr LANGID kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);

private:
    LANGID uiLanguage_;
    LCID locale_;
};
