#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "shell/dialogs.h"
#include "shell/prim.h"

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace dc::shell::test {

// The title the window system shows for a window titled `title`: the platform adds the
// application's display name, when the program sets one, unless the title ends with it.
inline QString ShownTitle(const QString& title) {
  const QString name = QGuiApplication::applicationDisplayName();
  if (name == QCoreApplication::applicationName() || title.endsWith(name)) return title;
  return title.isEmpty() ? name : title + QStringLiteral(" — ") + name;
}

// Answers the window's questions from lists prepared by the test and records what was asked.
class FakeDialogs : public ShellDialogs {
 public:
  struct Question {
    QString title;
    QString proposed_name;
    FileKind kind = FileKind::kRtf;
    std::vector<SaveOffer> offers;  // every type offered, the first one shown at first
    QString folder;                 // the folder the dialog opens in; empty: the one used last
  };

  QString ChooseSaveFile(QWidget* /*parent*/, const QString& title, const QString& proposed_name,
                         FileKind kind, const QString& folder) override {
    questions.push_back({title, proposed_name, kind, {}, folder});
    const size_t i = questions.size() - 1;
    if (on_question) on_question(i);
    return i < save_answers.size() ? save_answers[i] : QString();
  }
  // The user names the file and picks its type: the one of `kind_answers` at the question's
  // place, or else the type the dialog shows first.
  SaveChoice ChooseSaveFileAs(QWidget* parent, const QString& title,
                              const std::vector<SaveOffer>& offers) override {
    const FileKind first = offers.empty() ? FileKind::kRtf : offers.front().kind;
    const QString path = ChooseSaveFile(
        parent, title, offers.empty() ? QString() : offers.front().proposed_name, first, {});
    questions.back().offers = offers;
    const size_t i = questions.size() - 1;
    return {path, i < kind_answers.size() ? kind_answers[i] : first};
  }
  void ShowError(QWidget* /*parent*/, const QString& text) override { errors.push_back(text); }
  void ShowNotice(QWidget* /*parent*/, const QString& text) override { notices.push_back(text); }
  // The user picks printing to a PDF file, names the file and, when the test says so, picks
  // another paper.
  bool ChoosePrinter(QWidget* /*parent*/, QPrinter& printer) override {
    ++printer_questions;
    if (!accept_printer) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(print_file);
    if (print_paper) printer.setPageSize(*print_paper);
    return true;
  }
  // The user keeps the paper and margins as they are, or cancels.
  bool ChoosePageSetup(QWidget* /*parent*/, QPrinter& /*printer*/) override {
    ++page_setup_questions;
    return accept_page_setup;
  }
  bool Ask(QWidget* /*parent*/, const QString& text, const QString& /*yes_text*/) override {
    asked.push_back(text);
    return answer_yes;
  }

  std::vector<QString> save_answers;  // one per save question; empty means cancel
  // Called with the number of each save question (from 0) while it is open: a test looks at
  // the folder as the user sees it then.
  std::function<void(size_t)> on_question;
  std::vector<FileKind> kind_answers;  // the type picked at each save question, where given
  std::vector<Question> questions;
  std::vector<QString> errors;
  std::vector<QString> notices;
  bool accept_printer = true;
  int printer_questions = 0;
  bool accept_page_setup = true;
  int page_setup_questions = 0;
  std::vector<QString> asked;
  bool answer_yes = true;
  QString print_file;
  std::optional<QPageSize> print_paper;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsPath()).absolutePath()));
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // In a folder of its own, as in the user's configuration folder: not among the files saved.
  QString SettingsPath() const { return Path(QStringLiteral("config/decimal-cards.INI")); }

  void WriteSettingsFile(const QByteArray& text) {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray ReadFile(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

  std::unique_ptr<TForm1> OpenWindow() {
    return std::make_unique<TForm1>(SettingsPath(), &dialogs_);
  }
  // A window that asks its questions through the standard dialogs, as the program does.
  std::unique_ptr<TForm1> OpenWindowWithStandardDialogs() {
    return std::make_unique<TForm1>(SettingsPath());
  }

  // The key the status line names after a run ("Готово. Ключ серии: 3K7Q-M2XP-A9TB"), as the
  // teacher reads it there; empty when it names none.
  static QString KeyInStatus(const TForm1& form) {
    static const QRegularExpression key(
        QStringLiteral("Ключ серии: ([0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4})$"));
    return key.match(form.StatusText()).captured(1);
  }

  // Sets the range fields and runs the cards.
  static void Generate(TForm1& form, int beg_number, int end_number) {
    form.SpinEdit1->setValue(beg_number);
    form.SpinEdit2->setValue(end_number);
    form.BitBtn1Click();
  }

  QTemporaryDir dir_;
  FakeDialogs dialogs_;
};

}  // namespace dc::shell::test
