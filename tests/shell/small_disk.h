#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace dc::shell::test {

// A file system of its own (tmpfs) mounted over a folder for the length of a test, so that it
// can be filled up or made read-only. Mounting needs root.
class Mount {
 public:
  Mount(const QString& folder, unsigned long flags, const char* options) : folder_(folder) {
    QDir().mkpath(folder);
    mounted_ = ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", flags, options) == 0;
  }
  ~Mount() {
    if (mounted_) ::umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
  }
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  bool mounted() const { return mounted_; }

 private:
  QString folder_;
  bool mounted_ = false;
};

// Fills the file system of `folder` with a file "filler" to the last byte.
inline void Fill(const QString& folder) {
  QFile filler(folder + QStringLiteral("/filler"));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray block(4096, 'f');
  while (filler.write(block) == block.size()) {
  }
  while (filler.write("f", 1) == 1) {
  }
}

// Fills the file system of `folder` with a file "filler" until `left` bytes (rounded up to
// whole blocks) stay free.
inline void FillLeaving(const QString& folder, qint64 left) {
  struct statvfs disk {};
  ASSERT_EQ(::statvfs(folder.toLocal8Bit().constData(), &disk), 0);
  const qint64 block = static_cast<qint64>(disk.f_bsize);
  const qint64 free_bytes = static_cast<qint64>(disk.f_bavail) * block;
  const qint64 keep = (left + block - 1) / block * block;
  ASSERT_GT(free_bytes, keep);
  QFile filler(folder + QStringLiteral("/filler"));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  ASSERT_EQ(filler.write(QByteArray(free_bytes - keep, 'f')), free_bytes - keep);
}

}  // namespace dc::shell::test
