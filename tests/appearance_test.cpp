// The appearances on the headless platform: the table's colours against each other by WCAG's
// contrast ratios (4.5 for text, 3 for lines and marks), light exactly as designed, and a game
// that follows the appearance the system asks for while it runs, its balls keeping their
// owners' colours.
#include "headless_driver.h"
#include "oracles.h"
#include "toolkit/appearance.h"
#include "toolkit/dialogs.h"

#include <QTest>

#include <string>
#include <vector>

using tk::Appearance;
using tk::Role;
using tk::headless::PaintCall;

namespace {

auto& record() { return tk::headless::record(); }

QString nameOf(tk::Color c) { return QStringLiteral("RGB(%1, %2, %3)").arg(c & 255).arg((c >> 8) & 255).arg((c >> 16) & 255); }

// Colours a role is drawn on: the ground, or the halo that parts the cursor from the ball.
struct Pair {
    const char* what;
    Role fore;
    std::vector<tk::Color> grounds; // empty: the role's colour in the same appearance, below
    Role ground = Role::ground;
    double least;
};

std::vector<tk::Color> playersAndDesign()
{
    std::vector<tk::Color> fills;
    for (const oracle::Player& player : oracle::players)
        fills.push_back(player.color);
    fills.push_back(oracle::rgb(128, 255, 255)); // the labels' fill before a move
    return fills;
}

// Four players' balls, the cursor shown and the marks on.
std::unique_ptr<Form1> aGameUnderWay()
{
    auto form = driver::startedGame(4);
    for (int cell : {0, 5, 21, 42, 63, 17}) // by Blue, Red, Green, Yellow, Blue, Red
        driver::pressCell(*form, cell);
    tk::headless::keyDown(*form, tk::vbKeyRight);
    tk::headless::keyPress(*form, U'm');
    return form;
}

// What the window paints whole now.
std::vector<PaintCall> paintedWhole(const Form1& form)
{
    tk::headless::clear();
    tk::headless::paintAll(form);
    return record().painted;
}

} // namespace

