#pragma once

#include <QDialog>
#include <optional>

#include "core/series/series_key.h"

class QLabel;
class QLineEdit;

namespace dc::shell {

// Asks for the key printed on a card. The field takes as long a text as the core reads as a
// key, so a key typed with blanks and hyphens between all its symbols fits. A key that cannot be
// read is not accepted: the dialog says why under the field and stays open, so the teacher can mend
// the typo or cancel.
class KeyEntryDialog : public QDialog {
 public:
  explicit KeyEntryDialog(QWidget* parent = nullptr);

  // The key read, once the dialog is accepted.
  const std::optional<SeriesKey>& Key() const { return key_; }

  void accept() override;

 private:
  QLineEdit* field_ = nullptr;
  QLabel* error_ = nullptr;
  std::optional<SeriesKey> key_;
};

// Shows the dialog; the key, or nothing when the teacher cancels.
std::optional<SeriesKey> AskSeriesKey(QWidget* parent);

}  // namespace dc::shell
