// Grid and edge lines, and wider lines, at the scale the test runs at (QT_SCALE_FACTOR): each
// covers whole device pixels in its full colour, however the scale divides a pixel.
#include "support.h"
#include "toolkit/controls.h"

#include <QGuiApplication>

namespace {

// Device pixels across a line at a logical place, through the line's logical pixel.
QList<QRgb> profile(const QImage& picture, QPointF at, bool horizontal, qreal scale)
{
    QList<QRgb> pixels;
    // QImage::pixel takes device pixels while the point is logical, so both coordinates are
    // multiplied by the scale. Starting three pixels early shows what lies just before the line.
    const int along = int((horizontal ? at.x() : at.y()) * scale);
    const int from = int((horizontal ? at.y() : at.x()) * scale) - 3;
    // Takes int(scale) + 7 pixels. At a scale of 1.5 a level line at y = 10 is sampled from 12 to
    // 19, around a logical pixel that covers 15 to 16.5.
    for (int across = from; across < from + int(scale) + 7; ++across)
        pixels.append(horizontal ? picture.pixel(along, across) : picture.pixel(across, along));
    return pixels;
}

// For failure messages: 0 is black and 255 white, so a smeared edge of a black line shows as a
// value between.
QString describe(const QList<QRgb>& pixels)
{
    QStringList grey;
    for (QRgb rgb : pixels)
        grey.append(QString::number(qGray(rgb)));
    return grey.join(", ");
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void linesHaveASolidCore_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QRgb>("colour");
        // A point must have nothing but white beside its line within the sample, since the test
        // rejects any third colour. True marks a level line, sampled downwards; false an upright
        // one, sampled across.
        QTest::newRow("back edge of level 0") << QPointF(108, 10) << true << qRgb(0, 0, 0);
        QTest::newRow("a row line of level 2") << QPointF(78, 250) << true << qRgb(0, 0, 0);
        QTest::newRow("front edge of level 3") << QPointF(48, 390) << true << qRgb(0, 0, 0);
        QTest::newRow("front-left edge") << QPointF(10, 150) << false << qRgb(128, 128, 128);
        QTest::newRow("back-right edge") << QPointF(170, 260) << false << qRgb(128, 128, 128);
    }
    void linesHaveASolidCore()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, horizontal);
        QFETCH(QRgb, colour);
        Form1 form;
        support::startGame(form, 2);
        const QImage picture = support::grab(form);
        const qreal scale = picture.devicePixelRatio();
        // An unset variable reads as 0, which fails here instead of letting the test pass at an
        // unintended scale.
        QCOMPARE(scale, qgetenv("QT_SCALE_FACTOR").toDouble());
        const QList<QRgb> pixels = profile(picture, at, horizontal, scale);
        const int solid = pixels.count(colour);
        // 1.25 gives one pixel and 1.5 gives two; a scale that rounds to 0 still wants one.
        const int wanted = std::max(1, qRound(scale));
        QVERIFY2(solid == wanted, qPrintable(QStringLiteral("%1 solid of %2 wanted: %3").arg(solid).arg(wanted).arg(describe(pixels))));
        for (QRgb rgb : pixels) // and nothing smeared beside them
            QVERIFY2(rgb == colour || rgb == qRgb(255, 255, 255), qPrintable(describe(pixels)));
    }

    // A line of 3 or 5 pixels, level or upright, is its width times the scale, rounded, of whole
    // device pixels in its colour, and nothing smeared beside them.
    void wideLinesHaveASolidCore_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("horizontal");
        for (const int width : {3, 5})
            for (const bool horizontal : {true, false})
                QTest::addRow("%d px, %s", width, horizontal ? "level" : "upright") << width << horizontal;
    }
    void wideLinesHaveASolidCore()
    {
        QFETCH(int, width);
        QFETCH(bool, horizontal);
        struct Lined final : tk::Form {
            Lined() : tk::Form({.Caption = "Lined", .ClientWidth = 200, .ClientHeight = 200}) {}
            tk::Sole<tk::Line> Stroke{*this, "Stroke", {.BorderColor = tk::RGB(0, 0, 160), .Visible = true}};
        } form;
        form.Show();
        form.Stroke().BorderWidth(width);
        form.Stroke().X1(horizontal ? 20 : 100), form.Stroke().Y1(horizontal ? 100 : 20);
        form.Stroke().X2(horizontal ? 180 : 100), form.Stroke().Y2(horizontal ? 100 : 180);
        const QImage picture = support::grab(form);
        const qreal scale = picture.devicePixelRatio();
        // The stroke runs through logical pixel 100, halfway between its ends, so one number
        // serves both along and across it. At width 5 and scale 1.5, middle is 150 and reach 7: of
        // the 15 pixels from 143 to 157, eight must be coloured and seven white.
        const int middle = int(100.5 * scale), reach = int(width * scale / 2) + 4;
        QList<QRgb> pixels;
        for (int across = middle - reach; across <= middle + reach; ++across)
            pixels.append(horizontal ? picture.pixel(middle, across) : picture.pixel(across, middle));
        const QRgb colour = qRgb(0, 0, 160);
        const int wanted = std::max(1, qRound(width * scale));
        QVERIFY2(pixels.count(colour) == wanted,
                 qPrintable(QStringLiteral("%1 solid of %2 wanted: %3").arg(pixels.count(colour)).arg(wanted).arg(describe(pixels))));
        for (QRgb rgb : pixels)
            QVERIFY2(rgb == colour || rgb == qRgb(255, 255, 255), qPrintable(describe(pixels)));
    }
};

// The class is defined in a .cpp file, so moc's output for its Q_OBJECT has to be included after
// it.
QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
