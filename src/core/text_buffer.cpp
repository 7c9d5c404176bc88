/*
 * Appends text into fixed-size anonymous memory mappings instead of one growing allocation: text
 * fills the last block and spills into a new one, so bytes already written never move. Size,
 * WriteTo and ToString count every block but the last as full and take the last one's use from
 * room_.
 */
#include "core/text_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace dc {
namespace {

char* MapBlock() {
  void* block = ::mmap(nullptr, TextBuffer::kBlockSize, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  // A failed mapping surfaces as std::bad_alloc, the same failure callers get from operator new.
  if (block == MAP_FAILED) throw std::bad_alloc();
  return static_cast<char*>(block);
}

}  // namespace

TextBuffer::~TextBuffer() {
  Clear();
}

void TextBuffer::NewBlock() {
  // Reserving before mapping means a throwing reserve leaks no block, and the push_back after it
  // cannot throw, so a mapped block is never lost.
  blocks_.reserve(blocks_.size() + 1);
  blocks_.push_back(MapBlock());
  end_ = blocks_.back();
  room_ = kBlockSize;
}

void TextBuffer::AppendAcrossBlocks(std::string_view text) {
  while (!text.empty()) {
    // Also taken on the first append, when end_ is null and room_ is 0.
    if (room_ == 0) NewBlock();
    const size_t count = std::min(text.size(), room_);
    std::memcpy(end_, text.data(), count);
    end_ += count;
    room_ -= count;
    text.remove_prefix(count);
  }
}

size_t TextBuffer::Size() const {
  return blocks_.empty() ? 0 : (blocks_.size() - 1) * kBlockSize + (kBlockSize - room_);
}

void TextBuffer::Clear() {
  for (char* block : blocks_) ::munmap(block, kBlockSize);
  blocks_.clear();
  end_ = nullptr;
  room_ = 0;
}

bool TextBuffer::WriteTo(std::ostream& out) const {
  for (size_t i = 0; i < blocks_.size(); ++i) {
    const size_t used = i + 1 < blocks_.size() ? kBlockSize : kBlockSize - room_;
    out.write(blocks_[i], static_cast<std::streamsize>(used));
  }
  return static_cast<bool>(out);
}

std::string TextBuffer::ToString() const {
  std::string text;
  text.reserve(Size());
  for (size_t i = 0; i < blocks_.size(); ++i) {
    const size_t used = i + 1 < blocks_.size() ? kBlockSize : kBlockSize - room_;
    text.append(blocks_[i], used);
  }
  return text;
}

}  // namespace dc