Q_DECLARE_METATYPE(Appearance)
Q_DECLARE_METATYPE(tk::AppearanceAsked)

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { tk::headless::askAppearance({}); }

    // With nothing asked every role has its colour of old: a white window, black lines,
    // text and rings, grey edges.
    void lightIsAsDesigned()
    {
        const std::int32_t white = oracle::rgb(255, 255, 255), black = oracle::rgb(0, 0, 0);
        const std::pair<Role, std::int32_t> designed[] = {
            {Role::ground, white},      {Role::grid, black},      {Role::edges, oracle::rgb(128, 128, 128)},
            {Role::text, black},        {Role::ballOutline, black}, {Role::labelText, black},
            {Role::cursor, black},      {Role::cursorHalo, white}, {Role::hintRing, black},
        };
        for (const auto& [role, color] : designed)
            QCOMPARE(nameOf(tk::lightColor(role)), nameOf(color));
    }

    // Words stand out from what they are written on by 4.5 to 1, lines and marks by 3, in each
    // of the table's appearances (high contrast as the table has it, with no system colours).
    void everyAppearanceReads_data()
    {
        QTest::addColumn<Appearance>("appearance");
        QTest::addColumn<Role>("fore");
        QTest::addColumn<std::vector<tk::Color>>("grounds");
        QTest::addColumn<Role>("ground");
        QTest::addColumn<double>("least");
        const Pair pairs[] = {
            {"words on the ground", Role::text, {}, Role::ground, 4.5},
            {"labels' words on the players' colours", Role::labelText, playersAndDesign(), Role::ground, 4.5},
            {"the grid on the ground", Role::grid, {}, Role::ground, 3},
            {"the edges on the ground", Role::edges, {}, Role::ground, 3},
            {"a ball's outline on the ground", Role::ballOutline, {}, Role::ground, 3},
            {"the cursor on the ground", Role::cursor, {}, Role::ground, 3},
            {"the cursor on its halo", Role::cursor, {}, Role::cursorHalo, 3},
            {"the hint's ring on the ground", Role::hintRing, {}, Role::ground, 3},
            {"the hint's ring on the halo", Role::hintRing, {}, Role::cursorHalo, 3},
            {"the last move's mark on the ground", Role::lastMove, {}, Role::ground, 3},
            {"the lines' strokes on the ground", Role::lines, {}, Role::ground, 3},
        };
        for (const auto& [name, appearance] : {std::pair{"light", Appearance::light}, {"dark", Appearance::dark},
                                                {"high contrast", Appearance::highContrast}})
            for (const Pair& pair : pairs)
                QTest::addRow("%s: %s", name, pair.what) << appearance << pair.fore << pair.grounds << pair.ground << pair.least;
    }
    void everyAppearanceReads()
    {
        QFETCH(Appearance, appearance);
        QFETCH(Role, fore);
        QFETCH(std::vector<tk::Color>, grounds);
        QFETCH(Role, ground);
        QFETCH(double, least);
        const tk::AppearanceAsked asked{appearance};
        if (grounds.empty())
            grounds = {tk::appearanceColor(ground, asked)};
        const tk::Color color = tk::appearanceColor(fore, asked);
        for (const tk::Color back : grounds) {
            const double ratio = oracle::contrast(color, back);
            QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2: %3 to 1").arg(nameOf(color), nameOf(back)).arg(ratio)));
        }
    }

    // Asked while a game runs, the window shows the appearance whole: the ground, the grid,
    // the edges, the outlines and the cursor's rings in the appearance's colours, each ball
    // filled with its owner's colour and its mark in the labels' words; and back in light it
    // paints what it painted before, call for call.
    void aGameFollowsTheAppearance_data()
    {
        QTest::addColumn<tk::AppearanceAsked>("asked");
        QTest::newRow("dark") << tk::AppearanceAsked{Appearance::dark};
        QTest::newRow("high contrast") << tk::AppearanceAsked{Appearance::highContrast};
        QTest::newRow("high contrast in the system's colours")
            << tk::AppearanceAsked{Appearance::highContrast,
                                   tk::SystemColors{oracle::rgb(0, 0, 64), oracle::rgb(255, 255, 0), oracle::rgb(0, 255, 0)}};
    }
    void aGameFollowsTheAppearance()
    {
        QFETCH(tk::AppearanceAsked, asked);
        const auto form = aGameUnderWay();
        const std::vector<PaintCall> light = paintedWhole(*form);
        tk::headless::clear();
        tk::headless::askAppearance(asked);
        QCOMPARE(record().invalidated.size(), std::size_t(1));
        QCOMPARE(record().invalidated[0].right, 384);
        QCOMPARE(record().invalidated[0].bottom, 408);
        if (asked.colors) { // the system's own: its ground, its words for lines, its selection for the cursor
            QCOMPARE(nameOf(tk::appearanceColor(Role::ground, asked)), nameOf(oracle::rgb(0, 0, 64)));
            QCOMPARE(nameOf(tk::appearanceColor(Role::grid, asked)), nameOf(oracle::rgb(255, 255, 0)));
            QCOMPARE(nameOf(tk::appearanceColor(Role::cursor, asked)), nameOf(oracle::rgb(0, 255, 0)));
        }
        QCOMPARE(nameOf(tk::headless::windowState(*form)->spec.back), nameOf(tk::appearanceColor(Role::ground, asked)));
        const std::vector<PaintCall> shown = paintedWhole(*form);
        QCOMPARE(shown.size(), light.size());
        int balls = 0, marks = 0, rings = 0, grid = 0, edges = 0;
        for (const PaintCall& call : shown) {
            switch (call.kind) {
            case PaintCall::line:
                ++(call.path.x1 == call.path.x2 ? edges : grid);
                QCOMPARE(nameOf(call.outline),
                         nameOf(tk::appearanceColor(call.path.x1 == call.path.x2 ? Role::edges : Role::grid, asked)));
                break;
            case PaintCall::ellipse:
                if (call.fill) {
                    ++balls;
                    bool anOwner = false;
                    for (const oracle::Player& player : oracle::players)
                        anOwner = anOwner || *call.fill == player.color;
                    QVERIFY2(anOwner, qPrintable(nameOf(*call.fill)));
                    QCOMPARE(nameOf(call.outline), nameOf(tk::appearanceColor(Role::ballOutline, asked)));
                } else {
                    ++rings; // the cursor outside, its halo inside
                    const Role role = call.box.width > 30 ? Role::cursor : Role::cursorHalo;
                    QCOMPARE(nameOf(call.outline), nameOf(tk::appearanceColor(role, asked)));
                }
                break;
            case PaintCall::text:
                ++marks;
                QCOMPARE(nameOf(call.outline), nameOf(tk::appearanceColor(Role::labelText, asked)));
                break;
            }
        }
        QCOMPARE(balls, 6);
        QCOMPARE(marks, 6);
        QCOMPARE(rings, 2);
        QCOMPARE(grid, 40);
        QCOMPARE(edges, 4);
        const int claimed[] = {0, 5, 21, 42, 63, 17}; // by Blue, Red, Green, Yellow, Blue, Red
        for (int i = 0; i < 6; ++i)
            QCOMPARE(nameOf(form->Ball(claimed[i]).BackColor()), nameOf(oracle::players[i % 4].color));

        tk::headless::askAppearance({});
        QCOMPARE(nameOf(tk::headless::windowState(*form)->spec.back), nameOf(oracle::rgb(255, 255, 255)));
        const std::vector<PaintCall> again = paintedWhole(*form);
        QCOMPARE(again.size(), light.size());
        for (std::size_t i = 0; i < again.size(); ++i) {
            QCOMPARE(again[i].kind, light[i].kind);
            QCOMPARE(again[i].fill, light[i].fill);
            QCOMPARE(again[i].outline, light[i].outline);
        }
    }

    // High contrast shows every ball's initial as it comes, on the board and before it; M
    // still turns them over; they stay as it goes, and dark leaves them as they are.
    void highContrastShowsTheMarks()
    {
        const auto form = driver::startedGame(2);
        driver::pressCell(*form, 0);
        driver::pressCell(*form, 1);
        QCOMPARE(form->Ball(0).Caption(), std::string());
        tk::headless::askAppearance({Appearance::highContrast});
        QCOMPARE(form->Ball(0).Caption(), std::string("B"));
        QCOMPARE(form->Ball(1).Caption(), std::string("R"));
        tk::headless::keyPress(*form, U'm');
        QCOMPARE(form->Ball(0).Caption(), std::string());
        tk::headless::keyPress(*form, U'm');
        tk::headless::askAppearance({});
        QCOMPARE(form->Ball(0).Caption(), std::string("B"));
        tk::headless::keyPress(*form, U'm');
        tk::headless::askAppearance({Appearance::dark});
        QCOMPARE(form->Ball(0).Caption(), std::string());

        const auto before = std::make_unique<Form1>();
        before->Show();
        tk::headless::askAppearance({Appearance::highContrast});
        tk::headless::click(before->Players(2));
        driver::pressCell(*before, 0);
        QCOMPARE(before->Ball(0).Caption(), std::string("B"));
    }

    // The platform's own parts are told the appearance's ground, words and selection, and told
    // again as it changes.
    void theChromeFollows()
    {
        const auto form = driver::startedGame(2);
        tk::headless::askAppearance({Appearance::dark});
        const tk::Chrome& dark = tk::headless::chromeShown();
        QCOMPARE(dark.appearance, Appearance::dark);
        QCOMPARE(nameOf(dark.ground), nameOf(tk::appearanceColor(Role::ground, {Appearance::dark})));
        QCOMPARE(nameOf(dark.text), nameOf(tk::appearanceColor(Role::text, {Appearance::dark})));
        QVERIFY(oracle::contrast(dark.text, dark.ground) >= 4.5);
        QVERIFY(oracle::contrast(dark.highlight, dark.ground) >= 3);
        tk::headless::askAppearance({});
        QCOMPARE(tk::headless::chromeShown().appearance, Appearance::light);
    }

    // After End the form hears nothing: high contrast shows no initials. (Last: End stays.)
    void nothingOfTheFormAfterEnd()
    {
        tk::OnEnd(nullptr); // End itself: the headless platform's quit only notes its status
        const auto form = driver::startedGame(2);
        driver::pressCell(*form, 0);
        tk::End();
        tk::headless::askAppearance({Appearance::highContrast});
        QCOMPARE(form->Ball(0).Caption(), std::string());
    }
};

QTEST_APPLESS_MAIN(AppearanceTest)
#include "appearance_test.moc"
