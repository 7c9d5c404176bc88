#include "sheet/sheet_content.h"

#include <QStringList>
#include <string>

namespace dc::sheet {
namespace {

constexpr char16_t kMinusSign = u'\u2212';
constexpr char16_t kNoBreakSpace = u'\u00a0';

// The groups of non-empty lines between empty ones.
std::vector<std::vector<QString>> Groups(const Document& document) {
  std::vector<std::vector<QString>> groups;
  bool open = false;
  for (const auto& line : document.Lines()) {
    std::string text = line.Text();
    if (text.empty()) {
      open = false;
      continue;
    }
    if (!open) groups.emplace_back();
    open = true;
    groups.back().push_back(QString::fromStdString(text));
  }
  return groups;
}

// "1)  8,737" or "12)  151,838." as "1) 8,737".
QString AnswerItem(QString item) {
  item = item.trimmed();
  if (item.endsWith(QLatin1Char('.'))) item.chop(1);
  item.replace(kNoBreakSpace, QLatin1Char(' '));
  return item.simplified();
}

}  // namespace

SheetContent ReadSheetContent(const Document& cards, const Document& answers, const QString& key) {
  SheetContent content;
  content.key = key;
  for (auto& group : Groups(cards)) {
    SheetCard card;
    card.header = group.front();
    for (size_t i = 1; i < group.size(); ++i) {
      // Only a minus sign stands between spaces: no number the cards print is negative.
      card.lines.push_back(
          group[i].replace(QLatin1String(" - "), QStringLiteral(" ") + QChar(kMinusSign) + u' '));
    }
    content.cards.push_back(std::move(card));
  }
  for (auto& group : Groups(answers)) {
    SheetAnswers block;
    block.header = QStringLiteral("Вариант ") + group.front();
    for (size_t i = 1; i < group.size(); ++i) {
      for (const QString& item : group[i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString answer = AnswerItem(item);
        if (!answer.isEmpty()) block.answers.push_back(answer);
      }
    }
    content.answers.push_back(std::move(block));
  }
  return content;
}

}  // namespace dc::sheet
