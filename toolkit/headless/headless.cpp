/*
 * Stands in for a window system: the factories in namespace platform hand the core objects that
 * write down what they are told, while the functions in namespace headless play the user, the
 * clock and the event loop. Calls from the core end in one shared record, which a test reads and
 * clears; events go the other way, from a form through its window to the events object the core
 * gave. Live texts, timers and workers enter themselves in lists of raw pointers and leave them on
 * destruction. Paints, ticks, posted work and held jobs wait until a test calls for them. The
 * state is global and unlocked, so it takes one thread.
 */
#include "toolkit/headless/headless.h"
#include "toolkit/headless/menus.h"
#include "toolkit/access.h"
#include "toolkit/application.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace tk {

namespace headless {

namespace {

Record recorded;
// A flag, not a count: however many posts come before a turn, they make one call of
// platform::runPosted.
bool posted = false; // the core asked to be woken
std::function<bool(const std::string&, const std::string&)> answerer;
int status = -1;
int nextText = 1;
AppearanceAsked asked; // light at first
Chrome chrome;
double largest = 3; // a screen that holds every zoom

class Canvas final : public platform::Canvas {
public:
    explicit Canvas(double scale) : scale_(scale) {}
    double scale() const override { return scale_; }
    void ellipse(const platform::DeviceBox& box, double pen, std::optional<Color> fill, Color outline) override
    {
        recorded.painted.push_back({PaintCall::ellipse, box, {}, fill, outline, {}, pen});
    }
    void line(const platform::DeviceLine& path, Color color) override
    {
        // A line repeats its colour as its fill; its width is in the path, so size keeps its
        // default of 0.
        recorded.painted.push_back({PaintCall::line, {}, path, color, color, {}});
    }
    void text(const platform::DeviceBox& box, const std::string& letters, double pixels, Color color) override
    {
        recorded.painted.push_back({PaintCall::text, box, {}, std::nullopt, color, letters, pixels});
    }

private:
    double scale_;
};

class Text;
std::vector<Text*> texts; // every live one, in the order made

class Window final : public platform::Window {
public:
    Window(const platform::WindowSpec& spec, platform::WindowEvents& events) : spec(spec), events(events) {}
    ~Window() override;
    void show() override {}
    void hide() override {}
    void invalidate(const platform::Bounds& area) override
    {
        recorded.invalidated.push_back(area);
        // Grows the dirty box to cover both areas: {10, 10, 20, 20} and {30, 5, 40, 15} give {10,
        // 5, 40, 20}. A clean window takes the area as it is, since a union with the all-zero box
        // would stretch it to the corner at (0, 0).
        dirty = dirty.right > dirty.left ? platform::Bounds{std::min(dirty.left, area.left), std::min(dirty.top, area.top),
                                                            std::max(dirty.right, area.right),
                                                            std::max(dirty.bottom, area.bottom)}
                                         : area;
    }
    void focus() override { ++recorded.focused; }
    void announce(const std::string& text) override { recorded.announced.push_back(text); }
    void backColor(Color ground) override { spec.back = ground; }
    void zoom(double factor) override
    {
        // The size stays in logical pixels; the zoom takes effect in paint, which multiplies it
        // into the canvas's scale.
        spec.zoom = factor;
        invalidate({0, 0, spec.width, spec.height}); // all of it, as a window system repaints a resized window
    }
    double largestZoom() override { return largest; }

