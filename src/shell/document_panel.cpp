/*
 * Builds the framed panels that show the cards and the answers: a bold, centred title above a
 * disabled, read-only pane. It then fills a pair of panes, either from a card run or from a
 * description. Both ShowInPanes first clear the old documents, then build new ones parented to the
 * panes and hand them over with setDocument.
 */
#include "shell/document_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/documents/card_documents.h"
#include "shell/document_pane.h"
#include "shell/document_view.h"
#include "shell/shown_documents.h"

namespace dc::shell {

DocumentPanel MakeDocumentPanel(const QString& name, const QString& title_name,
                                const QString& pane_name, const QString& title) {
  DocumentPanel panel;
  // The frame is made without a parent; the title and the pane are its children, and whoever
  // places the frame owns it.
  panel.frame = new QFrame;
  panel.frame->setObjectName(name);
  panel.frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(panel.frame);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(2);
  panel.title = new QLabel(title, panel.frame);
  panel.title->setObjectName(title_name);
  panel.title->setAlignment(Qt::AlignHCenter);
  QFont title_font = panel.title->font();
  title_font.setBold(true);
  panel.title->setFont(title_font);
  panel.pane = new DocumentPane(panel.frame);
  panel.pane->setObjectName(pane_name);
  panel.pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  panel.pane->setFont(PaneFont());
  // ShowInPanes reads the widget's font for the documents it builds; the document's default font
  // covers the text shown until then.
  panel.pane->document()->setDefaultFont(PaneFont());
  panel.pane->setEnabled(false);
  layout->addWidget(panel.title);
  // Stretch 1 gives the pane all the extra height, while the title keeps its own.
  layout->addWidget(panel.pane, 1);
  return panel;
}

namespace {

// Empties the pane, freeing the text it showed: the old text goes before the new one is
// built, so a long run never holds both.
void ClearPaneText(QPlainTextEdit& pane) {
  // A QPointer, so old reads null if setDocument already deleted it. Only a document parented to
  // the pane is deleted here; one owned elsewhere is left alone.
  const QPointer<QTextDocument> old = pane.document();
  pane.setDocument(nullptr);
  if (old && old->parent() == &pane) delete old;
}

void ClearPanes(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane) {
  ClearPaneText(cards_pane);
  ClearPaneText(answers_pane);
}

}  // namespace

void ShowInPanes(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane, const CardRun& run) {
  ClearPanes(cards_pane, answers_pane);
  // The writers build documents parented to the panes, so the next ClearPaneText can delete them.
  PaneTextWriter cards(cards_pane.font(), &cards_pane);
  PaneTextWriter answers(answers_pane.font(), &answers_pane);
  WriteRunDocuments(run, cards, answers);
  // Both documents are set only after the whole run has been written into them.
  cards_pane.setDocument(cards.Take());
  answers_pane.setDocument(answers.Take());
}

void ShowInPanes(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane,
                 const std::vector<std::string>& description) {
  ClearPanes(cards_pane, answers_pane);
  const ShownDocuments documents = DocumentsOfDescription(description);
  // Parented to each pane, like the run's documents, so the next clearing frees them.
  cards_pane.setDocument(ToTextDocument(documents.cards, cards_pane.font(), &cards_pane));
  answers_pane.setDocument(ToTextDocument(documents.answers, answers_pane.font(), &answers_pane));
}

}  // namespace dc::shell
