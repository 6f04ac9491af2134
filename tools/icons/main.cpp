/*
 * Draws the program's pictures at build time with its own drawing code and saves them as PNG
 * files. With one argument it writes the application icon at eight sizes into "<size>x<size>"
 * subfolders for a desktop icon theme. With "--pictures FOLDER" it writes the toolbar pictures,
 * the background, a 32-pixel application icon and then pictures.qrc listing them. Wrong arguments
 * return 2, and the first failed save or folder returns 1.
 */
#include "artwork/PictureDrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace {

const char Usage[] = "usage: zq410-icons FOLDER             the icon, <size>x<size>/zq410.png, for the desktop's icon theme\n"
                     "       zq410-icons --pictures FOLDER  the windows' pictures and pictures.qrc listing them\n";

// In the format the file's suffix names.
bool save(const QImage &image, const QString &file)
{
    // QImage::save picks the format from the file's suffix.
    if (image.save(file))
        return true;
    std::fprintf(stderr, "zq410-icons: cannot write %s\n", qPrintable(file));
    return false;
}

int writeThemeIcons(const QDir &folder)
{
    // The first failed folder or save stops the remaining sizes.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sub = QStringLiteral("%1x%1").arg(size);
        if (!folder.mkpath(sub) || !save(DrawApplicationIcon(size), folder.filePath(sub + QStringLiteral("/zq410.png"))))
            return 1;
    }
    return 0;
}

// The resource file comes last, so that it is newer than every picture it lists.
int writeProgramPictures(const QDir &folder)
{
    // mkpath(".") creates the folder itself along with any missing parents.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zq410-icons: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (int i = 0; i < ToolbarPictureCount; ++i) {
        const auto picture = ToolbarPicture(i);
        if (!save(DrawToolbarPicture(picture), folder.filePath(ToolbarPictureFile(picture))))
            return 1;
    }
    if (!save(DrawBackgroundPicture(), folder.filePath(BackgroundPictureFile()))
        || !save(DrawApplicationIcon(32), folder.filePath(ApplicationIconFile())))
        return 1;

    // The qresource prefix is the resource folder without its first character.
    QString list = QStringLiteral("<RCC>\n  <qresource prefix=\"%1\">\n").arg(PictureResourceFolder().mid(1));
    for (const QString &file : ProgramPictureFiles())
        list += QStringLiteral("    <file>%1</file>\n").arg(file);
    list += QStringLiteral("  </qresource>\n</RCC>\n");
    // QSaveFile replaces the file only on commit, so a failed write leaves any earlier
    // pictures.qrc in place.
    QSaveFile qrc(folder.filePath(QStringLiteral("pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(list.toUtf8()) < 0 || !qrc.commit()) {
        std::fprintf(stderr, "zq410-icons: cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    return 0;
}

} // namespace

// Draws the program's pictures with its own drawing code, at build time.
int main(int argc, char *argv[])
{
    const bool pictures = argc == 3 && std::strcmp(argv[1], "--pictures") == 0;
    if (argc != 2 && !pictures) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // The folder is the last argument in both modes.
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!pictures)
        return writeThemeIcons(folder);
    // The Help picture draws text, which needs the fonts of a GUI application; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return writeProgramPictures(folder);
}
