// The toolkit on its own: loading from the design, property reads, stacking and misuse.
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/menu.h"
#include "toolkit/session.h"
#include "toolkit/timer.h"
#include "toolkit/worker.h"

#include <QAccessible>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <limits>
#include <memory>
#include <string>

using tk::RGB;

namespace {

// Checks the toolkit through small forms built for the purpose, comparing three views of one
// control: the property read back, the Qt widget behind it and the pixels of a grabbed window.
// SampleForm and MenuedForm serve the tests of drawing and loading, and tests of menus, timers and
// workers declare forms of their own. A form has its controls only once Show has loaded it, so
// tests call Show before touching them. Mistakes that end the process are left to a separate probe
// program, whose exit code and output are compared.
struct SampleForm : tk::Form {
    SampleForm() : tk::Form({.Caption = "Sample", .ClientWidth = 200, .ClientHeight = 120}) {}
    // The number after the name is the index of the design's own element: 0 here, but 1 for Stroke
    // and 2 for Push. The places matter to the pixel tests: the label covers rows 6 to 38 and this
    // dot rows 20 to 44, so only the dot's lower rows show below the label.
    tk::ControlArray<tk::Shape> Dot{*this, "Dot", 0,
                                    {.Left = 10, .Top = 20, .Width = 25, .Height = 25,
                                     .BackColor = RGB(1, 2, 3), .Visible = true}};
    tk::ControlArray<tk::Line> Stroke{*this, "Stroke", 1,
                                      {.X1 = 1, .Y1 = 2, .X2 = 30, .Y2 = 40,
                                       .BorderColor = RGB(9, 8, 7), .Visible = true}};
    tk::ControlArray<tk::Label> Note{*this, "Note", 0,
                                     {.Left = 5, .Top = 6, .Width = 70, .Height = 33,
                                      .BackColor = RGB(4, 5, 6), .Caption = "hello",
                                      .Visible = true, .FontPixels = 23}};
    tk::ControlArray<tk::CommandButton> Push{*this, "Push", 2,
                                             {.Left = 80, .Top = 6, .Width = 81, .Height = 33,
                                              .BackColor = RGB(7, 8, 9), .Caption = "go",
                                              .Visible = true}};
};

// The same design under a menu bar.
struct MenuedForm final : SampleForm {
    // Inherits the sample's controls and client size unchanged, so that the area below the bar can
    // be compared pixel by pixel with a plain SampleForm.
    tk::Sole<tk::Menu> Game{*this, "Game", {.Caption = "&Game"}};
    tk::Sole<tk::Menu> NewGame{*this, "NewGame", {.Caption = "&New Game", .Level = 1, .Shortcut = {tk::vbCtrlMask, 'N'}}};
    int newGames = 0;
    QPointF pressed;
    // The handler is attached on loading, since a sole control does not exist while its form is
    // not loaded.
    void Form_Load() override { NewGame().OnClick([this] { ++newGames; }); }
    // Keeps the last press as the form reports it, in client coordinates.
    void Form_MouseDown(std::int16_t, std::int16_t, float X, float Y) override { pressed = {X, Y}; }
};

// Takes the whole window, menu bar included, so a caller with a bar must cut it off. The fixed
// format lets two grabs be compared as images.
QImage grab(const tk::Form& form)
{
    return tk::qtWidget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Forms are local to each test, so what one test loads or moves does not reach the next.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void loadedElementCopiesTheDesignAndStartsHidden()
    {
        // The design's elements keep their own indexes, so each Load below takes an index that is
        // still free. Only Visible may differ from the design: a new element must stay hidden
        // until it is told to show.
        SampleForm form;
        form.Show();
        form.Dot.Load(7);
        form.Stroke.Load(0);
        form.Note.Load(3);
        form.Push.Load(4);

        const tk::Shape& dot = form.Dot(7);
        QCOMPARE(dot.Visible(), false);
        QCOMPARE(dot.Left(), 10.f);
        QCOMPARE(dot.Top(), 20.f);
        QCOMPARE(dot.Width(), 25.f);
        QCOMPARE(dot.BackColor(), RGB(1, 2, 3));

        const tk::Line& stroke = form.Stroke(0);
        QCOMPARE(stroke.Visible(), false);
        QCOMPARE(stroke.X2(), 30.f);
        QCOMPARE(stroke.BorderColor(), RGB(9, 8, 7));

        // Labels and buttons share the TextControl interface, so one loop checks both. The casts
        // give the list a single element type.
        for (const tk::TextControl* control : {static_cast<const tk::TextControl*>(&form.Note(3)),
                                               static_cast<const tk::TextControl*>(&form.Push(4))}) {
            // The address tells which control this is, and so which design element it was copied
            // from: 0 for the label, 2 for the button.
            const tk::TextControl& design = control == &form.Note(3)
                                                ? static_cast<const tk::TextControl&>(form.Note(0))
                                                : form.Push(2);
            QCOMPARE(control->Visible(), false);
            QCOMPARE(control->Caption(), design.Caption());
            QCOMPARE(control->BackColor(), design.BackColor());
            // The widget is checked as well as the properties, since a right value could be stored
            // without reaching Qt.
            const QWidget* widget = tk::qtWidget(*control);
            QCOMPARE(widget->isVisible(), false);
            QCOMPARE(widget->geometry(), tk::qtWidget(design)->geometry());
            QCOMPARE(widget->font(), tk::qtWidget(design)->font());
        }
        // Comparing with the design alone would also pass if both had ignored FontPixels, so the
        // size is checked against the number written in the design.
        QCOMPARE(tk::qtWidget(form.Note(3))->font().pixelSize(), 23);
        // Loading index 7 adds one element and does not fill the gap: only 0 and 7 exist.
        QCOMPARE(form.Dot.Count(), 2);
    }

    // What is set shows on the screen, and reads back exactly, a fraction of a pixel included.
    void whatIsSetShowsAndReadsBack()
    {
        SampleForm form;
        form.Show();
        // Grabs afresh on each call, so every check sees the effect of the setters before it.
        const auto at = [&](int x, int y) {
            const QRgb rgb = grab(form).pixel(x, y);
            return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
        };
        tk::Shape& dot = form.Dot(0);
        QCOMPARE(at(22, 42), RGB(1, 2, 3)); // its design's place and fill, below the label
        // The dot is 25 pixels wide, so its middle lies about 12 pixels in from its corner: 100.25
        // + 12 gives x 112, and 60 + 12 gives y 72, the point probed next.
        dot.Left(100.25f), dot.Top(60), dot.BackColor(RGB(255, 255, 127));
        QCOMPARE(at(112, 72), RGB(255, 255, 127));
        QCOMPARE(at(22, 42), RGB(255, 255, 255)); // gone from where it was
        QCOMPARE(dot.Left(), 100.25f);
        dot.Visible(false);
        QCOMPARE(at(112, 72), RGB(255, 255, 255));
        QCOMPARE(dot.Visible(), false);

        tk::Line& stroke = form.Stroke(1);
        // Level at y 100 from x 120.5 to 190, the line passes through 155, about halfway along.
        stroke.X1(120.5f), stroke.Y1(100), stroke.X2(190), stroke.Y2(100);
        QCOMPARE(at(155, 100), RGB(9, 8, 7));
        QCOMPARE(stroke.X1(), 120.5f);

        tk::Label& note = form.Note(0);
        // A widget can stand only on whole pixels, so the label's 3.5 becomes 4 on the screen
        // while the property still reads 3.5. Both are checked below.
        note.Caption("Yellow: 12"), note.BackColor(RGB(0, 0, 0)), note.Left(3.5f), note.Top(99);
        QCOMPARE(note.Caption(), std::string("Yellow: 12"));
        QCOMPARE(note.BackColor(), RGB(0, 0, 0));
        QCOMPARE(note.Left(), 3.5f);
        QCOMPARE(tk::qtWidget(note)->pos(), QPoint(4, 99));
        QCOMPARE(qobject_cast<QLabel*>(tk::qtWidget(note))->text(), QString("Yellow: 12"));
    }

    // A wide line covers its width, centred where a one-pixel line lies, and ends round: half
    // its width beyond each end on its axis, short of a square end's corners. Its width and
    // colour change at run time, and what it covered before is clear again.
    void aWideLineShowsItsWidthAndRoundEnds()
    {
        SampleForm form;
        form.Show();
        const auto at = [&](int x, int y) { return QColor(grab(form).pixel(x, y)); };
        tk::Line& stroke = form.Stroke(1);
        // A width of 5 centred on y 60 reaches two pixels either way, rows 58 to 62, which leaves
        // 57 and 63 white.
        stroke.X1(40), stroke.Y1(60), stroke.X2(140), stroke.Y2(60), stroke.BorderWidth(5);
        const QColor ink(9, 8, 7), white(255, 255, 255);
        for (int y = 58; y <= 62; ++y)
            QCOMPARE(at(90, y), ink);
        QCOMPARE(at(90, 57), white);
        QCOMPARE(at(90, 63), white);
        QCOMPARE(at(39, 60), ink);  // before its first end
        QCOMPARE(at(141, 60), ink); // and past its last
        // This corner pixel is 2 across and 2 up from the line's end, about 2.8 away and so beyond
        // the round end's radius of 2.5. Its edge may still be partly shaded, hence a threshold
        // between the ink's red of 9 and white's 255 instead of an exact colour.
        QVERIFY2(at(38, 58).red() > 128, "a square end's corner is inked");
        QVERIFY2(at(142, 62).red() > 128, "a square end's corner is inked");
        // Thinning the line must also repaint what the wide one had covered: row 59 and the pixel
        // at x 38 lay under the old stroke and its round end.
        stroke.BorderColor(tk::RGB(200, 0, 0)), stroke.BorderWidth(1);
        QCOMPARE(at(90, 60), QColor(200, 0, 0));
        QCOMPARE(at(90, 59), white);
        QCOMPARE(at(38, 60), white);
    }

    // On Qt a separator is the menu's own and a heading a section with its words, which the
    // keyboard passes over and a screen reader finds as a separator named by them; each run of
    // choices is a choice of one of its own.
    void aMenuIsPartedIntoGroups()
    {
        // The items after Game become the actions 0 to 5 of its menu in this order, and the checks
        // below use those numbers. Alone and Easy can both start checked because the separator and
        // the heading put them in different groups.
        struct Grouped final : tk::Form {
            Grouped() : tk::Form({.Caption = "Grouped", .ClientWidth = 200, .ClientHeight = 120}) {}
            tk::Sole<tk::Menu> Game{*this, "Game", {.Caption = "&Game"}};
            tk::Sole<tk::Menu> Alone{*this, "Alone", {.Caption = "&Alone", .Level = 1, .Kind = tk::MenuKind::choice, .Checked = true}};
            tk::Sole<tk::Menu> Rule{*this, "Rule", {.Level = 1, .Kind = tk::MenuKind::separator}};
            tk::Sole<tk::Menu> Strength{*this, "Strength", {.Caption = "Strength", .Level = 1, .Kind = tk::MenuKind::heading}};
            tk::Sole<tk::Menu> Easy{*this, "Easy", {.Caption = "&Easy", .Level = 1, .Kind = tk::MenuKind::choice, .Checked = true}};
            tk::Sole<tk::Menu> Hard{*this, "Hard", {.Caption = "&Hard", .Level = 1, .Kind = tk::MenuKind::choice}};
            // A doubled ampersand stands for the character itself, not an access key, so a heading
            // may have it; the action's text then shows a single one.
            tk::Sole<tk::Menu> Sweets{*this, "Sweets", {.Caption = "Rock && Roll", .Level = 1, .Kind = tk::MenuKind::heading}};
        } form;
        form.Show();
        auto* menu = tk::qtWidget(form)->findChild<QMenu*>();
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 6);
        QVERIFY(actions[1]->isSeparator() && actions[1]->text().isEmpty());
        QVERIFY(actions[2]->isSeparator());
        QCOMPARE(actions[2]->text(), QString("Strength"));
        QCOMPARE(actions[5]->text(), QString("Rock & Roll"));
        // The accessible children are numbered like the actions, so child 2 is the heading
        // Strength.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(accessible && accessible->childCount() == 6);
        QCOMPARE(accessible->child(2)->role(), QAccessible::Separator);
        QCOMPARE(accessible->child(2)->text(QAccessible::Name), QString("Strength"));

        // Choosing Hard must clear Easy, its neighbour in the group, and leave Alone as it was.
        // The toolkit's Checked and Qt's action are both read, since the two must agree.
        actions[4]->trigger(); // Hard
        QVERIFY(form.Hard().Checked() && !form.Easy().Checked() && form.Alone().Checked());
        QVERIFY(actions[4]->isChecked() && !actions[3]->isChecked() && actions[0]->isChecked());
        form.Strength().Caption("Force");
        QCOMPARE(actions[2]->text(), QString("Force"));

        // popup() returns at once, where exec() would wait until the menu closed, so the test can
        // go on to send keys. Down from Alone, action 0, must land on Easy, action 3.
        menu->popup(tk::qtWidget(form)->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(actions[0]);
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), actions[3]); // past the separator and the heading
        menu->hide();
    }

    // Any float is a place: far off, infinite or NaN, moving and painting there is defined
    // (the sanitized build checks every float-to-int conversion) and leaves the rest intact.
    void placesBeyondAnyScreen_data()
    {
        // The row just past int is 2^31 + 256, the next float above 2^31, as floats lie 256 apart
        // there. NaN has a row of its own because every ordered comparison with it is false, so a
        // range check that works for the others may not catch it.
        QTest::addColumn<float>("place");
        QTest::newRow("huge") << 1e30f;
        QTest::newRow("huge negative") << -3e38f;
        QTest::newRow("just past int") << 2147483904.f;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
        QTest::newRow("minus infinite") << -std::numeric_limits<float>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    }
    void placesBeyondAnyScreen()
    {
        QFETCH(float, place);
        SampleForm form;
        form.Show();
        form.Note(0).Visible(false);
        form.Push(2).Visible(false);
        tk::Shape& dot = form.Dot(0);
        tk::Line& stroke = form.Stroke(1);
        // Only one coordinate of each line end is moved, so the line runs from an ordinary place
        // to an extreme one instead of lying wholly outside.
        dot.Left(place), dot.Top(place);
        stroke.X1(place), stroke.Y2(place);
        // Hiding, showing and restacking make the controls deal with the extreme place again,
        // beyond the first move there.
        stroke.Visible(false), stroke.Visible(true);
        dot.ZOrder(1), stroke.ZOrder(0);
        QImage picture = grab(form);
        QCOMPARE(QColor(picture.pixel(150, 100)), QColor(255, 255, 255));
        // The dot must recover once it has an ordinary place again. Its middle is then at 40 + 12
        // = 52, and the line, now in front, must not cross it.
        dot.Left(40), dot.Top(40);
        picture = grab(form);
        QCOMPARE(QColor(picture.pixel(52, 52)), QColor(1, 2, 3));
    }

    // Two overlapping dots and a line through both: whatever is last in the stacking
    // order shows at the shared pixels.
    void zorderDecidesWhatIsOnTop()
    {
        SampleForm form;
        form.Show();
        form.Note(0).Visible(false);
        form.Push(2).Visible(false);
        form.Dot.Load(1);
        tk::Shape& first = form.Dot(0);
        tk::Shape& second = form.Dot(1);
        // The dots span x 40 to 65 and x 50 to 75 on the same rows, so x 57 lies in both. The line
        // stands at x 60, which makes (60, 52) common to all three.
        first.Left(40), first.Top(40), first.BackColor(RGB(255, 0, 0));
        second.Left(50), second.Top(40), second.BackColor(RGB(0, 0, 255)), second.Visible(true);
        tk::Line& stroke = form.Stroke(1);
        stroke.X1(60), stroke.Y1(30), stroke.X2(60), stroke.Y2(80);

        const auto at = [&](int x, int y) { return QColor(grab(form).pixel(x, y)); };
        // A loaded element enters at the back.
        QCOMPARE(at(57, 52), QColor(255, 0, 0));
        // ZOrder(0) brings a control to the front and ZOrder(1) sends it to the back, as the
        // colours probed below show.
        second.ZOrder(0);
        QCOMPARE(at(57, 52), QColor(0, 0, 255));
        QCOMPARE(at(60, 52), QColor(0, 0, 255)); // the design's line went in behind both
        stroke.ZOrder(0);
        QCOMPARE(at(60, 52), QColor(9, 8, 7));
        stroke.ZOrder(1);
        QCOMPARE(at(60, 52), QColor(0, 0, 255));
        first.ZOrder(0);
        QCOMPARE(at(60, 52), QColor(255, 0, 0));
        stroke.ZOrder(0);
        QCOMPARE(at(60, 52), QColor(9, 8, 7));
        QCOMPARE(at(60, 85), QColor(255, 255, 255)); // past the line's end
    }

    // Unload drops both kinds of change: elements that Load added and properties set on the
    // design's own elements. The second Show builds the controls again from the design, so nothing
    // set before carries over.
    void unloadRemovesCreatedElementsAndShowStartsFromTheDesign()
    {
        SampleForm form;
        form.Show();
        form.Dot.Load(5);
        form.Note(0).Caption("changed");
        form.Unload();
        QVERIFY(!form.Loaded());
        form.Show();
        QVERIFY(!form.Dot.Exists(5));
        QCOMPARE(form.Note(0).Caption(), std::string("hello"));
        QCOMPARE(form.Dot(0).Visible(), true);
    }

    // Qt's event loop delivers the timer's ticks.
    void aTimerTicksFromTheEventLoop()
    {
        // Three ticks are asked for because one alone would not show that the timer repeats.
        struct Ticking final : tk::Form {
            Ticking() : tk::Form({.Caption = "Ticking", .ClientWidth = 50, .ClientHeight = 50}) {}
            tk::Sole<tk::Timer> Tick{*this, "Tick", {.Interval = 10}};
            int ticks = 0;
            void Form_Load() override { Tick().OnTimer([this] { ++ticks; }); }
        } form;
        form.Show();
        // The macro runs the event loop while it waits and stops as soon as the condition holds,
        // so the long limit costs time only when the test fails.
        QTRY_VERIFY_WITH_TIMEOUT(form.ticks >= 3, 20000);
    }

    // Qt's event loop delivers a worker's result, after Run has returned.
    void aWorkersResultComesFromTheEventLoop()
    {
        // Does turns a job into its result, and OnDone receives that result on the form. The added
        // mark shows that the function ran and the job was not just handed back.
        struct Working final : tk::Form {
            Working() : tk::Form({.Caption = "Working", .ClientWidth = 50, .ClientHeight = 50}) {}
            tk::Sole<tk::Worker> Shout{*this, "Shout", {.Does = [](const std::string& job) { return job + "!"; }}};
            std::string result;
            void Form_Load() override { Shout().OnDone([this](const std::string& done) { result = done; }); }
        } form;
        form.Show();
        form.Shout().Run("one");
        // No events have been processed since Run, so the result must still be empty here, however
        // quickly the work was done.
        QCOMPARE(form.result, std::string());
        QTRY_COMPARE_WITH_TIMEOUT(form.result, std::string("one!"), 20000);
    }

    // The window grows by its menu bar; the client area keeps its size, its pixels and the
    // places of its presses. The bar's items and their shortcuts reach their clicks.
    // The desktop keeps nothing for a session: closing the window ends its game.
    void theDesktopKeepsNothing()
    {
        // The value is not empty, so the empty answer below shows that it was dropped.
        tk::Keep("game", "2 - easy: B111");
        QCOMPARE(tk::Kept("game"), std::string());
    }

    // The plain form without a bar is the reference: below its bar, the menued window must show
    // the same 200 by 120 pixels.
    void aMenuBarSitsAboveTheClientArea()
    {
        SampleForm plain;
        plain.Show();
        MenuedForm menued;
        menued.Show();
        QWidget* window = tk::qtWidget(menued);
        const auto* bar = window->findChild<QMenuBar*>();
        QVERIFY(bar && bar->height() > 0);
        QCOMPARE(window->size(), QSize(200, 120 + bar->height()));
        QCOMPARE(bar->geometry(), QRect(0, 0, 200, bar->height()));
        QCOMPARE(grab(menued).copy(0, bar->height(), 200, 120), grab(plain));

        QCOMPARE(bar->actions().size(), 1);
        QCOMPARE(bar->actions()[0]->text(), QString("&Game"));
        const auto* menu = window->findChild<QMenu*>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->text(), QString("&New Game"));
        QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

        // Qt's click is given in window coordinates, bar included, while the form must report (50,
        // 60) in its client area. The design has no control there, so no label or button takes the
        // press.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(50, 60 + bar->height()));
        QCOMPARE(menued.pressed, QPointF(50, 60));
        menu->actions()[0]->trigger();
        // A shortcut works only in the active window, so the test waits for activation before
        // sending the key.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        // One click came from triggering the action and one from Ctrl+N.
        QCOMPARE(menued.newGames, 2);
    }

    // The bar's extension button, for menus that do not fit, has its icon read only when drawn:
    // then it is the style's own.
    void theBarsExtensionButtonDrawsTheStylesIcon()
    {
        MenuedForm menued;
        menued.Show();
        const auto* button = tk::qtWidget(menued)->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(button);
        const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        // The application's style may be a proxy that changes what is drawn. A new instance of the
        // style beneath it, made by name, gives the icon without the proxy; the factory hands over
        // ownership, hence the unique_ptr.
        const std::unique_ptr<QStyle> own(QStyleFactory::create((proxy ? proxy->baseStyle() : QApplication::style())->name()));
        QVERIFY(own);
        const QImage expected = own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                    .pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
        // Two null images compare equal, so without this check the test would pass with no icon at
        // all.
        QVERIFY(!expected.isNull());
        QCOMPARE(button->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }

    // The first column is the probe's argument and must match a word it knows. The second is
    // everything it may write to standard error, down to the newline.
    void misuseEndsTheProgramWithOneLine_data()
    {
        QTest::addColumn<QString>("misuse");
        QTest::addColumn<QString>("report");
        QTest::newRow("missing element") << "missing" << "korvelle: control array Ball has no element 64\n";
        QTest::newRow("negative index") << "negative" << "korvelle: control array Ball has no element -1\n";
        QTest::newRow("load existing") << "twice" << "korvelle: control array Ball already has element 5\n";
        QTest::newRow("load before the form") << "unloaded"
                                               << "korvelle: control array Players cannot load element 3 "
                                                  "while its form is not loaded\n";
        QTest::newRow("sole control of an unloaded form")
            << "sole" << "korvelle: control Turn does not exist while its form is not loaded\n";
        QTest::newRow("menu item with no menu above")
            << "orphan menu" << "korvelle: menu &Undo at level 1 has no menu at level 0 above it\n";
        QTest::newRow("shortcut of no key") << "shortcut" << "korvelle: menu &Quit has a shortcut of no key\n";
        QTest::newRow("separator with a caption") << "separator caption"
                                                  << "korvelle: menu separator has the caption Groups\n";
        QTest::newRow("separator with a shortcut") << "separator shortcut" << "korvelle: menu separator has a shortcut\n";
        QTest::newRow("heading with a shortcut") << "heading shortcut"
                                                 << "korvelle: menu heading Strength has a shortcut\n";
        QTest::newRow("heading with an access key")
            << "heading access key" << "korvelle: menu heading &Strength has an access key\n";
        // The report must quote the new caption given at run time, not the one from the design.
        QTest::newRow("heading given an access key")
            << "heading caption" << "korvelle: menu heading S&trength has an access key\n";
        QTest::newRow("separator on the bar") << "separator on the bar"
                                              << "korvelle: menu separator is on the menu bar, not in a menu\n";
        QTest::newRow("item under a heading")
            << "under a heading" << "korvelle: menu &Easy at level 2 is under a menu heading Strength, which has no menu\n";
        QTest::newRow("line of no width") << "line width" << "korvelle: line has BorderWidth 0: at least 1 pixel\n";
        QTest::newRow("negative timer interval") << "interval" << "korvelle: timer interval -1 is not in 0 to 65535\n";
        QTest::newRow("a worker's job before its last one is done")
            << "busy worker" << "korvelle: a worker is given a job before it has done the last one\n";
        QTest::newRow("a worker with nothing to do") << "idle worker"
                                                     << "korvelle: a worker with nothing to do is given a job\n";
        QTest::newRow("message box buttons") << "buttons"
                                             << "korvelle: message box buttons 3 are not vbOKOnly or vbYesNo\n";
    }
    // Each row needs a process of its own, because a misuse ends the one it happens in.
    void misuseEndsTheProgramWithOneLine()
    {
        QFETCH(QString, misuse);
        QFETCH(QString, report);
        QTemporaryDir runtime; // keeps Qt from warning about a missing runtime folder
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationDirPath() + "/toolkit_misuse_probe", {misuse});
        // This is also false when the probe cannot be started, so a missing program fails here and
        // not in the comparisons below.
        QVERIFY(probe.waitForFinished(20000));
        // A normal exit tells the toolkit's own ending from an abort or a crash.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 3); // a misuse, not a failure to start
        QCOMPARE(QString::fromUtf8(probe.readAllStandardError()), report);
        // The probe writes to standard output only when a misuse passes.
        QCOMPARE(probe.readAllStandardOutput(), QByteArray());
    }
};

// QTEST_MAIN makes the QApplication that the widgets need and runs the slots. The moc file is
// included after it because a class with Q_OBJECT declared in a .cpp needs its generated code in
// the same file.
QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
