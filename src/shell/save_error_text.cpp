#include "shell/save_error_text.h"

#include <cerrno>
#include <cstring>
#include <iterator>

namespace dc::shell {
namespace {

struct SystemError {
  int code;
  const char* russian;
};

// The errors a save meets on a local disk, a USB stick or a network folder.
constexpr SystemError kSystemErrors[] = {
    {EACCES, "Нет прав на запись в это место."},
    {EPERM, "Система не разрешает эту операцию с файлом."},
    {ENOENT, "Нет такой папки или файла."},
    {ENOSPC, "На диске не осталось места."},
    {EDQUOT, "Превышена дисковая квота."},
    {EROFS, "Диск доступен только для чтения."},
    {EISDIR, "Это имя уже носит папка."},
    {ENOTDIR, "Часть пути — не папка, а файл."},
    {ENAMETOOLONG, "Слишком длинное имя файла или путь."},
    {EEXIST, "Файл с таким именем уже есть."},
    {EMFILE, "Программа открыла слишком много файлов."},
    {ENFILE, "В системе открыто слишком много файлов."},
    {EIO, "Ошибка ввода-вывода: диск не отвечает или повреждён."},
    {EFBIG, "Файл слишком велик."},
    {ETXTBSY, "Файл занят другой программой."},
    {EBUSY, "Файл или диск занят."},
    {ELOOP, "Слишком много символических ссылок в пути."},
    {EXDEV, "Файл нельзя перенести на другой диск."},
    // Before ENODEV: its English text begins with that of ENODEV.
    {ENXIO, "Нет такого устройства или адреса."},
    {ENODEV, "Нет такого устройства."},
    {EINVAL, "Недопустимое имя файла для этого диска."},
    {ENOMEM, "Не хватает памяти."},
    {ESTALE, "Сетевая папка больше не доступна."},
    {ETIMEDOUT, "Сетевая папка не отвечает."},
    {ENOTCONN, "Сетевая папка отключена."},
};

// Qt's own texts, for when its Russian catalogue is not there.
struct QtText {
  const char* english;
  int code;
};
constexpr QtText kQtTexts[] = {
    {"Filename refers to a directory", EISDIR},
    {"Permission denied", EACCES},
    {"No space left on device", ENOSPC},
    {"No such file or directory", ENOENT},
    {"Too many open files", EMFILE},
};

const char* RussianOf(int code) {
  for (const auto& error : kSystemErrors) {
    if (error.code == code) return error.russian;
  }
  return nullptr;
}

bool HasLatinLetter(const QString& text) {
  for (const QChar c : text) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  }
  return false;
}

}  // namespace

QString RussianSaveError(const QString& reason, int error_code) {
  const QString trimmed = reason.trimmed();
  if (!trimmed.isEmpty() && !HasLatinLetter(trimmed)) return trimmed;
  for (const auto& error : kSystemErrors) {
    if (trimmed.contains(QString::fromLocal8Bit(std::strerror(error.code)), Qt::CaseInsensitive)) {
      return QString::fromUtf8(error.russian);
    }
  }
  for (const auto& text : kQtTexts) {
    if (trimmed.contains(QLatin1String(text.english), Qt::CaseInsensitive)) {
      return QString::fromUtf8(RussianOf(text.code));
    }
  }
  if (const char* russian = RussianOf(error_code)) return QString::fromUtf8(russian);
  return error_code != 0 ? QStringLiteral("Ошибка системы номер %1.").arg(error_code)
                         : QStringLiteral("Ошибка системы.");
}

}  // namespace dc::shell
