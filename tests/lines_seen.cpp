// Prints the kinds of line a picture of the five kinds shows, read from its pixels (as
// tests/seen_lines.h reads them), as JSON: for the page's test to check its guide's picture
// against the tests' own oracle.
// Usage: lines_seen PICTURE.png
#include "tests/seen_lines.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lines_seen PICTURE.png\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "lines_seen: cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList kinds;
    for (const QString& kind : seen::kindsSeen(picture))
        kinds << "\"" + kind + "\"";
    std::printf("[%s]\n", qPrintable(kinds.join(",")));
}
