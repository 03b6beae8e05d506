// Prints the text of each visible control of the windows titled "Korvelle" (the game's, and its
// question's while one is open), a line each in UTF-8, once one shows with a caption in it (it
// waits up to a minute): how a test reads the Windows program's captions, in whatever language
// it speaks. Built for Windows, run under Wine beside the game; exits 1 where none shows.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int waitTenths = 600; // Wine's first start in a prefix is slow
constexpr int longestText = 256;

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

BOOL CALLBACK keepText(HWND control, LPARAM texts)
{
    wchar_t text[longestText];
    if (IsWindowVisible(control) && GetWindowTextW(control, text, longestText) > 0)
        *reinterpret_cast<std::string*>(texts) += utf8(text) + "\n";
    return TRUE;
}

BOOL CALLBACK keepTextsOfGame(HWND window, LPARAM texts)
{
    wchar_t title[longestText];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, longestText) > 0 && std::wstring(title) == L"Korvelle")
        EnumChildWindows(window, keepText, texts);
    return TRUE;
}

} // namespace

int main()
{
    for (int tenth = 0; tenth < waitTenths; ++tenth) {
        std::string texts;
        EnumWindows(keepTextsOfGame, reinterpret_cast<LPARAM>(&texts));
        if (!texts.empty()) {
            std::fputs(texts.c_str(), stdout);
            return 0;
        }
        Sleep(100);
    }
    std::fputs("window_texts: no window titled Korvelle showed a caption\n", stderr);
    return 1;
}
