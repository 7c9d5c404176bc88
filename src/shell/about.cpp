/*
 * Builds a fixed-size, borderless tool window of credits. A raised frame fills the whole window
 * and holds a read-only text box with centred paragraphs, whose background takes the button
 * colour, and a small button in the bottom right corner that hides the panel. ShowOver centres the
 * panel over its owner's frame and shows it without blocking the owner.
 */
#include "shell/about.h"

#include <QFrame>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace dc::shell {
namespace {

// The panel's fixed size in pixels; the text box and the button are placed from it with an 8-pixel
// inset.
constexpr int kClientWidth = 341;
constexpr int kClientHeight = 232;

}  // namespace

TForm2::TForm2(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form2"));
  setFixedSize(kClientWidth, kClientHeight);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Bevel1->setLineWidth(5);
  // The frame covers the whole window, so its raised border is the only edge a frameless window
  // shows.
  Bevel1->setGeometry(0, 0, kClientWidth, kClientHeight);

  Memo1 = new QTextEdit(Bevel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font(QStringLiteral("Times New Roman"), 12);
  font.setStyleHint(QFont::Serif);
  font.setBold(true);
  Memo1->setFont(font);
  QPalette palette = Memo1->palette();
  // The text box takes the button colour as its background, so it blends into the raised frame.
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  palette.setColor(QPalette::Text, QColor(0, 0, 128));
  Memo1->setPalette(palette);
  Memo1->setPlainText(QStringLiteral(
      "Десятичные дроби\n\nКарточки с примерами на сложение, вычитание, умножение и деление "
      "десятичных дробей и ответы ко всем примерам.\n\nДля учителей математики."));
  // setPlainText leaves every paragraph with the default alignment, so each block is centred in
  // turn through a cursor placed in it.
  for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    QTextBlockFormat format = cursor.blockFormat();
    format.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(format);
  }
  // An 8-pixel inset on each side: 341 − 16 = 325 wide, 232 − 16 = 216 high.
  Memo1->setGeometry(8, 8, kClientWidth - 16, kClientHeight - 16);

  Button1 = new QPushButton(QStringLiteral("Х"), Bevel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setToolTip(QStringLiteral("Закрыть"));
  Button1->setFixedSize(22, 22);
  // 8 pixels from the bottom right corner: x = 341 − 8 − 22 = 311, y = 232 − 8 − 22 = 202, over
  // the text box's corner.
  Button1->move(kClientWidth - 8 - 22, kClientHeight - 8 - 22);
  // Hiding rather than closing keeps the same panel for the next ShowOver.
  connect(Button1, &QPushButton::clicked, this, &QWidget::hide);
}

void TForm2::ShowOver() {
  // Without an owner the panel is shown where it already stands.
  if (QWidget* owner = parentWidget()) {
    const QRect frame = owner->frameGeometry();
    move(frame.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  // Raising brings a panel that is already shown back in front.
  raise();
}

}  // namespace dc::shell
