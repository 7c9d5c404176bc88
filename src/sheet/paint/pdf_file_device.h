#pragma once

#include <QByteArray>
#include <QIODevice>

namespace dc::sheet {

// Writes what Qt's PDF writer writes into it to an open file descriptor, whole, in blocks of
// 64 KiB, and keeps the system's error number of the first write that failed, which Qt's
// writers do not pass on.
//
// Qt writes the moment of writing into the document's information dictionary, at the head of
// the file ("/CreationDate (D:20240105093000Z)"): the device blanks that entry with spaces of
// the same length, so that the document's bytes depend on its pages alone and the offsets Qt
// counts stay true. The head is held back until the dictionary has passed.
class PdfFileDevice : public QIODevice {
 public:
  explicit PdfFileDevice(int fd);
  ~PdfFileDevice() override;

  // Writes what is still held back: to be called once the document is written. 0, or the errno
  // of the first write that failed.
  int Finish();

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void Put(const char* data, size_t size);
  void ReleaseHead();

  int fd_;
  int error_ = 0;
  bool head_released_ = false;
  QByteArray head_;
  QByteArray block_;
};

}  // namespace dc::sheet
