#pragma once

#include "artwork/ProgramPictures.h"

#include <QImage>

// The program's own pictures, drawn at build time by the icon tool and compiled into the program.

// The main window's background: a 200 x 150, 24-bit picture that tiles without seams.
QImage BackgroundPicture();

// A 16 x 16 tool bar picture with a transparent background.
QImage ToolbarImage(ToolbarPicture picture);

// The application's icon, 32 x 32 pixels.
QImage ApplicationIcon();
