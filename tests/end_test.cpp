// The end of a game: the result, the question, and both answers.
#include "support.h"

#include "rules/scoring.h"

#include <QPointer>

class EndTest : public QObject {
    Q_OBJECT
private slots:
    void result_data()
    {
        QTest::addColumn<QList<int>>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("Blue 5, Red 3") << QList<int>{5, 3, 0, 0} << "Blue won.";
        QTest::newRow("4-4-2 tie") << QList<int>{4, 4, 2, 0} << "It was a tie.";
        QTest::newRow("all zero") << QList<int>{0, 0, 0, 0} << "It was a tie.";
        QTest::newRow("Blue 0, Red 1") << QList<int>{0, 1, 0, 0} << "Red won.";
        QTest::newRow("Green alone best") << QList<int>{2, 2, 3, 1} << "Green won.";
        QTest::newRow("Yellow alone best") << QList<int>{3, 2, 3, 4} << "Yellow won.";
        QTest::newRow("tie below a lone best") << QList<int>{1, 1, 0, 9} << "Yellow won.";
        QTest::newRow("tie at the top of four") << QList<int>{6, 2, 6, 6} << "It was a tie.";
    }
    void result()
    {
        QFETCH(QList<int>, score);
        QFETCH(QString, text);
        const std::array<int, 4> counts{score[0], score[1], score[2], score[3]};
        QCOMPARE(QString::fromStdString(rules::resultText(counts)), text);
        QCOMPARE(QString::fromStdString(rules::endPrompt(counts)), text + "\rPlay again?");
    }

    void noQuestionWhileACellIsFree()
    {
        support::Answers answers;
        Form1 form;
        support::startGame(form, 2);
        support::setBoard(form, "BRBR|RBRB|BRBR|RBRB  BRBR|RBRB|BRBR|RBRB  BRBR|RBRB|BRBR|RBRB  BRBR|RBRB|BRBR|RBR.");
        form.combos();
        QCOMPARE(answers.asked, 0);
        QCOMPARE(answers.ended, 0);
    }

    // The last press fills the board: the box asks under the game's title, with the result
    // and the question on two lines; No ends the program.
    void lastPressAsksAndNoEnds()
    {
        support::Answers answers;
        answers.answer = tk::vbNo;
        Form1 form;
        support::startGame(form, 2);
        support::setBoard(form, "BBBB|RRRR|BBBB|RRRR  RRRR|BBBB|RRRR|BBBB  BBBB|RRRR|BBBB|RRRR  RRRR|BBBB|RRRR|BBB.");
        // 31 Blue cells, 32 Red: Blue takes the last. Each colour then holds 8 rows, 4
        // column-plane diagonals and 2 space diagonals.
        support::pressCell(form, 63);
        QCOMPARE(answers.asked, 1);
        QCOMPARE(answers.title, std::string("Korvelle"));
        QCOMPARE(answers.buttons, tk::vbYesNo);
        QCOMPARE(answers.prompt, std::string("It was a tie.\rPlay again?"));
        QCOMPARE(form.PlayerScore(0).Caption(), std::string("Blue: 14")); // counted before asking
        QCOMPARE(form.PlayerScore(1).Caption(), std::string("Red: 14"));
        QCOMPARE(answers.ended, 1);
    }

    // A three-player game ends with Red to move; Yes brings back the buttons, and the next
    // game starts with Blue.
    void yesStartsAFreshGameInsideThePress()
    {
        support::Answers answers;
        answers.answer = tk::vbYes;
        Form1 form;
        support::startGame(form, 3);
        const QPointer<QWidget> oldWindow = tk::qtWidget(form);
        for (int cell = 0; cell < 64; ++cell)
            support::pressCell(form, cell);
        QCOMPARE(answers.asked, 1);
        QCOMPARE(answers.ended, 0);
        QCOMPARE(form.values().turn, 0);
        QVERIFY(form.Loaded());
        QVERIFY(tk::qtWidget(form) != oldWindow);
        QVERIFY(oldWindow && !oldWindow->isVisible()); // hidden now, deleted from the event loop
        QCoreApplication::sendPostedEvents(); // the event loop's turn, where the toolkit's deferred tasks run
        QVERIFY(!oldWindow);

        QVERIFY(!form.boardReady());
        for (int i = 2; i <= 4; ++i)
            QVERIFY(form.Players(i).Visible());
        QVERIFY(!form.Turn().Visible());
        QCOMPARE(form.Turn().Caption(), std::string("Blue's Turn"));

        support::pressCell(form, 5); // before the board exists: nothing happens
        QCOMPARE(answers.asked, 1);
        form.Players_Click(3);
        support::pressCell(form, 5);
        QCOMPARE(form.Ball(5).BackColor(), oracle::players[0].color);
        QCOMPARE(form.PlayerScore(1).Caption(), std::string("Red: 0"));
    }
};

QTEST_MAIN(EndTest)
#include "end_test.moc"
