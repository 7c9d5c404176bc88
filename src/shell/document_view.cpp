/*
 * Turns a document's lines into a QTextDocument for a read-only pane. PaneTextWriter receives
 * lines through its StartLine, AddText and EndLine hooks and builds the current paragraph as
 * UTF-16 text with its style ranges in memory. WriteParagraph pushes each finished paragraph
 * through one cursor, and that cursor stays inside a single edit block from construction until
 * Take. ToTextDocument drives a writer over a Document, and LineTexts gives each line's plain text
 * instead.
 */
#include "shell/document_view.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <array>
#include <string>

#include "core/documents/cp1251.h"

namespace dc::shell {
namespace {

// Appends UTF-8 `text` to `out` as UTF-16.
void AppendUtf16(std::string_view text, std::u16string& out) {
  // ASCII bytes become one UTF-16 unit each. For any other byte, NextCodePoint decodes the whole
  // sequence, and the loop relies on it to move `i` past that sequence.
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out.push_back(static_cast<char16_t>(text[i++]));
      continue;
    }
    const char32_t code_point = NextCodePoint(text, i);
    // Code points above U+FFFF need two units: U+1F600 gives 0xD83D then 0xDE00.
    if (QChar::requiresSurrogates(code_point)) {
      out.push_back(QChar::highSurrogate(code_point));
      out.push_back(QChar::lowSurrogate(code_point));
    } else {
      out.push_back(static_cast<char16_t>(code_point));
    }
  }
}

// The array is indexed by TextStyle values. The regular style keeps a default format, and AddText
// never records a range for it.
std::array<QTextCharFormat, 3> StyleFormats() {
  std::array<QTextCharFormat, 3> formats;
  formats[static_cast<int>(TextStyle::kBold)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontWeight(QFont::Bold);
  formats[static_cast<int>(TextStyle::kBoldItalic)].setFontItalic(true);
  return formats;
}

}  // namespace

QFont PaneFont() {
  QFont font(QStringLiteral("Times New Roman"), 12);
  font.setStyleHint(QFont::Serif);
  return font;
}

PaneTextWriter::PaneTextWriter(const QFont& font, QObject* parent)
    : text_(new QTextDocument(parent)), formats_(StyleFormats()) {
  // A QPlainTextEdit can only show a document that has a plain-text layout. Undo is off, so the
  // insertions keep no history.
  text_->setDocumentLayout(new QPlainTextDocumentLayout(text_));
  text_->setUndoRedoEnabled(false);
  text_->setDefaultFont(font);
  cursor_ = QTextCursor(text_);
  // Stays open until Take or the destructor, so the layout is not redone after each paragraph.
  cursor_.beginEditBlock();
  SetAlignment(Alignment::kLeft);
}

PaneTextWriter::~PaneTextWriter() {
  // After Take, `text_` is null and the document belongs to the caller. Otherwise, the unfinished
  // document is deleted here.
  if (!text_) return;
  cursor_.endEditBlock();
  delete text_;
}

void PaneTextWriter::SetAlignment(Alignment alignment) {
  const Qt::Alignment flags = alignment == Alignment::kCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  // The pane lays its lines out by the document's text option; the paragraphs carry the
  // alignment as well for a copy into a word processor.
  QTextOption option = text_->defaultTextOption();
  option.setAlignment(flags);
  text_->setDefaultTextOption(option);
  QTextBlockFormat block;
  block.setAlignment(flags);
  // insertBlock gives each new block the current block format, so later paragraphs keep this
  // alignment.
  cursor_.setBlockFormat(block);
}

void PaneTextWriter::StartLine() {
  // The first line is counted at once. Each later line only sets `break_pending_`: AddText or
  // EndLine then adds its separator and counts it.
  if (first_line_) {
    first_line_ = false;
    ++lines_;
  } else {
    // What ends the line before this one is known once this one has text, or has ended empty.
    break_pending_ = true;
  }
}

void PaneTextWriter::AddText(std::string_view text) {
  if (break_pending_) {
    paragraph_.push_back(QChar::LineSeparator);
    ++lines_;
    break_pending_ = false;
  }
  // Offsets are in UTF-16 units, the same units the layout's format ranges use.
  const size_t start = paragraph_.size();
  AppendUtf16(text, paragraph_);
  if (style_ == TextStyle::kRegular) return;
  const int position = static_cast<int>(start);
  const int length = static_cast<int>(paragraph_.size() - start);
  const QTextCharFormat& format = formats_[static_cast<int>(style_)];
  // Styled pieces that touch are merged: bold "12" at 0 followed by bold "," at 2 becomes one
  // range of length 3.
  if (!styles_.isEmpty() && styles_.back().start + styles_.back().length == position &&
      styles_.back().format == format) {
    styles_.back().length += length;
  } else {
    styles_.append({position, length, format});
  }
}

void PaneTextWriter::EndLine() {
  // Nothing is pending after a line that got text, and nothing is pending on the very first line.
  // Only an empty line gets past this check.
  if (!break_pending_) return;
  // An empty line: a new paragraph begins with it, once this one holds a few cards' lines.
  constexpr int kParagraphLines = 60;
  // With 60 lines held, the paragraph is written and a block break stands for the empty line. That
  // line is then counted as the first line of the new paragraph.
  if (lines_ >= kParagraphLines) {
    WriteParagraph();
    cursor_.insertBlock();
  } else {
    paragraph_.push_back(QChar::LineSeparator);
  }
  ++lines_;
  break_pending_ = false;
}

void PaneTextWriter::RemoveLines() {
  cursor_.select(QTextCursor::Document);
  cursor_.removeSelectedText();
  paragraph_.clear();
  // The style and the document's alignment are kept across the reset.
  styles_ = {};
  lines_ = 0;
  first_line_ = true;
  break_pending_ = false;
}

void PaneTextWriter::WriteParagraph() {
  // The whole paragraph goes in as one string, so its line separators stay inside one block.
  cursor_.insertText(
      QString::fromUtf16(paragraph_.data(), static_cast<qsizetype>(paragraph_.size())));
  if (!styles_.isEmpty()) {
    styles_.squeeze();
    // Range positions count from the block's start, which is where this paragraph begins.
    cursor_.block().layout()->setFormats(styles_);
  }
  paragraph_.clear();
  styles_ = {};
  lines_ = 0;
}

QTextDocument* PaneTextWriter::Take() {
  // The last paragraph is written even when it is empty. Take is meant for a single call, since
  // `text_` is null afterwards.
  WriteParagraph();
  // One change for the layout to take in, for the text and the styles together.
  cursor_.endEditBlock();
  cursor_ = QTextCursor();
  QTextDocument* text = text_;
  text_ = nullptr;
  return text;
}

QTextDocument* ToTextDocument(const Document& document, const QFont& font, QObject* parent) {
  PaneTextWriter writer(font, parent);
  // The alignment is set before any text, as the writer requires.
  writer.SetAlignment(document.GetAlignment());
  for (const auto& line : document.Lines()) {
    for (const auto& run : line.runs) {
      writer.SetStyle(run.style);
      writer.Append(run.text);
    }
    writer.Append("\n");
  }
  return writer.Take();
}

std::vector<QString> LineTexts(const Document& document) {
  std::vector<QString> texts;
  texts.reserve(document.LineCount());
  for (const auto& line : document.Lines()) texts.push_back(QString::fromStdString(line.Text()));
  return texts;
}

}  // namespace dc::shell
