#pragma once

#include "artwork/ProgramPictures.h"

#include <QImage>

// The program's own pictures, drawn rather than shipped. The icon tool draws them at build time;
// the program loads them (Artwork.h). The Help picture draws text, so it needs a QGuiApplication.

// The main window's background: a 200 x 150, 24-bit picture that tiles without seams.
QImage DrawBackgroundPicture();

// A 16 x 16 tool bar picture with a transparent background.
QImage DrawToolbarPicture(ToolbarPicture picture);

// The application's icon, size x size pixels.
QImage DrawApplicationIcon(int size);
