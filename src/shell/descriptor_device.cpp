/*
 * Opens itself write-only and unbuffered as it is built, so each of Qt's writes reaches writeData
 * at once. After the first failure, every later write fails without touching the descriptor.
 */
#include "shell/descriptor_device.h"

#include <string_view>

#include "save/atomic_save.h"

namespace dc::shell {

DescriptorDevice::DescriptorDevice(int fd) : fd_(fd) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorDevice::readData(char* /*data*/, qint64 /*size*/) {
  return -1;
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
  if (error_ == 0) error_ = save::WriteAll(fd_, std::string_view(data, static_cast<size_t>(size)));
  return error_ == 0 ? size : -1;
}

}  // namespace dc::shell
