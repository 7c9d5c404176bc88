#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTimer>
#include <deque>
#include <functional>

namespace dc::shell::test {

// Stands for the user in front of the standard dialogs: each modal dialog that opens gets the
// next answer of the list, in order. A dialog that opens when no answer is left is a failure
// and is closed, so that a test never hangs on it.
class ModalAnswers {
 public:
  using Answer = std::function<void(QDialog& dialog)>;

  ModalAnswers() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  ModalAnswers& Then(Answer answer) {
    answers_.push_back(std::move(answer));
    return *this;
  }
  bool AllGiven() const { return answers_.empty(); }
  int DialogsSeen() const { return seen_; }

  // Clicks the button of the given role in the dialog's button box.
  static void Click(QDialog& dialog, QDialogButtonBox::ButtonRole role) {
    for (auto* box : dialog.findChildren<QDialogButtonBox*>()) {
      for (auto* button : box->buttons()) {
        if (box->buttonRole(button) == role && button->isVisible() && button->isEnabled()) {
          button->click();
          return;
        }
      }
    }
    ADD_FAILURE() << "no button of role " << role << " in " << dialog.metaObject()->className();
    dialog.reject();
  }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    ++seen_;
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className() << " \""
                    << dialog->windowTitle().toStdString() << "\"";
      dialog->reject();
      return;
    }
    const Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(*dialog);
  }

  QTimer timer_;
  std::deque<Answer> answers_;
  int seen_ = 0;
};

}  // namespace dc::shell::test
