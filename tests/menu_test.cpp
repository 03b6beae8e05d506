// Menu items on the headless platform: the bar as designed, clicks, check marks and choices.
#include "toolkit/control_array.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/headless/headless.h"
#include "toolkit/headless/snapshot.h"
#include "toolkit/menu.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using tk::MenuKind;
using tk::headless::menus;

namespace {

constexpr tk::Shortcut ctrl(std::int16_t key) { return {tk::vbCtrlMask, key}; }

// A form with a game's menus: commands, check items and a choice of one.
struct Menued final : tk::Form {
    Menued() : tk::Form({.Caption = "Menued", .ClientWidth = 384, .ClientHeight = 408}) {}
    tk::Sole<tk::Menu> Game{*this, "Game", {.Caption = "&Game"}};
    tk::Sole<tk::Menu> NewGame{*this, "NewGame", {.Caption = "&New Game", .Level = 1, .Shortcut = ctrl('N')}};
    tk::Sole<tk::Menu> Hint{*this, "Hint", {.Caption = "&Hint", .Level = 1, .Shortcut = {0, 'H'}}};
    tk::Sole<tk::Menu> Computer{*this, "Computer", {.Caption = "&Computer"}};
    tk::Sole<tk::Menu> Blue{*this, "Blue", {.Caption = "&Blue", .Level = 1, .Kind = MenuKind::check}};
    tk::Sole<tk::Menu> Easy{*this, "Easy", {.Caption = "&Easy", .Level = 1, .Kind = MenuKind::choice}};
    tk::Sole<tk::Menu> Medium{*this, "Medium",
                              {.Caption = "&Medium", .Level = 1, .Kind = MenuKind::choice, .Checked = true}};
    tk::Sole<tk::Menu> Hard{*this, "Hard", {.Caption = "&Hard", .Level = 1, .Kind = MenuKind::choice}};
    tk::Sole<tk::Menu> Help{*this, "Help", {.Caption = "&Help"}};
    tk::Sole<tk::Menu> HowTo{*this, "HowTo",
                             {.Caption = "How to &Play", .Level = 1, .Shortcut = {0, tk::vbKeyF1}}};

    std::vector<std::string> clicks; // captions, with the item's Checked after its click
    void Form_Load() override
    {
        for (tk::Sole<tk::Menu>* item : {&NewGame, &Hint, &Blue, &Easy, &Medium, &Hard, &HowTo})
            (*item)().OnClick([this, item] {
                clicks.push_back((*item)().Caption() + ((*item)().Checked() ? " on" : ""));
            });
    }
};

std::vector<bool> checkedOf(const Menued& form)
{
    std::vector<bool> checked;
    for (const auto& item : menus(form))
        checked.push_back(item.checked);
    return checked;
}

// A menu in groups: a heading, a choice, a separator, a run of two choices, a heading, two more.
struct Grouped final : tk::Form {
    Grouped() : tk::Form({.Caption = "Grouped", .ClientWidth = 384, .ClientHeight = 408}) {}
    tk::Sole<tk::Menu> Computer{*this, "Computer", {.Caption = "&Computer"}};
    tk::Sole<tk::Menu> Plays{*this, "Plays", {.Caption = "Computer Plays", .Level = 1, .Kind = MenuKind::heading}};
    tk::Sole<tk::Menu> Alone{*this, "Alone", {.Caption = "&Alone", .Level = 1, .Kind = MenuKind::choice, .Checked = true}};
    tk::Sole<tk::Menu> Rule{*this, "Rule", {.Level = 1, .Kind = MenuKind::separator}};
    tk::Sole<tk::Menu> Easy{*this, "Easy", {.Caption = "&Easy", .Level = 1, .Kind = MenuKind::choice, .Checked = true}};
    tk::Sole<tk::Menu> Hard{*this, "Hard", {.Caption = "&Hard", .Level = 1, .Kind = MenuKind::choice}};
    tk::Sole<tk::Menu> Pace{*this, "Pace", {.Caption = "Pace", .Level = 1, .Kind = MenuKind::heading}};
    tk::Sole<tk::Menu> Fast{*this, "Fast", {.Caption = "&Fast", .Level = 1, .Kind = MenuKind::choice}};
    tk::Sole<tk::Menu> Slow{*this, "Slow", {.Caption = "&Slow", .Level = 1, .Kind = MenuKind::choice, .Checked = true}};
    int clicks = 0;
    void Form_Load() override
    {
        for (tk::Sole<tk::Menu>* item : {&Plays, &Alone, &Rule, &Easy, &Hard, &Pace, &Fast, &Slow})
            (*item)().OnClick([this] { ++clicks; });
    }
};

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    // The window has a menu bar, and its items stand under their menus in the design's order.
    void theBarIsAsDesigned()
    {
        Menued form;
        form.Show();
        QVERIFY(tk::headless::windowState(form)->spec.menuBar);
        QCOMPARE(tk::headless::windowState(form)->spec.height, 408);
        const std::vector<tk::headless::MenuState> items = menus(form);
        QCOMPARE(items.size(), std::size_t(10));
        std::vector<std::string> captions;
        std::vector<int> parents;
        for (const auto& item : items) {
            captions.push_back(item.caption);
            parents.push_back(item.parent);
        }
        QCOMPARE(captions, (std::vector<std::string>{"&Game", "&New Game", "&Hint", "&Computer", "&Blue", "&Easy",
                                                      "&Medium", "&Hard", "&Help", "How to &Play"}));
        QCOMPARE(parents, (std::vector<int>{-1, 0, 0, -1, 3, 3, 3, 3, -1, 8}));
        QCOMPARE(items[1].spec.shortcut.shift, tk::vbCtrlMask);
        QCOMPARE(items[1].spec.shortcut.key, std::int16_t('N'));
        QCOMPARE(items[9].spec.shortcut.key, tk::vbKeyF1);
        QCOMPARE(checkedOf(form), (std::vector<bool>{false, false, false, false, false, false, true, false, false, false}));
    }