    platform::WindowSpec spec;
    // Not owned, and called whenever a test delivers an event, so it must outlive the window.
    platform::WindowEvents& events;
    platform::Bounds dirty{};
};

class Text final : public platform::Text {
public:
    // Numbers count on through clear and are not reused, so a recorded call can't be mistaken for
    // one to a later control.
    Text(const platform::Window& window, const platform::TextSpec& spec) : window(&window), id_(nextText++)
    {
        state.spec = spec;
        texts.push_back(this);
    }
    ~Text() override { std::erase(texts, this); }
    void place(int left, int top, int width, int height) override
    {
        // Kept as edges: place(10, 20, 30, 40) gives {10, 20, 40, 60}.
        state.box = {left, top, left + width, top + height};
        note("place");
    }
    void caption(const std::string& text) override
    {
        state.caption = text;
        note("caption");
    }
    void backColor(Color back, Color shade) override
    {
        state.back = back;
        state.shade = shade;
        note("color");
    }
    void visible(bool show) override
    {
        state.shown = show;
        note(show ? "show" : "hide");
    }
    void onClick(std::function<void()> handler) override { clicked = std::move(handler); }

    const platform::Window* window;
    TextState state;
    std::function<void()> clicked;
    int number() const { return id_; }

private:
    void note(const char* what) { recorded.texts.push_back({id_, what}); }
    int id_;
};

class Timer;
std::vector<Timer*> timers; // every live one, in the order made
long long clock = 0;

class Timer final : public platform::Timer {
public:
    explicit Timer(std::function<void()> tick) : tick(std::move(tick)) { timers.push_back(this); }
    ~Timer() override { std::erase(timers, this); }
    void start(int milliseconds) override
    {
        interval = milliseconds;
        // Counted from the present clock, so starting a running timer again drops its pending
        // tick. An interval of 0 leaves it stopped, as advance passes over it.
        due = clock + milliseconds;
    }
    void stop() override { interval = 0; }

    std::function<void()> tick;
    int interval = 0; // 0: stopped
    long long due = 0;
};

class Worker;
std::vector<Worker*> workers; // every live one
bool holding = false;
struct HeldJob {
    Worker* worker;
    std::string job;
};
std::vector<HeldJob> held;

class Worker final : public platform::Worker {
public:
    Worker(Work does, platform::WorkDone done) : does(does), done(std::move(done)) { workers.push_back(this); }
    ~Worker() override
    {
        std::erase(workers, this);
        // Without this, a held job would keep a pointer to a destroyed worker.
        std::erase_if(held, [this](const HeldJob& job) { return job.worker == this; });
    }
    void run(const std::string& job) override
    {
        if (holding)
            held.push_back({this, job});
        else
            done(does(job)); // the core hands the result on at the event loop's next turn
    }

    Work does;
    platform::WorkDone done;
};

// A form's window may go before its text controls, which the core drops later: they are no
// longer its.
Window::~Window()
{
    // Texts are matched to windows by address, so one left behind must forget it: windowState
    // could otherwise count it to a later window made at the same address.
    for (Text* text : texts)
        if (text->window == this)
            text->window = nullptr;
    orphanMenus(*this);
}

// The cast holds because makeWindow creates no other kind of window. Callers check for null before
// they use the result.
Window* windowOf(const Form& form) { return static_cast<Window*>(detail::Access::platformWindow(form)); }

// A page's session, in memory, while a test uses one: what the program keeps lasts as a tab's
// would through its reloads.
class Session final : public platform::SessionStore {
public:
    std::string read(const std::string& name) override
    {
        // A missing name reads as empty text, and writing empty text removes the name, so the two
        // can't be told apart.
        const auto found = kept.find(name);
        return found == kept.end() ? std::string() : found->second;
    }
    void write(const std::string& name, const std::string& text) override
    {
        if (text.empty())
            kept.erase(name);
        else
            kept[name] = text;
    }

