/*
 * Mounts a 256 KiB tmpfs over a temporary folder on Linux, and fills or frees it through a single
 * file named filler. The constructor sets either m_mounted or a reason in m_whyNot; unmounting and
 * remounting depend on m_mounted.
 */
#include "small_disk.h"

#include <QFile>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

SmallDisk::SmallDisk()
{
#ifdef Q_OS_LINUX
    if (::geteuid() != 0) {
        m_whyNot = "mounting a small tmpfs needs root";
        return;
    }
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=256k") != 0) {
        m_whyNot = "mounting a tmpfs was refused here";
        return;
    }
    m_mounted = true;
#else
    m_whyNot = "a small disk is mounted on Linux only";
#endif
}

SmallDisk::~SmallDisk()
{
#ifdef Q_OS_LINUX
    // Runs before m_dir's destructor removes the folder; MNT_DETACH works even while a file there
    // is open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
}

void SmallDisk::fill()
{
    QFile filler(path() + QStringLiteral("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'f');
    // A whole block no longer fits, but part of one may.
    while (filler.write(byte) == 1) {
    }
}

void SmallDisk::freeSpace()
{
    QFile::remove(path() + QStringLiteral("filler"));
}

bool SmallDisk::makeReadOnly()
{
#ifdef Q_OS_LINUX
    return m_mounted
        && ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
    return false;
#endif
}
