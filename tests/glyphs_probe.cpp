// Whether the Windows program sets every word of every language it speaks in a face that shows
// it, as it chooses the faces of its captions and marks: under Wine, whose GDI falls back to no
// other face for a glyph a face lacks (it draws a box), no face installed shows more of a text
// than the one chosen. Prints each text some other face shows better, with both faces, and exits
// 1 if there is any. Built for Windows.
#include "toolkit/win32/win32.h"
#include "toolkit/words.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// How many of the text's characters the face shows no glyph for.
long lacking(HDC dc, const std::wstring& face, const std::wstring& text)
{
    const HFONT font = CreateFontW(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
    const HGDIOBJ before = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    const DWORD found = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, before);
    DeleteObject(font);
    return found == GDI_ERROR ? long(text.size()) : long(std::count(glyphs.begin(), glyphs.end(), WORD(0xffff)));
}

int CALLBACK keepFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces)
{
    if (font->lfFaceName[0] != L'@') // a vertical face, for text set top to bottom
        reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
    return 1;
}

} // namespace

int main()
{
    const HDC dc = CreateCompatibleDC(nullptr);
    std::vector<std::wstring> installed;
    LOGFONTW every{};
    every.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc, &every, keepFace, reinterpret_cast<LPARAM>(&installed), 0);
    int worse = 0, texts = 0;
    for (std::string_view tag : tk::Languages())
        for (std::size_t i = 0; i < tk::TranslationCount(tag); ++i)
            for (std::string_view form : tk::TranslationAt(tag, i).forms) {
                std::string line(form);
                std::erase(line, '\n'); // a line break is no glyph: such captions are set line by line
                if (line.empty())
                    continue;
                ++texts;
                const std::wstring text = tk::win32::widen(line);
                const std::wstring chosen = tk::win32::captionFace(text);
                const long missing = lacking(dc, chosen, text);
                if (missing == 0)
                    continue;
                for (const std::wstring& face : installed)
                    if (lacking(dc, face, text) < missing) {
                        std::printf("%s: \"%s\": %ls lacks %ld of its glyphs, %ls fewer\n", std::string(tag).c_str(),
                                    line.c_str(), chosen.c_str(), missing, face.c_str());
                        ++worse;
                        break;
                    }
            }
    DeleteDC(dc);
    std::printf("%d of %d texts could be shown better, in %zu faces\n", worse, texts, installed.size());
    return worse ? 1 : 0;
}
