#include "toolkit/words.h"
#include "toolkit/language.h"
#include "toolkit/platform.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace tk {

namespace detail {
std::span<const Catalogue> shippedCatalogues(); // made by the build from po/
} // namespace detail

namespace {

constexpr std::uint32_t moMagic = 0x950412de;
constexpr char contextEnd = '\4'; // between a message's context and its English, as gettext keys it

// A .mo file: its originals sorted, each with its translation at the same index.
class Mo {
public:
    explicit Mo(std::span<const unsigned char> bytes) : bytes_(bytes)
    {
        if (bytes.size() < 20 || word(0) != moMagic)
            return;
        count_ = word(8);
        originals_ = word(12);
        translations_ = word(16);
    }
    std::size_t count() const { return count_; }
    std::string_view original(std::size_t i) const { return string(originals_ + 8 * i); }
    std::string_view translation(std::size_t i) const { return string(translations_ + 8 * i); }
    std::optional<std::string_view> find(std::string_view key) const
    {
        std::size_t low = 0, high = count_;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            const std::string_view here = original(middle);
            if (here == key)
                return translation(middle);
            (here < key ? low = middle + 1 : high = middle);
        }
        return std::nullopt;
    }

private:
    std::uint32_t word(std::size_t at) const
    {
        std::uint32_t value;
        std::memcpy(&value, bytes_.data() + at, sizeof value); // msgfmt writes it little-endian, as ours are
        return value;
    }
    std::string_view string(std::size_t entry) const
    {
        return {reinterpret_cast<const char*>(bytes_.data()) + word(entry + 4), word(entry)};
    }

    std::span<const unsigned char> bytes_;
    std::size_t count_ = 0, originals_ = 0, translations_ = 0;
};

struct Words {
    std::vector<std::string_view> tags{"en"};
    std::vector<Mo> catalogues{Mo({})}; // English's is empty: its messages are their own text
    std::optional<std::size_t> current;
    std::vector<std::pair<std::string, std::string>> held; // the platform's, English first, in the current language


    Words()
    {
        for (const Catalogue& each : detail::shippedCatalogues()) {
            tags.push_back(each.tag);
            catalogues.emplace_back(each.mo);
        }
    }
    std::optional<std::size_t> indexOf(std::string_view tag) const
    {
        for (std::size_t i = 0; i < tags.size(); ++i)
            if (tags[i] == tag)
                return i;
        return std::nullopt;
    }
    const Mo& inUse()
    {
        if (!current)
        {
            std::vector<std::string> wanted = platform::preferredLanguages();
            if (wanted.empty())
                wanted = languagesFromEnvironment();
            use(matchLanguage(wanted, tags).value_or(0));
        }
        return catalogues[*current];
    }
    void use(std::size_t language)
    {
        current = language;
        held.clear();
        if (language != 0)
            held = platform::heldTranslations(tags[language]);
    }
};

Words& words()
{
    static Words all;
    return all;
}

std::string keyOf(const Message& message)
{
    if (!message.context)
        return message.id;
    return std::string(message.context) + contextEnd + message.id;
}

} // namespace

std::string tr(const Message& message)
{
    const Mo& catalogue = words().inUse();
    if (*words().current == 0)
        return message.id;
    const std::string key = keyOf(message);
    if (const std::optional<std::string_view> found = catalogue.find(key); found && !found->empty())
        return std::string(*found);
    for (const auto& [english, text] : words().held) // a few blocks of how to play, on the page
        if (english == key && !text.empty())
            return text;
    return message.id;
}

std::string withoutAccessKey(std::string_view caption)
{
    if (caption.size() >= 4 && caption.ends_with(')') && caption[caption.size() - 4] == '(' && caption[caption.size() - 3] == '&')
        caption.remove_suffix(4);
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i; // the letter after it, or the second of "&&"
        out += caption[i];
    }
    return out;
}

std::string format(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        if (text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %N$s or %N$d: the Nth argument, counted from 1.
        std::size_t at = i + 1, number = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            number = number * 10 + static_cast<std::size_t>(text[at++] - '0');
        if (number >= 1 && number <= arguments.size() && at + 1 < text.size() && text[at] == '$' &&
            (text[at + 1] == 's' || text[at + 1] == 'd')) {
            out += *(arguments.begin() + (number - 1));
            i = at + 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::span<const std::string_view> Languages() { return words().tags; }

std::string_view Language()
{
    words().inUse();
    return words().tags[*words().current];
}

bool UseLanguage(std::string_view tag)
{
    const std::optional<std::size_t> found = words().indexOf(tag);
    if (found)
        words().use(*found);
    return found.has_value();
}

void AddLanguageForTests(const Catalogue& catalogue)
{
    if (words().indexOf(catalogue.tag))
        return;
    words().tags.push_back(catalogue.tag);
    words().catalogues.emplace_back(catalogue.mo);
}

std::size_t TranslationCount(std::string_view tag)
{
    const std::optional<std::size_t> found = words().indexOf(tag);
    return found ? words().catalogues[*found].count() : 0;
}

Translation TranslationAt(std::string_view tag, std::size_t index)
{
    const Mo& catalogue = words().catalogues[words().indexOf(tag).value()];
    std::string_view key = catalogue.original(index), context;
    if (const std::size_t end = key.find(contextEnd); end != key.npos) {
        context = key.substr(0, end);
        key.remove_prefix(end + 1);
    }
    return {context, key, catalogue.translation(index)};
}

} // namespace tk
