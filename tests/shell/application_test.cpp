#include "shell/application.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "shell/document_pane.h"
#include "shell_fixture.h"

namespace dc::shell::test {
namespace {

// Qt's own texts (standard buttons, the panes' context menu) read in Russian whatever the
// locale the program starts in; the tests start in the C locale.
TEST(Application, StandardTextsAreRussian) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("x"), QStringLiteral("x"),
                  QMessageBox::Save | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("Сохранить"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));

  DocumentPane pane;
  pane.setPlainText(QStringLiteral("1) 0,5 + 0,25;"));
  const std::unique_ptr<QMenu> menu(pane.createStandardContextMenu());
  QStringList items;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) items.append(action->text().remove(QLatin1Char('&')));
  }
  EXPECT_TRUE(items.join(QLatin1Char('|')).contains(QStringLiteral("Копировать")))
      << items.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(items.join(QLatin1Char('|')).contains(QStringLiteral("Выделить всё")))
      << items.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace dc::shell::test
