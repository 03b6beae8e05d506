#include "toolkit/words.h"
#include "toolkit/language.h"
#include "toolkit/platform.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

namespace detail {
std::span<const Catalogue> shippedCatalogues(); // made by the build from po/
} // namespace detail

namespace {

constexpr char contextEnd = '\4'; // between a message's context and its English, as gettext keys it

// The NUL-ended texts of a catalogue's bytes, in order.
std::vector<std::string_view> textsOf(std::span<const unsigned char> bytes)
{
    std::vector<std::string_view> texts;
    const auto* at = reinterpret_cast<const char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end) {
        const auto* ends = std::find(at, end, '\0');
        texts.emplace_back(at, static_cast<std::size_t>(ends - at));
        at = ends + 1;
    }
    return texts;
}

// A catalogue's translated messages, sorted by their keys.
class Table {
public:
    Table() = default;
    explicit Table(const Catalogue& catalogue)
    {
        const std::vector<std::string_view> keys = textsOf(catalogue.keys), texts = textsOf(catalogue.texts);
        for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i)
            if (!texts[i].empty())
                entries_.emplace_back(keys[i], texts[i]);
        std::sort(entries_.begin(), entries_.end());
    }
    std::size_t count() const { return entries_.size(); }
    std::string_view original(std::size_t i) const { return entries_[i].first; }
    std::string_view translation(std::size_t i) const { return entries_[i].second; }
    std::optional<std::string_view> find(std::string_view key) const
    {
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                            [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
        if (found == entries_.end() || found->first != key)
            return std::nullopt;
        return found->second;
    }

private:
    std::vector<std::pair<std::string_view, std::string_view>> entries_;
};

struct Words {
    std::vector<std::string_view> tags{"en"};
    std::vector<Table> catalogues{Table()}; // English's is empty: its messages are their own text
    std::optional<std::size_t> current;

    Words()
    {
        for (const Catalogue& each : detail::shippedCatalogues()) {
            tags.push_back(each.tag);
            catalogues.emplace_back(each);
        }
    }
    std::optional<std::size_t> indexOf(std::string_view tag) const
    {
        for (std::size_t i = 0; i < tags.size(); ++i)
            if (tags[i] == tag)
                return i;
        return std::nullopt;
    }
    const Table& inUse()
    {
        if (!current)
        {
            std::vector<std::string> wanted = platform::preferredLanguages();
            if (wanted.empty())
                wanted = languagesFromEnvironment();
            current = matchLanguage(wanted, tags).value_or(0);
        }
        return catalogues[*current];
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
    const Table& catalogue = words().inUse();
    if (*words().current == 0)
        return message.id;
    const std::string key = keyOf(message);
    if (const std::optional<std::string_view> found = catalogue.find(key); found && !found->empty())
        return std::string(*found);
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
        words().current = *found;
    return found.has_value();
}

void AddLanguageForTests(const Catalogue& catalogue)
{
    if (words().indexOf(catalogue.tag))
        return;
    words().tags.push_back(catalogue.tag);
    words().catalogues.emplace_back(catalogue);
}

std::size_t TranslationCount(std::string_view tag)
{
    const std::optional<std::size_t> found = words().indexOf(tag);
    return found ? words().catalogues[*found].count() : 0;
}

Translation TranslationAt(std::string_view tag, std::size_t index)
{
    const Table& catalogue = words().catalogues[words().indexOf(tag).value()];
    std::string_view key = catalogue.original(index), context;
    if (const std::size_t end = key.find(contextEnd); end != key.npos) {
        context = key.substr(0, end);
        key.remove_prefix(end + 1);
    }
    return {context, key, catalogue.translation(index)};
}

} // namespace tk
