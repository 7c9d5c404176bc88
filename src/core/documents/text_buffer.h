#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dc {

// Text appended in blocks of a fixed size: growing it never copies what is written, and it
// holds little more than its text (no unused half of a doubled buffer). Each block is mapped
// with its pages in place, so writing into it costs no page fault per page.
class TextBuffer {
 public:
  static constexpr size_t kBlockSize = size_t{1} << 20;

  TextBuffer() = default;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  ~TextBuffer();

  void Append(std::string_view text) {
    if (text.size() <= room_) {
      Copy(end_, text.data(), text.size());
      end_ += text.size();
      room_ -= text.size();
    } else {
      AppendAcrossBlocks(text);
    }
  }
  void Append(char c) {
    if (room_ == 0) NewBlock();
    *end_++ = c;
    --room_;
  }

  size_t Size() const;
  void Clear();

  // The text in order, one piece per block.
  std::vector<std::string_view> Pieces() const;
  // Writes the text to `out`; false when the stream fails.
  bool WriteTo(std::ostream& out) const;
  std::string ToString() const;

 private:
  // Most appends are a few characters long: copied inline, without a call per piece.
  static void Copy(char* to, const char* from, size_t count) {
    if (count > 16) {
      std::memcpy(to, from, count);
    } else if (count >= 8) {
      CopyOverlapping<8>(to, from, count);
    } else if (count >= 4) {
      CopyOverlapping<4>(to, from, count);
    } else {
      for (size_t i = 0; i < count; ++i) to[i] = from[i];
    }
  }
  // `count` is from N to 2 * N: the first and the last N characters, overlapping.
  template <size_t N>
  static void CopyOverlapping(char* to, const char* from, size_t count) {
    char head[N], tail[N];
    std::memcpy(head, from, N);
    std::memcpy(tail, from + count - N, N);
    std::memcpy(to, head, N);
    std::memcpy(to + count - N, tail, N);
  }

  void AppendAcrossBlocks(std::string_view text);
  void NewBlock();

  std::vector<char*> blocks_;
  char* end_ = nullptr;  // end of the text in the last block
  size_t room_ = 0;      // free bytes after end_
};

}  // namespace dc
