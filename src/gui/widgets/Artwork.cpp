#include "gui/widgets/Artwork.h"

// The pictures are compiled into this static library; their resource registers itself only when
// something refers to it, so the first picture asked for does.
static void registerProgramPictures()
{
    Q_INIT_RESOURCE(zq410pictures);
}

namespace {

QImage loadPicture(const QString &file)
{
    static const bool registered = (registerProgramPictures(), true);
    Q_UNUSED(registered);
    return QImage(PictureResourceFolder() + QLatin1Char('/') + file);
}

} // namespace

QImage BackgroundPicture()
{
    return loadPicture(BackgroundPictureFile());
}

QImage ToolbarImage(ToolbarPicture picture)
{
    return loadPicture(ToolbarPictureFile(picture));
}

QImage ApplicationIcon()
{
    return loadPicture(ApplicationIconFile());
}
