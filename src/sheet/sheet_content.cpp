/*
 * Turns a run's cards into the Qt strings of both sheets: for each card its header once, shared
 * with its answers block, then an example line and an answer item for each example. Cards and
 * answers keep the run's order, so index i in both belongs to the same card.
 */
#include "sheet/sheet_content.h"

#include "core/card_texts.h"

namespace dc::sheet {

SheetContent SheetContentOf(const CardRun& run) {
  SheetContent content;
  // Left empty when the run has no key.
  if (run.key) content.key = QString::fromStdString(FormatSeriesKey(*run.key));
  content.cards.reserve(run.cards.size());
  content.answers.reserve(run.cards.size());
  for (const Card& card : run.cards) {
    SheetCard sheet_card;
    sheet_card.header = QString::fromStdString(CardHeaderText(run.action, card.number));
    SheetAnswers block;
    block.header = sheet_card.header;
    for (const Example& example : card.examples) {
      sheet_card.lines.push_back(
          QString::fromStdString(ExampleLineText(example, MinusStyle::kTrueMinus)));
      block.answers.push_back(QString::fromStdString(AnswerItemText(example)));
    }
    content.cards.push_back(std::move(sheet_card));
    content.answers.push_back(std::move(block));
  }
  return content;
}

}  // namespace dc::sheet
