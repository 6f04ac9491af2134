#include "gui/widgets/FontDatabaseFilling.h"

#include <QFontDatabase>
#include <QThread>

// The font database serves every thread under its own lock, so asking for its families here fills
// it for the main thread too.
FontDatabaseFilling::FontDatabaseFilling()
    : m_thread(QThread::create([] { QFontDatabase::families(); }))
{
    m_thread->start();
}

FontDatabaseFilling::~FontDatabaseFilling()
{
    m_thread->wait();
}
