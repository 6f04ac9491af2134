#pragma once

#include <QString>
#include <QTemporaryDir>

// A tmpfs of a few KiB mounted over a fresh directory for the lifetime of the object, to let a
// writer meet a full disk for real. Mounting needs root; when it is not possible mounted() is
// false and whyNot() says why, so that the test can skip. Unmounted in every path.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(int kib = 16);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    // The mount point, with a trailing separator.
    QString path() const;
    QString filePath(const QString &name) const;

    // Writes a file taking up all the space that is left; true when the disk is full afterwards.
    bool fillUp();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_whyNot;
};
