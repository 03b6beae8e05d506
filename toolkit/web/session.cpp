/*
 * Hands the program one store object that reads and writes texts through the page's JavaScript,
 * converting between C strings and JavaScript strings on the way.
 */
#include "toolkit/web/web.h"

#include <emscripten.h>

#include <string>

namespace tk {

namespace {
// The page's session storage; one the browser refuses (storage switched off, full) keeps nothing.
EM_JS(int, keptBytes, (const char* name), { return lengthBytesUTF8(Module.korvelle.readKept(UTF8ToString(name))); });
EM_JS(void, copyKept, (const char* name, char* into, int size), {
    stringToUTF8(Module.korvelle.readKept(UTF8ToString(name)), into, size);
});
EM_JS(void, writeOnPage, (const char* name, const char* text), {
    Module.korvelle.writeKept(UTF8ToString(name), UTF8ToString(text));
});

class Session final : public platform::SessionStore {
public:
    std::string read(const std::string& name) override
    {
        // Two calls: the first gives the length in UTF-8 bytes without the terminator, the second
        // copies. For "é" that is 2, and 3 is passed so that stringToUTF8 has room for its zero
        // and does not cut the text.
        std::string kept(static_cast<std::size_t>(keptBytes(name.c_str())), '\0');
        copyKept(name.c_str(), kept.data(), static_cast<int>(kept.size()) + 1); // with its terminating zero
        return kept;
    }
    void write(const std::string& name, const std::string& text) override { writeOnPage(name.c_str(), text.c_str()); }
};
} // namespace

platform::SessionStore& web::pageSession()
{
    static Session session;
    return session;
}

} // namespace tk
