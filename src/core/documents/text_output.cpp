/*
 * Prints a run's plain text through StreamedText sinks, which gather lines in a string and write
 * it to the stream in chunks of about 64 KiB.
 */
#include "core/documents/text_output.h"

#include <string>

#include "core/documents/card_documents.h"

namespace dc {
namespace {

constexpr size_t kBufferSize = 64 * 1024;

// A document's plain lines, handed to a stream a buffer at a time.
class StreamedText : public DocumentSink {
 public:
  // Flushes happen only at line ends once the buffer reaches kBufferSize, so the extra 1024 bytes
  // are room for the line that carries it past that limit.
  explicit StreamedText(std::ostream& out) : out_(out) { buffer_.reserve(kBufferSize + 1024); }
  ~StreamedText() override { Flush(); }
  StreamedText(const StreamedText&) = delete;
  StreamedText& operator=(const StreamedText&) = delete;

  void SetStyle(TextStyle) override {}
  void SetAlignment(Alignment) override {}
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  void StartLine() override {}
  void AddText(std::string_view text) override { buffer_ += text; }
  void EndLine() override {
    buffer_ += '\n';
    if (buffer_.size() >= kBufferSize) Flush();
  }
  void RemoveLines() override { buffer_.clear(); }

  std::ostream& out_;
  std::string buffer_;
};

}  // namespace

bool WriteRunText(const CardRun& run, std::ostream& out) {
  DiscardedDocument discarded;
  {
    StreamedText cards(out);
    WriteRunDocuments(run, cards, discarded);
  }
  {
    StreamedText answers(out);
    WriteRunDocuments(run, discarded, answers);
  }
  return static_cast<bool>(out);
}

}  // namespace dc
