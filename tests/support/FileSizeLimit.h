#pragma once

#include <QtGlobal>

// Lowers this process's file size limit for its lifetime: a write that would take a regular file
// past `bytes` is cut short or fails, as on a full disk, without needing root. The signal such a
// write raises is ignored meanwhile; limit and signal handling are restored on destruction.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False where the platform has no such limit; the test should skip then.
    bool active() const { return m_active; }

private:
    bool m_active = false;
    qint64 m_oldSoft = 0;
    void (*m_oldHandler)(int) = nullptr;
};
