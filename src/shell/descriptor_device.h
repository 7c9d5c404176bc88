#pragma once

#include <QIODevice>

namespace dc::shell {

// Writes what Qt writes into it (a PDF writer's output) to an open file descriptor, whole,
// and keeps the system's error number of the first write that failed, which Qt's writers do
// not pass on.
class DescriptorDevice : public QIODevice {
 public:
  explicit DescriptorDevice(int fd);

  // 0, or the errno of the first write that failed.
  int Error() const { return error_; }

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  int fd_;
  int error_ = 0;
};

}  // namespace dc::shell
