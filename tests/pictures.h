#pragma once
// Shared by the tests that compare two pictures of the window: where they differ.
#include <QImage>
#include <QRect>
#include <QString>

namespace pictures {

// How many pixels differ, and the box round them; empty where the pictures are the same.
inline QString differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 × %2 against %3 × %4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
    if (!count)
        return {};
    return QStringLiteral("%1 pixels differ, within (%2, %3) to (%4, %5)")
        .arg(count).arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

} // namespace pictures
