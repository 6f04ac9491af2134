/*
 * Maps each of the program's pictures to the file name it is stored under and lists all those
 * names. The resource folder path is a fixed string that callers combine with these names.
 */
#include "artwork/ProgramPictures.h"

QString PictureResourceFolder()
{
    return QStringLiteral(":/pictures");
}

QString ToolbarPictureFile(ToolbarPicture picture)
{
    // The array is indexed by the enum's value, so its order must follow ToolbarPicture's
    // declaration: PrintPreview, value 5, gives "toolbar-print-preview.png".
    static const char *const names[ToolbarPictureCount] = {
        "new", "open", "save", "channel-edit", "print", "print-preview", "read", "write", "help",
    };
    return QStringLiteral("toolbar-%1.png").arg(QLatin1String(names[int(picture)]));
}

QString BackgroundPictureFile()
{
    return QStringLiteral("background.bmp");
}

QString ApplicationIconFile()
{
    return QStringLiteral("zq410-32.png");
}

QStringList ProgramPictureFiles()
{
    QStringList files;
    for (int i = 0; i < ToolbarPictureCount; ++i)
        files << ToolbarPictureFile(ToolbarPicture(i));
    files << BackgroundPictureFile() << ApplicationIconFile();
    return files;
}
