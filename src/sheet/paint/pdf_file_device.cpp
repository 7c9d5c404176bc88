#include "sheet/paint/pdf_file_device.h"

#include <string_view>

#include "save/atomic_save.h"

namespace dc::sheet {
namespace {

// The information dictionary is the first object of the file, a few hundred bytes long; its
// end, or this many bytes, release the head.
constexpr qsizetype kHeadLimit = 8192;
constexpr std::string_view kDateKey = "/CreationDate (";
constexpr std::string_view kDictionaryEnd = ">>";
// Qt writes a PDF in many small pieces: they go to the file in blocks of this size.
constexpr qsizetype kBlockSize = 64 * 1024;

}  // namespace

PdfFileDevice::PdfFileDevice(int fd) : fd_(fd) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

PdfFileDevice::~PdfFileDevice() {
  Finish();
}

int PdfFileDevice::Finish() {
  ReleaseHead();
  Put(block_.constData(), static_cast<size_t>(block_.size()));
  block_.resize(0);
  return error_;
}

qint64 PdfFileDevice::readData(char* /*data*/, qint64 /*size*/) {
  return -1;
}

void PdfFileDevice::Put(const char* data, size_t size) {
  if (error_ == 0) error_ = save::WriteAll(fd_, std::string_view(data, size));
}

void PdfFileDevice::ReleaseHead() {
  if (head_released_) return;
  head_released_ = true;
  const qsizetype key = head_.indexOf(kDateKey.data());
  if (key >= 0) {
    const qsizetype end = head_.indexOf(')', key + static_cast<qsizetype>(kDateKey.size()));
    if (end > key) head_.replace(key, end + 1 - key, QByteArray(end + 1 - key, ' '));
  }
  block_ = std::move(head_);
  head_ = QByteArray();
  block_.reserve(kBlockSize);
}

qint64 PdfFileDevice::writeData(const char* data, qint64 size) {
  if (!head_released_) {
    head_.append(data, size);
    const qsizetype key = head_.indexOf(kDateKey.data());
    if ((key >= 0 && head_.indexOf(kDictionaryEnd.data(), key) >= 0) || head_.size() > kHeadLimit) {
      ReleaseHead();
    }
  } else {
    block_.append(data, size);
  }
  if (block_.size() >= kBlockSize) {
    Put(block_.constData(), static_cast<size_t>(block_.size()));
    block_.resize(0);
  }
  return error_ == 0 ? size : -1;
}

}  // namespace dc::sheet
