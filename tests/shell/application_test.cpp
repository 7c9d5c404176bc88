#include "shell/application.h"

#include <QAction>
#include <QIcon>
#include <QImage>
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

// The main window carries the program's own icon in the title bar and task bar, from 16 to
// 256 pixels: a white card with a red decimal comma on it.
TEST_F(ShellTest, WindowIconIsTheProgramsCard) {
  const std::unique_ptr<TForm1> form = OpenWindow();
  const QIcon icon = form->windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 24, 48, 256}) {
    EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
  }
  const QImage image = icon.pixmap(256).toImage();
  const struct {
    QPoint where;
    const char* what;
    bool red;
  } points[] = {{{114, 133}, "the comma", true}, {{120, 52}, "the card above the digits", false}};
  for (const auto& point : points) {
    SCOPED_TRACE(point.what);
    const QColor color = image.pixelColor(point.where);
    EXPECT_EQ(color.alpha(), 255);
    EXPECT_GT(color.red(), 200);
    if (point.red) {
      EXPECT_LT(color.green(), 90);
      EXPECT_LT(color.blue(), 90);
    } else {
      EXPECT_GT(color.green(), 200);
      EXPECT_GT(color.blue(), 200);
    }
  }
}

}  // namespace
}  // namespace dc::shell::test
