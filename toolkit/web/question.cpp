#include "toolkit/platform.h"
#include "toolkit/words.h"

#include <emscripten.h>

namespace tk {

namespace {
// A modal dialog on the page; the C++ caller waits for its answer through Asyncify.
EM_ASYNC_JS(int, askOnPage, (const char* prompt, const char* title, int yesNo, const char* answers, int icon), {
    const words = UTF8ToString(answers).split('\n');
    return (await Module.korvelle.ask(UTF8ToString(prompt), UTF8ToString(title), yesNo !== 0, words, icon !== 0)) ? 1 : 0;
});
// The page's own guide, in its language, until it is closed.
EM_ASYNC_JS(void, showGuideOnPage, (), { await Module.korvelle.showGuide(); });
} // namespace

bool platform::ask(const std::string& prompt, const std::string& title, Buttons buttons, Icon icon)
{
    const std::string answers = tr("&Yes") + "\n" + tr("&No") + "\n" + tr("OK");
    return askOnPage(prompt.c_str(), title.c_str(), buttons == Buttons::yesNo, answers.c_str(), icon == Icon::program) != 0;
}

void platform::showGuide(const std::string&, const std::vector<GuidePart>&) { showGuideOnPage(); }

} // namespace tk
