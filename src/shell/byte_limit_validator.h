#pragma once

#include <QValidator>

namespace dc::shell {

// Takes a text while its UTF-8 form is at most `limit` bytes: a field for a text the program
// holds as UTF-8 under a limit in bytes (a Cyrillic letter takes two).
class ByteLimitValidator : public QValidator {
 public:
  ByteLimitValidator(qsizetype limit, QObject* parent) : QValidator(parent), limit_(limit) {}

  State validate(QString& input, int& /*position*/) const override {
    return input.toUtf8().size() <= limit_ ? Acceptable : Invalid;
  }

 private:
  qsizetype limit_;
};

}  // namespace dc::shell
