#include "toolkit/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tk {

namespace {

struct Tag {
    std::string language, region; // lower case; the region empty where the name has none
};

bool allOf(std::string_view text, int (*kind)(int))
{
    return std::all_of(text.begin(), text.end(), [kind](unsigned char c) { return kind(c) != 0; });
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "de_DE.UTF-8@euro", "de-DE", "zh-Hans-CN", "C": its language and region, or none where it
// names no language. POSIX's C and POSIX locales are English, the language of the program's
// own words.
std::optional<Tag> parse(std::string_view name)
{
    name = name.substr(0, std::min(name.find('.'), name.find('@'))); // codeset and modifier
    if (name == "C" || name == "POSIX")
        return Tag{"en", ""};
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; from <= name.size();) {
        const std::size_t to = std::min(name.find_first_of("-_", from), name.size());
        parts.push_back(name.substr(from, to - from));
        from = to + 1;
    }
    if (parts[0].size() < 2 || parts[0].size() > 3 || !allOf(parts[0], std::isalpha))
        return std::nullopt;
    Tag tag{lower(parts[0]), ""};
    // The region is the first subtag after the language of two letters or three digits; a
    // script (four letters) may stand between them.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if ((part.size() == 2 && allOf(part, std::isalpha)) || (part.size() == 3 && allOf(part, std::isdigit))) {
            tag.region = lower(part);
            break;
        }
        if (part.size() != 4 || !allOf(part, std::isalpha))
            break; // a variant or an extension: no region follows
    }
    return tag;
}

} // namespace

std::optional<std::size_t> matchLanguage(std::span<const std::string> wanted, std::span<const std::string_view> shipped)
{
    std::vector<Tag> ours;
    for (std::string_view each : shipped)
        ours.push_back(parse(each).value_or(Tag{}));
    const auto find = [&](auto fits) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < ours.size(); ++i)
            if (!ours[i].language.empty() && fits(ours[i]))
                return i;
        return std::nullopt;
    };
    for (const std::string& name : wanted) {
        const std::optional<Tag> tag = parse(name);
        if (!tag)
            continue;
        const auto sameLanguage = [&](const Tag& our) { return our.language == tag->language; };
        if (!tag->region.empty())
            if (auto exact = find([&](const Tag& our) { return sameLanguage(our) && our.region == tag->region; }))
                return exact;
        if (auto alone = find([&](const Tag& our) { return sameLanguage(our) && our.region.empty(); }))
            return alone;
        if (auto anyRegion = find(sameLanguage))
            return anyRegion;
    }
    return std::nullopt;
}

std::vector<std::string> languagesFromEnvironment()
{
    std::vector<std::string> names;
    if (const char* list = std::getenv("LANGUAGE")) {
        const std::string_view all(list);
        for (std::size_t from = 0; from <= all.size();) {
            const std::size_t to = std::min(all.find(':', from), all.size());
            if (to > from)
                names.emplace_back(all.substr(from, to - from));
            from = to + 1;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            names.emplace_back(value);
            break;
        }
    return names;
}

} // namespace tk
