#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class SmallTmpfs;

// One way for a save to meet a full disk; ForEachFullDisk hands each to its body.
class FullDisk
{
public:
    FullDisk(SmallTmpfs *tmpfs, const QString &dir, qint64 limitBytes);

    // The directory to write in, with a trailing separator.
    QString dir() const { return m_dir; }
    QString filePath(const QString &name) const { return m_dir + name; }
    // Runs save while the disk is full: the tmpfs filled up, or this process's file size limit
    // lowered (a tool started meanwhile inherits it). A disk that cannot be made full fails the
    // test, and save does not run.
    void whileFull(const std::function<void()> &save) const;

private:
    SmallTmpfs *m_tmpfs;
    QString m_dir;
    qint64 m_limitBytes;
};

// Runs body once for each way, under a trace naming it: in ordinaryDir (with a trailing
// separator) with the file size limit lowered to limitBytes, which needs no root, and on a
// small tmpfs that is filled up, which needs root and is skipped with a note where it cannot
// be mounted.
void ForEachFullDisk(const QString &ordinaryDir, qint64 limitBytes, const std::function<void(const FullDisk &)> &body);
