#pragma once

#include <QString>
#include <QStringList>

// The pictures the windows show, by the names under which the icon tool writes them and the
// program finds them among its resources. A name's suffix gives the picture's format: the
// background is an uncompressed bitmap, which loads faster than it would unpack.

enum class ToolbarPicture { New, Open, Save, ChannelEdit, Print, PrintPreview, Read, Write, Help };
constexpr int ToolbarPictureCount = 9;

// The resource folder holding them, ":/pictures".
QString PictureResourceFolder();

QString ToolbarPictureFile(ToolbarPicture picture);
QString BackgroundPictureFile();
QString ApplicationIconFile();

// Every file name above, tool bar pictures first in their order.
QStringList ProgramPictureFiles();