    std::map<std::string, std::string> kept;
};
Session session;

} // namespace

Record& record() { return recorded; }
// Emptied, not freed: tests and fuzzers clear it after every event.
void clear()
{
    // Text numbers, the clock and the windows' dirty boxes are not part of the record and go on as
    // they were.
    recorded.invalidated.clear();
    recorded.painted.clear();
    recorded.texts.clear();
    recorded.announced.clear();
    recorded.focused = 0;
    recorded.asked.clear();
    recorded.guides.clear();
}

void press(const Form& form, float x, float y, std::int16_t button, std::int16_t shift)
{
    if (Window* window = windowOf(form))
        window->events.mouseDown(button, shift, x, y);
}

void close(const Form& form)
{
    if (Window* window = windowOf(form))
        window->events.close();
}

void keyDown(const Form& form, std::int16_t code, std::int16_t shift, bool repeat)
{
    if (Window* window = windowOf(form))
        window->events.keyDown(code, shift, repeat);
}

void keyPress(const Form& form, char32_t character, std::int16_t shift)
{
    if (Window* window = windowOf(form))
        window->events.keyPress(character, shift);
}

void paint(const Form& form, double scale)
{
    Window* window = windowOf(form);
    if (!window || window->dirty.right <= window->dirty.left)
        return;
    // At scale 2 and zoom 1.5 the core paints at 3 device pixels for each logical one.
    Canvas canvas(scale * window->spec.zoom);
    // The dirty box is emptied before the core paints, so what it invalidates meanwhile is kept
    // for the next paint.
    window->events.paint(canvas, std::exchange(window->dirty, {}));
}

void paintAll(const Form& form, double scale)
{
    if (Window* window = windowOf(form)) {
        // Set directly, not through invalidate, which would leave an entry in the record that the
        // core never asked for.
        window->dirty = {0, 0, window->spec.width, window->spec.height};
        paint(form, scale);
    }
}

void paintPicture(const platform::Picture& picture, double scale)
{
    Canvas canvas(scale);
    picture.paint(canvas);
}

std::optional<WindowState> windowState(const Form& form)
{
    const Window* window = windowOf(form);
    if (!window)
        return std::nullopt;
    // Filled with copies, so it stays as it was when the form changes later. Texts whose window
    // has gone point to null and match none.
    WindowState state{window->spec, {}};
    for (const Text* text : texts)
        if (text->window == window)
            state.texts.push_back(text->state);
    return state;
}

void click(const TextControl& button)
{
    auto& text = static_cast<Text&>(detail::Access::text(button));
    if (text.state.shown && text.clicked) {
        const std::function<void()> handler = text.clicked; // the handler may drop the button
        handler();
    }
}

int textNumber(const TextControl& control) { return static_cast<Text&>(detail::Access::text(control)).number(); }

void runPosted()
{
    // The flag drops before the work runs, so a post made by that work sets it again and gets
    // another turn here. Work that posts every time would keep this loop from ending.
    while (std::exchange(posted, false))
        platform::runPosted();
}

// Looks through the timers afresh for each tick, since a tick may make, stop or destroy some. From
// 0, with timers of 100 and 250 started there, advance(250) ticks at 100, 200 and 250.
void advance(int milliseconds)
{
    const long long until = clock + milliseconds;
    for (;;) {
        Timer* next = nullptr;
        // The strict comparison lets the timer made first win a tie.
        for (Timer* timer : timers)
            if (timer->interval > 0 && timer->due <= until && (!next || timer->due < next->due))
                next = timer;
        if (!next)
            break;
        // The clock stands at the tick's own time while it runs, so a timer started in it counts
        // from there, not from the end of the advance.
        clock = next->due;
        // Moved on before the tick runs, so that a restart made in the tick has the last word.
        next->due += next->interval;
        const std::function<void()> tick = next->tick; // the tick may stop or restart its timer
        tick();
        runPosted();
    }
    // If a tick at 40 within advance(100), begun at 0, calls advance(500), the clock is at 540
    // here and must not go back to 100.
    clock = std::max(clock, until); // a tick may have moved it on, inside a question
}

long long clockNow() { return clock; }

void holdJobs(bool hold) { holding = hold; }

std::vector<std::string> heldJobs()
{
    std::vector<std::string> jobs;
    for (const HeldJob& job : held)
        jobs.push_back(job.job);
    return jobs;
}

void finishHeldJobs(std::optional<std::string> instead)
{
    // Takes the whole list first, so a job given while results are handed on, with holding still
    // on, waits in the fresh list for the next call.
    for (const HeldJob& job : std::exchange(held, {})) {
        // A worker's destructor can't strike jobs from the list taken here, so the worker is
        // looked for among the live ones before it is touched.
        if (std::find(workers.begin(), workers.end(), job.worker) == workers.end())
            continue; // gone with a form an earlier result unloaded
        const platform::WorkDone done = job.worker->done; // the result may unload its form
        // The job is done only now, from the state as it is at this point; with a text given
        // instead, it isn't done at all.
        done(instead ? *instead : job.worker->does(job.job));
    }
}

void answerWith(std::function<bool(const std::string&, const std::string&)> next) { answerer = std::move(next); }

int quitStatus() { return status; }

void askAppearance(const AppearanceAsked& appearance)
{
    // Stored first, so that appearanceAsked gives the new one while appearanceChanged runs.
    asked = appearance;
    platform::appearanceChanged();
}

const Chrome& chromeShown() { return chrome; }

void screenHolds(double zoom) { largest = zoom; }

void useSession(bool use)
{
    // Cleared both ways, so calling this with true again also forgets what was kept.
    session.kept.clear();
    platform::setSessionStore(use ? &session : nullptr);
}

} // namespace headless

