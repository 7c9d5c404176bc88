#include "shell/status_texts.h"

#include <QDir>
#include <QFileInfo>

namespace dc::shell {

QString RunDoneText(int first, int last, const std::optional<SeriesKey>& key) {
  if (!key) return QStringLiteral("Готово.");
  const QString text = QString::fromStdString(FormatSeriesKey(*key));
  if (key->first_card == first && key->last_card == last) {
    return QStringLiteral("Готово. Ключ серии: %1").arg(text);
  }
  const QString cards = first == last ? QStringLiteral("карточка %1").arg(first)
                                      : QStringLiteral("карточки %1–%2").arg(first).arg(last);
  return QStringLiteral("Готово: %1 из серии %2–%3. Ключ серии: %4")
      .arg(cards)
      .arg(key->first_card)
      .arg(key->last_card)
      .arg(text);
}

QString PrintDoneText(const PrintOutcome& outcome) {
  if (outcome.cards_file.isEmpty()) {
    return QStringLiteral("Карточки и ответы отправлены на печать.");
  }
  // The answers file beside the one the teacher named would otherwise come as a surprise.
  const QFileInfo cards(outcome.cards_file);
  const QFileInfo answers(outcome.answers_file);
  return QStringLiteral("Напечатано в файлы: карточки — «%1», ответы — «%2» (папка %3).")
      .arg(cards.fileName(), answers.fileName(), QDir::toNativeSeparators(cards.absolutePath()));
}

}  // namespace dc::shell
