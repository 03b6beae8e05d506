#pragma once
// Every word the program shows or says comes from here, in the player's language: the
// catalogues of po/, compiled into the program at build time, English where a catalogue has no
// translation. A message is marked where it is written, with tr() to
// translate it there, or msg() to translate it later (in a table); a context tells apart one
// English text that needs two translations. The placeholders are numbered (%1$s, %2$d), so a
// language can put them in its own order. A message whose words follow a count is marked with
// msgn(), its English for one and for more, and translated with trn() for the count: each
// language has as many forms as its rule (its catalogue's Plural-Forms) says, English two.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct Message {
    const char* context; // or none
    const char* id;      // the English text
};
constexpr Message msg(const char* id) { return {nullptr, id}; }
constexpr Message msg(const char* context, const char* id) { return {context, id}; }

std::string tr(const Message& message);
inline std::string tr(const char* id) { return tr(msg(id)); }
inline std::string tr(const char* context, const char* id) { return tr(msg(context, id)); }

struct PluralMessage {
    const char* context;  // or none
    const char* id;       // the English for one
    const char* idPlural; // the English for any other count
};
constexpr PluralMessage msgn(const char* id, const char* idPlural) { return {nullptr, id, idPlural}; }
constexpr PluralMessage msgn(const char* context, const char* id, const char* idPlural) { return {context, id, idPlural}; }

// The message for the count n, in the form its language's rule chooses: for tk::format to fill.
std::string trn(const PluralMessage& message, unsigned long n);

// A caption without its access key: "&Undo" as "Undo", "元に戻す(&U)" as "元に戻す", "&&" as "&".
std::string withoutAccessKey(std::string_view caption);

// The text with each %N$s and %N$d replaced by the Nth argument and %% by %.
std::string format(std::string_view text, std::initializer_list<std::string_view> arguments);

// A language's catalogue: its tag (POSIX, "pt_BR"), its messages' keys (a context, byte 4, then
// the English) and their translations at the same places, each ended by a NUL byte; an empty
// translation stands for none. A message with a plural has its English for more after its key,
// and its translation's forms one after another, each pair apart by byte 1. As in gettext's own
// catalogues, the first key is empty: its text is the language's Plural-Forms rule.
struct Catalogue {
    std::string_view tag;
    std::span<const unsigned char> keys, texts;
};

// The languages the program speaks, English first: the source of every message, which needs
// no catalogue.
std::span<const std::string_view> Languages();

// The language in use: the one the system asks for, chosen at the first word, or English.
std::string_view Language();
// Speaks this shipped language from now on (false, and no change, for one not shipped): for
// tests, and a platform that chose it itself.
bool UseLanguage(std::string_view tag);
// Adds a catalogue that no player is offered: the tests' pseudo-language.
void AddLanguageForTests(const Catalogue& catalogue);

// Each message of a language's catalogue, English and translated, for the tests of completeness.
struct Translation {
    std::string_view context, id;
    std::string_view idPlural;           // none for a message without a plural
    std::vector<std::string_view> forms; // one for a message without a plural
};
std::size_t TranslationCount(std::string_view tag);
Translation TranslationAt(std::string_view tag, std::size_t index);
// The form a language's rule chooses for n, counted from 0: for the tests of each rule.
std::size_t PluralFormOf(std::string_view tag, unsigned long n);

} // namespace tk
