#pragma once
#include <QString>
#include <QTemporaryDir>

// A small tmpfs mounted on a temporary folder for as long as the object
// lives, to see what a write does on a full disk. Mounting needs root on
// Linux; elsewhere mounted() is false and whyNot() says why, for GTEST_SKIP.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const char* whyNot() const { return m_whyNot; }
    // The mounted folder, ending in '/'.
    QString path() const { return m_dir.path() + QLatin1Char('/'); }

    // Takes every free byte with a filler file; freeSpace gives them back.
    void fill();
    void freeSpace();
    // Mounts it again read-only: no one, root included, can write there.
    bool makeReadOnly();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    const char* m_whyNot = "";
};
