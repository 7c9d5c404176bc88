/*
 * Stores text in 1 MiB anonymous mappings where every block but the last is full, which Size and
 * Pieces count on: three blocks with room_ 100 hold 2 MiB plus 1 MiB minus 100 bytes.
 */
#include "core/documents/text_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace dc {
namespace {

char* MapBlock() {
  void* block = ::mmap(nullptr, TextBuffer::kBlockSize, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  // A failed mapping throws std::bad_alloc, as a failed new would.
  if (block == MAP_FAILED) throw std::bad_alloc();
  return static_cast<char*>(block);
}

}  // namespace

TextBuffer::~TextBuffer() {
  Clear();
}

void TextBuffer::NewBlock() {
  // Reserving before mapping means push_back cannot throw once the block is mapped, so a mapping
  // is never lost.
  blocks_.reserve(blocks_.size() + 1);
  blocks_.push_back(MapBlock());
  end_ = blocks_.back();
  room_ = kBlockSize;
}

void TextBuffer::AppendAcrossBlocks(std::string_view text) {
  while (!text.empty()) {
    // The current block is filled to its end before a new one is mapped, which keeps every earlier
    // block full.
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
  // Unmapping every block leaves the buffer empty and usable again; the destructor relies on this.
  for (char* block : blocks_) ::munmap(block, kBlockSize);
  blocks_.clear();
  end_ = nullptr;
  room_ = 0;
}

std::vector<std::string_view> TextBuffer::Pieces() const {
  std::vector<std::string_view> pieces;
  pieces.reserve(blocks_.size());
  for (size_t i = 0; i < blocks_.size(); ++i) {
    const size_t used = i + 1 < blocks_.size() ? kBlockSize : kBlockSize - room_;
    pieces.emplace_back(blocks_[i], used);
  }
  return pieces;
}

bool TextBuffer::WriteTo(std::ostream& out) const {
  for (const std::string_view piece : Pieces()) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
  return static_cast<bool>(out);
}

std::string TextBuffer::ToString() const {
  std::string text;
  text.reserve(Size());
  for (const std::string_view piece : Pieces()) text += piece;
  return text;
}

}  // namespace dc
