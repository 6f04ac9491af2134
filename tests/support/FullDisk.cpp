/*
 * Makes a disk full in one of two ways: a filled tmpfs when one is given, else a lowered file-size
 * limit. ForEachFullDisk tries both ways, and a tmpfs that fails to mount is skipped with a note.
 */
#include "support/FullDisk.h"

#include "support/FileSizeLimit.h"
#include "support/SmallTmpfs.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

FullDisk::FullDisk(SmallTmpfs *tmpfs, const QString &dir, qint64 limitBytes)
    : m_tmpfs(tmpfs), m_dir(dir), m_limitBytes(limitBytes)
{
}

void FullDisk::whileFull(const std::function<void()> &save) const
{
    if (m_tmpfs) {
        ASSERT_TRUE(m_tmpfs->fillUp());
        save();
    } else {
        // The limit lasts only while save runs and is lifted when whileFull returns.
        FileSizeLimit limit(m_limitBytes);
        ASSERT_TRUE(limit.active());
        save();
    }
}

void ForEachFullDisk(const QString &ordinaryDir, qint64 limitBytes, const std::function<void(const FullDisk &)> &body)
{
    for (const bool tmpfs : {false, true}) {
        SCOPED_TRACE(tmpfs ? "full tmpfs" : "file size limit");
        // Keeps the tmpfs mounted through body; it is unmounted when the iteration ends.
        std::optional<SmallTmpfs> disk;
        if (tmpfs) {
            disk.emplace();
            if (!disk->mounted()) {
                std::cout << "full tmpfs skipped: " << qPrintable(disk->whyNot()) << std::endl;
                continue;
            }
        }
        body(FullDisk(tmpfs ? &*disk : nullptr, tmpfs ? disk->path() : ordinaryDir, limitBytes));
    }
}
