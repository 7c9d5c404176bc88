#pragma once

#include <QString>
#include <vector>

class QPrinter;
class QWidget;

namespace dc::shell {

// What a file to save holds: it sets the save dialog's file types and default extension.
enum class FileKind { kRtf, kPdf, kMoodleXml, kGift };

// One type a file may be saved as, and the name proposed for it.
struct SaveOffer {
  FileKind kind = FileKind::kRtf;
  QString proposed_name;
};

// The file the user chose and the type chosen with it (the name may still say otherwise).
struct SaveChoice {
  QString path;  // empty when the user cancels
  FileKind kind = FileKind::kRtf;
};

// The questions the window and its dialogs ask the user outside their own controls. The
// program takes the standard ones; tests put in their own answers.
class ShellDialogs {
 public:
  virtual ~ShellDialogs() = default;
  // The file to save into, or an empty string when the user cancels. The dialog opens in
  // `folder`, or in the folder used last when it is empty.
  virtual QString ChooseSaveFile(QWidget* parent, const QString& title,
                                 const QString& proposed_name, FileKind kind,
                                 const QString& folder) = 0;
  // The file to save into, as one of several types: the dialog starts with the first offer's
  // name and type, and offers the name of the type the user picks.
  virtual SaveChoice ChooseSaveFileAs(QWidget* parent, const QString& title,
                                      const std::vector<SaveOffer>& offers) = 0;
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
  // Something the user should know that is no error of this command (what a save found and
  // mended of an earlier one, or could not).
  virtual void ShowNotice(QWidget* parent, const QString& text) = 0;
  // Lets the user pick the printer and copies; false when cancelled.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
  // Lets the user pick the paper and margins; false when cancelled.
  virtual bool ChoosePageSetup(QWidget* parent, QPrinter& printer) = 0;
  // A question with a yes (`yes_text`) and a no: true for yes.
  virtual bool Ask(QWidget* parent, const QString& text, const QString& yes_text) = 0;
};

class StandardDialogs : public ShellDialogs {
 public:
  // The save dialog opens in the folder used last, kept in the settings file at
  // `settings_path` (in memory only when there is none).
  explicit StandardDialogs(QString settings_path = {});

  QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& proposed_name,
                         FileKind kind, const QString& folder) override;
  SaveChoice ChooseSaveFileAs(QWidget* parent, const QString& title,
                              const std::vector<SaveOffer>& offers) override;
  void ShowError(QWidget* parent, const QString& text) override;
  void ShowNotice(QWidget* parent, const QString& text) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
  bool ChoosePageSetup(QWidget* parent, QPrinter& printer) override;
  bool Ask(QWidget* parent, const QString& text, const QString& yes_text) override;

 private:
  // Asks as ChooseSaveFileAs does, opening in `folder` (or the folder used last).
  SaveChoice AskForFile(QWidget* parent, const QString& title, const std::vector<SaveOffer>& offers,
                        const QString& folder);

  QString settings_path_;
  QString last_folder_;
};

}  // namespace dc::shell
