#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace dc::shell {

// The questions the window asks the user outside its own controls. The window takes the
// standard ones; tests put in their own answers.
class ShellDialogs {
 public:
  virtual ~ShellDialogs() = default;
  // The file to save into, or an empty string when the user cancels.
  virtual QString ChooseSaveFile(QWidget* parent, const QString& title,
                                 const QString& proposed_name) = 0;
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
  // Lets the user pick the printer and copies; false when cancelled.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

class StandardDialogs : public ShellDialogs {
 public:
  // The save dialog opens in the folder used last, kept in the settings file at
  // `settings_path` (in memory only when there is none).
  explicit StandardDialogs(QString settings_path = {});

  QString ChooseSaveFile(QWidget* parent, const QString& title,
                         const QString& proposed_name) override;
  void ShowError(QWidget* parent, const QString& text) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;

 private:
  QString settings_path_;
  QString last_folder_;
};

}  // namespace dc::shell
