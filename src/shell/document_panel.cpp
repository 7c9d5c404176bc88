#include "shell/document_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>
#include <QVBoxLayout>

#include "shell/document_pane.h"
#include "shell/document_view.h"
#include "shell/shown_documents.h"

namespace dc::shell {

DocumentPanel MakeDocumentPanel(const QString& name, const QString& title_name,
                                const QString& pane_name, const QString& title) {
  DocumentPanel panel;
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
  panel.pane->document()->setDefaultFont(PaneFont());
  panel.pane->setEnabled(false);
  layout->addWidget(panel.title);
  layout->addWidget(panel.pane, 1);
  return panel;
}

namespace {

// Empties the pane, freeing the text it showed.
void ClearPaneText(QPlainTextEdit& pane) {
  const QPointer<QTextDocument> old = pane.document();
  pane.setDocument(nullptr);
  if (old && old->parent() == &pane) delete old;
}

void ShowInPane(QPlainTextEdit& pane, const Document& document) {
  // The old text goes before the new one is built, so a long run never holds both.
  ClearPaneText(pane);
  pane.setDocument(ToTextDocument(document, pane.font(), &pane));
}

template <typename MakeDocuments>
void ShowMadeDocuments(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane,
                       const MakeDocuments& make) {
  ClearPaneText(cards_pane);
  ClearPaneText(answers_pane);
  ShownDocuments documents = make();
  ShowInPane(cards_pane, documents.cards);
  documents.cards = Document();
  ShowInPane(answers_pane, documents.answers);
}

}  // namespace

void ShowInPanes(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane, const CardRun& run) {
  ShowMadeDocuments(cards_pane, answers_pane, [&run] { return DocumentsOfRun(run); });
}

void ShowInPanes(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane,
                 const std::vector<std::string>& description) {
  ShowMadeDocuments(cards_pane, answers_pane,
                    [&description] { return DocumentsOfDescription(description); });
}

}  // namespace dc::shell
