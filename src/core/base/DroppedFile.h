#pragma once

#include <QString>

class QMimeData;

// The data file a drag carries: the first of its URLs, when that is a local file named *.dat;
// else empty, and the drop is refused.
QString DroppedDataFile(const QMimeData *data);
