#pragma once

#include <memory>

class QThread;

// Fills the font database on a thread of its own from the moment this is made: the largest single
// piece of the program's start, which the main window needs only at its first text, after the
// settings are read and the menus built. A text measured sooner waits for the filling to end.
class FontDatabaseFilling
{
public:
    FontDatabaseFilling();
    // Waits for the filling to end.
    ~FontDatabaseFilling();
    FontDatabaseFilling(const FontDatabaseFilling &) = delete;
    FontDatabaseFilling &operator=(const FontDatabaseFilling &) = delete;

private:
    std::unique_ptr<QThread> m_thread;
};
