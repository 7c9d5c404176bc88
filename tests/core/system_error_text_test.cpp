// Why a file could not be written, as a teacher reads it: every error a save meets, in Russian.
#include "core/texts/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace dc {
namespace {

// Each case pairs an errno value with the sentence SystemErrorText must give for it. EPIPE has no
// sentence of its own in the table and is expected to give the generic text with its number, 32. A
// zero error gives the generic text with no number.
TEST(SystemErrorText, EveryErrorOfASaveSaysWhatHappened) {
  const struct {
    int error;
    const char* text;
  } cases[] = {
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
      {ENXIO, "Нет такого устройства или адреса."},
      {ENODEV, "Нет такого устройства."},
      {EINVAL, "Недопустимое имя файла для этого диска."},
      {ENOMEM, "Не хватает памяти."},
      {ESTALE, "Сетевая папка больше не доступна."},
      {ETIMEDOUT, "Сетевая папка не отвечает."},
      {ENOTCONN, "Сетевая папка отключена."},
      {EPIPE, "Ошибка системы номер 32."},
      {0, "Ошибка системы."},
  };
  // On failure the errno value is printed, so the mismatched case can be found.
  for (const auto& c : cases) EXPECT_EQ(SystemErrorText(c.error), c.text) << c.error;
}

}  // namespace
}  // namespace dc
