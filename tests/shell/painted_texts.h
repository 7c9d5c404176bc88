#pragma once

#include <QStringList>

class QWidget;

namespace dc::shell::test {

// The texts a widget draws when it paints itself, in the order drawn: what the user reads on a
// control that paints its own text.
QStringList PaintedTexts(QWidget* widget);

}  // namespace dc::shell::test
