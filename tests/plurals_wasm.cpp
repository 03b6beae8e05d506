// The page's own catalogues, as its program has them, in WebAssembly under Node: each rule
// chooses the form GNU gettext chooses and every message with a plural says what gettext says,
// from the records of tests/plural_oracle.sh (plurals_wasm.sh runs both). The page's program
// leaves some messages out of its catalogues and holds how to play in the page instead; its
// plurals must reach it whole. The words alone are built here, their platform's two calls
// answered with nothing, as the page's text is no part of them.
// Usage: node plurals_wasm.js RULES MESSAGES
#include "toolkit/platform.h"
#include "toolkit/words.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tk::platform {
std::vector<std::string> preferredLanguages() { return {}; }
std::vector<std::pair<std::string, std::string>> heldTranslations(std::string_view) { return {}; }
} // namespace tk::platform

namespace {

int failures = 0, checked = 0;

void check(bool ok, const std::string& what)
{
    ++checked;
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

// "LANGUAGE COUNT FORM TABLE" lines: the form the page's rule takes against gettext's.
void checkRules(const char* file)
{
    std::ifstream in(file);
    std::string tag, table;
    unsigned long n = 0;
    std::size_t form = 0;
    while (in >> tag >> n >> form >> table) {
        if (!tk::UseLanguage(tag)) {
            check(false, tag + " is not in the page's catalogues");
            continue;
        }
        const std::size_t ours = tk::PluralFormOf(tag, n);
        check(ours == form, tag + ": " + std::to_string(n) + " takes form " + std::to_string(ours) + ", gettext's is " +
                                std::to_string(form));
    }
}

// Seven NUL-ended fields a record: language, count, context's presence, context, English for
// one and for more, and gettext's text.
void checkMessages(const char* file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> fields;
    for (std::size_t from = 0, to; (to = bytes.find('\0', from)) != bytes.npos; from = to + 1)
        fields.push_back(bytes.substr(from, to - from));
    for (std::size_t i = 0; i + 7 <= fields.size(); i += 7) {
        const unsigned long n = std::stoul(fields[i + 1]);
        const tk::PluralMessage message{fields[i + 2].empty() ? nullptr : fields[i + 3].c_str(), fields[i + 4].c_str(),
                                        fields[i + 5].c_str()};
        if (!tk::UseLanguage(fields[i])) {
            check(false, fields[i] + " is not in the page's catalogues");
            continue;
        }
        const std::string ours = tk::trn(message, n);
        check(ours == fields[i + 6], fields[i] + ", " + fields[i + 1] + ": \"" + ours + "\" where gettext says \"" +
                                         fields[i + 6] + "\"");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: plurals_wasm RULES MESSAGES\n");
        return 2;
    }
    checkRules(argv[1]);
    checkMessages(argv[2]);
    std::printf("%d of %d as gettext says\n", checked - failures, checked);
    return failures == 0 && checked > 0 ? 0 : 1;
}
