#pragma once

#include <string>

#include "core/documents/document.h"
#include "core/run/card_run.h"
#include "core/run/run_model.h"

namespace dc {

// Writes cards into the two documents the window shows and the RTF files and the command
// line's text hold: in the cards document a header line "Вариант 7.17." and a line per example
// "1) 0,35 + 0,4;", the header and the first example's text up to the sign in bold italic, the
// signs of products and quotients in bold; in the answers document the line "7.17." and one
// line of the twelve answers "1) 0,75; 2) …; … 12) 10.", all bold italic; an empty line after
// each card in both.
class CardDocumentsWriter : public CardSink {
 public:
  CardDocumentsWriter(DocumentSink& cards, DocumentSink& answers)
      : cards_(cards), answers_(answers) {}

  // Both documents are cleared and the cards aligned left.
  void RunStarting() override;
  void CardStarted(int action, int number) override;
  void ExampleAdded(const Example& example) override;
  void CardFinished(const Card& card) override;

 private:
  DocumentSink& cards_;
  DocumentSink& answers_;
  std::string answer_line_;  // kept from card to card, so it grows only on the first ones
};

// Makes the cards of `request` straight into `cards` and their answers into `answers`.
CardRunResult RunCards(const CardRunRequest& request, RunContext& ctx, DocumentSink& cards,
                       DocumentSink& answers, CardRunObserver* observer = nullptr);

// The two documents of a run, as the window shows them and the RTF files hold them.
void WriteRunDocuments(const CardRun& run, DocumentSink& cards, DocumentSink& answers);

}  // namespace dc
