#include "app/Artwork.h"

#include <QDir>
#include <QImage>

#include <cstdio>

// Writes the program's icon as <folder>/<size>x<size>/zq410.png for the desktop's icon theme.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: zq410-icons FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sub = QStringLiteral("%1x%1").arg(size);
        const QString file = folder.filePath(sub + QStringLiteral("/zq410.png"));
        if (!folder.mkpath(sub) || !ApplicationIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "zq410-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
