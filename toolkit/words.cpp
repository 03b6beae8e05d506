#include "toolkit/words.h"
#include "toolkit/language.h"
#include "toolkit/platform.h"
#include "toolkit/plural_rule.h"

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
// Between a plural message's English for one and for more in its key, and between the forms of
// its translation, where gettext's own catalogues have a NUL byte.
constexpr char betweenForms = '\1';

// The NUL-ended texts of a catalogue's bytes, in order.
std::vector<std::string_view> textsOf(std::span<const unsigned char> bytes)
{
    std::vector<std::string_view> texts;
    const auto* at = reinterpret_cast<const char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end) {
        const auto* ends = std::find(at, end, '\0');
        // Two NULs in a row give an empty text, which keeps later positions in step: "a\0\0b\0"
        // yields "a", "" and "b".
        texts.emplace_back(at, static_cast<std::size_t>(ends - at));
        at = ends + 1;
    }
    return texts;
}

// The form of a translation (or of a key: its English for one, then for more), counted from 0;
// empty where it has not so many.
std::string_view formAt(std::string_view text, std::size_t form)
{
    for (; form > 0; --form) {
        const std::size_t end = text.find(betweenForms);
        if (end == text.npos)
            return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find(betweenForms));
}

// A translation's forms, in order: one for a message without a plural.
std::vector<std::string_view> formsOf(std::string_view text)
{
    std::vector<std::string_view> forms{formAt(text, 0)};
    for (std::size_t end = text.find(betweenForms); end != text.npos; end = text.find(betweenForms, end + 1))
        forms.push_back(formAt(text.substr(end + 1), 0));
    return forms;
}

// A catalogue's translated messages, sorted by their keys, and its language's plural rule.
class Table {
public:
    Table() = default;
    explicit Table(const Catalogue& catalogue)
    {
        const std::vector<std::string_view> keys = textsOf(catalogue.keys), texts = textsOf(catalogue.texts);
        for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i) {
            if (keys[i].empty()) { // the header's place; a rule that cannot be read leaves English's
                rule_ = PluralRule::read(texts[i]).value_or(PluralRule());
                continue;
            }
            if (texts[i].find_first_not_of(betweenForms) == texts[i].npos)
                continue; // no form translated
            entries_.push_back({formAt(keys[i], 0), formAt(keys[i], 1), texts[i]});
        }
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    }
    std::size_t count() const { return entries_.size(); }
    std::string_view original(std::size_t i) const { return entries_[i].key; }
    std::string_view originalPlural(std::size_t i) const { return entries_[i].idPlural; }
    std::string_view translation(std::size_t i) const { return entries_[i].text; }
    const PluralRule& rule() const { return rule_; }
    std::optional<std::string_view> find(std::string_view key) const
    {
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                            [](const Entry& entry, std::string_view wanted) { return entry.key < wanted; });
        if (found == entries_.end() || found->key != key)
            return std::nullopt;
        return found->text;
    }

private:
    struct Entry {
        std::string_view key, idPlural, text; // a plural message's text holds its forms
    };
    std::vector<Entry> entries_;
    PluralRule rule_; // English's until a catalogue gives its own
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

std::string keyOf(const char* context, const char* id)
{
    if (!context)
        return id;
    return std::string(context) + contextEnd + id;
}

} // namespace

std::string tr(const Message& message)
{
    const Table& catalogue = words().inUse();
    if (*words().current == 0)
        return message.id;
    const std::string key = keyOf(message.context, message.id);
    if (const std::optional<std::string_view> found = catalogue.find(key)) {
        if (const std::string_view first = formAt(*found, 0); !first.empty())
            return std::string(first); // of a plural message, its first form, as gettext gives it
    }
    return message.id;
}

std::string trn(const PluralMessage& message, unsigned long n)
{
    static const PluralRule englishRule;
    const Table& catalogue = words().inUse();
    const char* english = englishRule.formOf(n) == 0 ? message.id : message.idPlural;
    if (*words().current == 0)
        return english;
    if (const std::optional<std::string_view> found = catalogue.find(keyOf(message.context, message.id))) {
        if (const std::string_view form = formAt(*found, catalogue.rule().formOf(n)); !form.empty())
            return std::string(form);
    }
    return english; // a form left empty, as a message not translated
}

std::string withoutAccessKey(std::string_view caption)
{
    // Drops a trailing access key of one byte in brackets: "Open(&O)" becomes "Open".
    if (caption.size() >= 4 && caption.ends_with(')') && caption[caption.size() - 4] == '(' && caption[caption.size() - 3] == '&')
        caption.remove_suffix(4);
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "Save && E&xit" becomes "Save & Exit"; a lone "&" at the very end stays.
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
        // Without digits the number stays 0, which the range check below rejects.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            number = number * 10 + static_cast<std::size_t>(text[at++] - '0');
        if (number >= 1 && number <= arguments.size() && at + 1 < text.size() && text[at] == '$' &&
            (text[at + 1] == 's' || text[at + 1] == 'd')) {
            // "%2$s of %1$d" with "3" and "10" gives "10 of 3". Inserted text is not scanned
            // again, so a "%" inside an argument is kept.
            out += *(arguments.begin() + (number - 1));
            i = at + 1;
        } else {
            // Only the "%" is copied here; what follows goes through the loop as usual, so "50%
            // off" comes out unchanged.
            out += text[i];
        }
    }
    return out;
}

// The span views the tag list itself, so adding a language can invalidate it.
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
    // A tag already listed keeps its first catalogue.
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
    return {context, key, catalogue.originalPlural(index), formsOf(catalogue.translation(index))};
}

std::size_t PluralFormOf(std::string_view tag, unsigned long n)
{
    return words().catalogues[words().indexOf(tag).value()].rule().formOf(n);
}

} // namespace tk