namespace platform {

std::unique_ptr<Window> makeWindow(const WindowSpec& spec, WindowEvents& events)
{
    return std::make_unique<headless::Window>(spec, events);
}

std::unique_ptr<Text> makeText(Window& window, const TextSpec& spec)
{
    return std::make_unique<headless::Text>(window, spec);
}

std::unique_ptr<Timer> makeTimer(std::function<void()> tick) { return std::make_unique<headless::Timer>(std::move(tick)); }

std::unique_ptr<Worker> makeWorker(Work does, WorkDone done) { return std::make_unique<headless::Worker>(does, std::move(done)); }

void post() { headless::posted = true; }

bool ask(const std::string& prompt, const std::string& title, Buttons buttons, Icon icon)
{
    // Recorded before the answer is sought, so the answerer finds its own question last in the
    // record.
    headless::recorded.asked.push_back({prompt, title, buttons, icon});
    // The answerer is called for a plain note too, but a box with only an OK button returns true
    // whatever it says. With no answerer, the others return false.
    const bool yes = headless::answerer && headless::answerer(prompt, title);
    return buttons == Buttons::ok || yes;
}

void showGuide(const std::string& title, const std::vector<GuidePart>& parts)
{
    headless::Guide guide{title, parts, {}};
    std::string text;
    for (GuidePart& part : guide.parts) {
        text += (text.empty() ? "" : "\n") + part.text;
        // Pictures paint into the shared record, so each one's calls are copied out and then cut
        // off again. With 5 calls there before and 3 from the picture, entries 5 to 7 go to the
        // guide and the record is back at 5.
        const std::size_t before = headless::recorded.painted.size();
        if (part.picture)
            headless::paintPicture(*part.picture);
        guide.painted.emplace_back(headless::recorded.painted.begin() + static_cast<std::ptrdiff_t>(before),
                                   headless::recorded.painted.end());
        headless::recorded.painted.resize(before);
        part.picture = nullptr; // the core's, gone once the guide is closed
    }
    // On record before the answerer is called, which may look at it there.
    headless::recorded.guides.push_back(std::move(guide));
    if (headless::answerer)
        headless::answerer(text, title);
}

// Only notes the status: the caller carries on, and Run and quitStatus report it later.
void quit(int status) { headless::status = status; }

AppearanceAsked appearanceAsked() { return headless::asked; }

void showChrome(const Chrome& chrome) { headless::chrome = chrome; }

std::vector<std::string> preferredLanguages() { return {}; } // the environment's


void showFatal(const std::string&, const std::string&) {} // the line is on the standard error stream

} // namespace platform

struct Application::Impl {};
Application::Application(int, char**, const std::string&) {}
Application::~Application() = default;
// No event loop turns here: it returns at once, with -1 if quit has not been called.
int Application::Run() { return headless::status; }

} // namespace tk
