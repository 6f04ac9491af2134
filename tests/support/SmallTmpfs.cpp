/*
 * Mounts a tmpfs of kib KiB over a fresh temporary directory. The first check that fails records
 * its reason and leaves it unmounted: not root, no directory, or a failed mount.
 */
#include "support/SmallTmpfs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

SmallTmpfs::SmallTmpfs(int kib)
{
#ifdef Q_OS_LINUX
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("mounting a tmpfs needs root");
        return;
    }
    if (!m_dir.isValid()) {
        m_whyNot = QStringLiteral("no directory to mount on");
        return;
    }
    // kib = 16 gives "size=16k".
    const QByteArray options = "size=" + QByteArray::number(kib) + 'k';
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_whyNot = QStringLiteral("mount failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
#else
    Q_UNUSED(kib);
    m_whyNot = QStringLiteral("tmpfs is mounted only on Linux");
#endif
}

SmallTmpfs::~SmallTmpfs()
{
#ifdef Q_OS_LINUX
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
}

QString SmallTmpfs::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString SmallTmpfs::filePath(const QString &name) const
{
    return m_dir.filePath(name);
}

bool SmallTmpfs::fillUp()
{
    QFile filler(filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    // Unbuffered 512-byte writes go on until one is cut short.
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    QFile probe(filePath(QStringLiteral("probe")));
    // The disk counts as full only if the probe opens but its single byte cannot be written; a
    // probe that cannot open counts as not full.
    const bool full = probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && probe.write("x", 1) != 1;
    probe.close();
    // Only the probe is removed; the filler stays and keeps the space taken.
    probe.remove();
    return full;
}