    // A shortcut on a digit, + or - answers the keypad's same key too, with the same modifiers;
    // one on a letter or a function key has none.
    void theKeypadGivesTheSameCommand_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keypad");
        QTest::newRow("0") << int('0') << 96;
        QTest::newRow("9") << int('9') << 105;
        QTest::newRow("+") << int(tk::vbKeyPlus) << int(tk::vbKeyAdd);
        QTest::newRow("-") << int(tk::vbKeyMinus) << int(tk::vbKeySubtract);
        QTest::newRow("N") << int('N') << 0;
        QTest::newRow("F1") << int(tk::vbKeyF1) << 0;
    }
    void theKeypadGivesTheSameCommand()
    {
        QFETCH(int, key);
        QFETCH(int, keypad);
        struct One final : tk::Form {
            explicit One(int key)
                : tk::Form({.Caption = "One", .ClientWidth = 10, .ClientHeight = 10}),
                  Item(*this, "Item", {.Caption = "&Item", .Level = 1, .Shortcut = ctrl(static_cast<std::int16_t>(key))})
            {
            }
            tk::Sole<tk::Menu> Menu{*this, "Menu", {.Caption = "&Menu"}};
            tk::Sole<tk::Menu> Item;
        } form(key);
        form.Show();
        const tk::headless::MenuState item = menus(form).at(1);
        QCOMPARE(int(item.spec.keypad.key), keypad);
        QCOMPARE(item.spec.keypad.shift, std::int16_t(keypad ? tk::vbCtrlMask : 0));
    }

    // A form without menus has no bar.
    void noMenusNoBar()
    {
        tk::Form plain({.Caption = "Plain", .ClientWidth = 10, .ClientHeight = 10});
        plain.Show();
        QVERIFY(!tk::headless::windowState(plain)->spec.menuBar);
    }

    // A check item turns over before its Click; a choice item checks itself alone in its run.
    void clicksCheckAndChoose()
    {
        Menued form;
        form.Show();
        tk::headless::click(form.Blue());
        tk::headless::click(form.Hard());
        tk::headless::click(form.Hard());
        tk::headless::click(form.Blue());
        tk::headless::click(form.NewGame());
        QCOMPARE(form.clicks,
                 (std::vector<std::string>{"&Blue on", "&Hard on", "&Hard on", "&Blue", "&New Game"}));
        QCOMPARE(checkedOf(form), (std::vector<bool>{false, false, false, false, false, false, false, true, false, false}));
        QVERIFY(form.Hard().Checked() && !form.Medium().Checked() && !form.Blue().Checked());
        form.Easy().Checked(true); // the program's own change shows, and leaves the others be
        QCOMPARE(checkedOf(form), (std::vector<bool>{false, false, false, false, false, true, false, true, false, false}));
    }

    // Separators and headings stand in their menu as designed and take no click; each ends the
    // run of choices before it, so that two runs in one menu are two choices of one.
    void separatorsAndHeadingsPartTheRunsOfChoices()
    {
        Grouped form;
        form.Show();
        std::vector<MenuKind> kinds;
        std::vector<std::string> captions;
        for (const auto& item : menus(form)) {
            kinds.push_back(item.spec.kind);
            captions.push_back(item.caption);
            QCOMPARE(item.parent, kinds.size() == 1 ? -1 : 0);
        }
        QCOMPARE(kinds, (std::vector<MenuKind>{MenuKind::command, MenuKind::heading, MenuKind::choice, MenuKind::separator,
                                               MenuKind::choice, MenuKind::choice, MenuKind::heading, MenuKind::choice,
                                               MenuKind::choice}));
        QCOMPARE(captions, (std::vector<std::string>{"&Computer", "Computer Plays", "&Alone", "", "&Easy", "&Hard", "Pace",
                                                      "&Fast", "&Slow"}));
        tk::headless::click(form.Plays());
        tk::headless::click(form.Rule());
        QCOMPARE(form.clicks, 0);
        tk::headless::click(form.Hard());
        QVERIFY(form.Hard().Checked() && !form.Easy().Checked());
        QVERIFY(form.Alone().Checked() && form.Slow().Checked()); // beyond the separator and the heading
        tk::headless::click(form.Fast());
        QVERIFY(form.Fast().Checked() && !form.Slow().Checked() && form.Hard().Checked());
        tk::headless::click(form.Alone());
        QVERIFY(form.Alone().Checked() && form.Hard().Checked() && form.Fast().Checked());
        QCOMPARE(form.clicks, 3);
    }

    // The page's first frame shows the bar as the page's script makes it: a heading opens a
    // group it names, a separator closes it with a rule, and each run of choices is a radio group.
    void theFirstFrameGroupsTheBarAlike()
    {
        Grouped form;
        form.Show();
        const std::optional<tk::headless::Snapshot> frame = tk::headless::snapshot(form);
        QVERIFY(frame);
        const std::string menu = frame->html.substr(frame->html.find("<fieldset"));
        const std::string radio = "<label><input type=\"radio\" name=\"korvelle-early-";
        const std::string group = "<div class=\"korvelle-group\" role=\"group\" aria-labelledby=\"korvelle-early-heading-";
        const std::string heading = "<span class=\"korvelle-heading\" id=\"korvelle-early-heading-";
        QCOMPARE(menu, "<fieldset class=\"korvelle-menu\"><legend>Computer</legend>" + group + "1\">" + heading +
                           "1\">Computer Plays</span>" + radio + "2\" checked>Alone</label></div>" +
                           "<hr class=\"korvelle-separator\">" + radio + "4\" checked>Easy</label>" + radio + "4\">Hard</label>" +
                           group + "6\">" + heading + "6\">Pace</span>" + radio + "7\">Fast</label>" + radio +
                           "7\" checked>Slow</label></div></fieldset></div>");
    }

    // Disabled items and the items of a disabled menu take no clicks; neither does any item
    // while a question is open, after its form unloads, or of a form shown anew from the design.
    void clicksThatDoNothing()
    {
        Menued form;
        form.Show();
        form.Hint().Enabled(false);
        tk::headless::click(form.Hint());
        QVERIFY(!menus(form)[2].enabled);
        form.Computer().Enabled(false);
        tk::headless::click(form.Blue());
        QVERIFY(form.clicks.empty());
        QVERIFY(!form.Blue().Checked());

        tk::headless::answerWith([&](const std::string&, const std::string&) {
            tk::headless::click(form.HowTo());
            return false;
        });
        tk::MsgBox("Go on?", tk::vbYesNo, "Menued");
        tk::headless::answerWith({});
        QVERIFY(form.clicks.empty());

        form.NewGame().OnClick([&] { form.Unload(); });
        tk::headless::click(form.NewGame()); // its own click unloads the form
        tk::headless::runPosted();
        QVERIFY(menus(form).empty());
        form.Show();
        QVERIFY(form.Hint().Enabled() && form.Medium().Checked());
        QCOMPARE(checkedOf(form)[6], true);
    }
};

QTEST_APPLESS_MAIN(MenuTest)
#include "menu_test.moc"
