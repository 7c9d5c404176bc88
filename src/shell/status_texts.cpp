/*
 * Formats two status texts from catalogue entries. One is the message after printing, which names
 * both files and their folder, in native separators, when the printer wrote files. The other is
 * the question about a range that goes beyond the key's series.
 */
#include "shell/status_texts.h"

#include <QDir>
#include <QFileInfo>

#include "core/series/series_key.h"
#include "shell/shown_text.h"

namespace dc::shell {

QString PrintDoneText(const PrintOutcome& outcome) {
  if (outcome.cards_file.isEmpty()) return ShownText(TextId::kPrintedToPrinter);
  // The answers file beside the one the teacher named would otherwise come as a surprise.
  const QFileInfo cards(outcome.cards_file);
  const QFileInfo answers(outcome.answers_file);
  return ShownText(TextId::kPrintedToFiles,
                   {cards.fileName().toStdString(), answers.fileName().toStdString(),
                    QDir::toNativeSeparators(cards.absolutePath()).toStdString()});
}

QString LeavingSeriesText(const RunRefusal& refusal) {
  // A refusal without a key falls back to a default-built SeriesKey, which supplies both the shown
  // key and its first and last card.
  const SeriesKey key = refusal.key.value_or(SeriesKey{});
  return ShownText(TextId::kLeavesSeries, {refusal.choice.first, refusal.choice.last,
                                           FormatSeriesKey(key), key.first_card, key.last_card});
}

}  // namespace dc::shell
