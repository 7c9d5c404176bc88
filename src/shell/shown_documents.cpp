/*
 * Builds the two pane documents when they are needed. A run fills both through WriteRunDocuments,
 * and description lines fill only the cards, centred and in regular style, leaving the answers
 * empty.
 */
#include "shell/shown_documents.h"

#include "core/documents/card_documents.h"

namespace dc::shell {

ShownDocuments DocumentsOfRun(const CardRun& run) {
  ShownDocuments documents;
  WriteRunDocuments(run, documents.cards, documents.answers);
  return documents;
}

ShownDocuments DocumentsOfDescription(const std::vector<std::string>& lines) {
  ShownDocuments documents;
  documents.cards.SetAlignment(Alignment::kCenter);
  documents.cards.SetStyle(TextStyle::kRegular);
  for (const auto& line : lines) documents.cards.AppendLine(line);
  return documents;
}

}  // namespace dc::shell
