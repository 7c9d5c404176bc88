// The catalogue of texts in Russian, the language of the program. A translation is a table
// like this one, with a text for every key of text_id.h.
#include "core/texts_table.h"

namespace dc {
namespace {

// Each entry pairs an id with its Russian text, listed in the order of the ids, so that TextOf can
// index the table by the id's value. The id stored in each entry is read by the check below, not
// by lookup. Places %1..%9 are filled by Text in argument order; kDonePartOfSeries, for example,
// takes a card phrase built from kOneCardOfSeries or kCardsOfSeries, then the first and last card
// of the series and the key. Blank lines group the entries as the id list groups them, and
// kCardsOne, kCardsFew and kCardsMany are the three forms CardCountText chooses between.
constexpr TextEntry kRussian[] = {
    {TextId::kLoading, "Загрузка…"},
    {TextId::kChooseAction, "Выберите действие."},
    {TextId::kPressMake, "Нажмите кнопку Сформировать."},
    {TextId::kMaking, "Формирование карточек…"},
    {TextId::kDone, "Готово."},
    {TextId::kDoneWithKey, "Готово. Ключ серии: %1"},
    {TextId::kDonePartOfSeries, "Готово: %1 из серии %2–%3. Ключ серии: %4"},
    {TextId::kOneCardOfSeries, "карточка %1"},
    {TextId::kCardsOfSeries, "карточки %1–%2"},
    {TextId::kPageStopped, "Программа в браузере остановилась: обновите страницу. (%1)"},
    {TextId::kFilesSaved, "Сохранены файлы %1 и %2."},
    {TextId::kPrintedToPrinter, "Карточки и ответы отправлены на печать."},
    {TextId::kPrintedToFiles, "Напечатано в файлы: карточки — «%1», ответы — «%2» (папка %3)."},

    {TextId::kReversedRange, "Начальный № больше конечного: карточки не сформированы."},
    {TextId::kCardNumbers, "Номера карточек — целые числа от 1 до 9999."},
    {TextId::kActionNumbers, "Действия — целое число от 1 до 7."},
    {TextId::kLevelNumbers, "Уровень — целое число от 1 до 3."},
    {TextId::kOutsideSeries, "В серии этого ключа карточки с %1 по %2."},
    {TextId::kActionNotKeys, "Действия %1 — не те, что в ключе: в ключе действия %2."},
    {TextId::kLevelNotKeys, "Уровень %1 — не тот, что в ключе: в ключе уровень %2."},
    {TextId::kLeavesSeries,
     "Карточки %1–%2 выходят за серию ключа %3 (карточки %4–%5): с такими номерами "
     "получится новая серия, и её карточки будут другими, чем напечатанные."},
    {TextId::kKeyLength, "Ключ серии — это 12 букв и цифр, например 3K7Q-M2XP-A9TB."},
    {TextId::kKeySymbol,
     "В ключе серии есть знак, которого в ключах не бывает: допустимы цифры и латинские "
     "буквы."},
    {TextId::kKeyCheck, "Ключ серии введён с ошибкой: проверьте каждый знак."},
    {TextId::kKeyRange, "Такого ключа серии не бывает: проверьте каждый знак."},
    {TextId::kKeyTooLong, "Ключ серии не прочитан."},
    {TextId::kKeyLabel, "Ключ серии: %1"},
    {TextId::kKeyNone, "—"},

    {TextId::kAction1, "Сложение"},
    {TextId::kAction2, "Вычитание"},
    {TextId::kAction3, "Сложение и вычитание"},
    {TextId::kAction4, "Умножение"},
    {TextId::kAction5, "Деление"},
    {TextId::kAction6, "Умножение и деление"},
    {TextId::kAction7, "Все действия"},
    {TextId::kLevel1, "простой"},
    {TextId::kLevel2, "средний"},
    {TextId::kLevel3, "сложный"},
    {TextId::kCardCount, "Всего карточек:  %1"},
    {TextId::kCardsOne, "%1 карточка"},
    {TextId::kCardsFew, "%1 карточки"},
    {TextId::kCardsMany, "%1 карточек"},

    {TextId::kDescriptionTitle, "Описание"},
    {TextId::kKindsTitle, "Виды примеров"},
    {TextId::kCardsTitle, "Карточки"},
    {TextId::kAnswersTitle, "Ответы"},

    {TextId::kCardHeader, "Вариант %1.%2."},
    {TextId::kAnswersHeader, "%1.%2."},
    {TextId::kNameLabel, "Фамилия, имя"},
    {TextId::kClassLabel, "Класс"},
    {TextId::kDateLabel, "Дата"},
    {TextId::kAnswersPageTitle, "Ответы, страница %1 из %2"},
    {TextId::kSheetKey, "Ключ серии: %1"},
    {TextId::kNoFit, "%1 на странице при шрифте %2 пт не помещаются."},
    {TextId::kNoFitAtAll,
     "При этом размере шрифта карточка не помещается даже одна на странице: выберите шрифт "
     "меньше или поля уже."},
    {TextId::kFitLargest, "Помещаются только %1."},
    {TextId::kTakeFitting, "Взять по %1 на странице"},

    {TextId::kCannotWriteFile, "Не удалось записать файл \"%1\".\n%2"},
    {TextId::kSystemError, "Ошибка системы."},
    {TextId::kSystemErrorNumber, "Ошибка системы номер %1."},
    {TextId::kNoSpace, "На диске не осталось места."},
    {TextId::kNoPermission, "Нет прав на запись в это место."},
    {TextId::kNotPermitted, "Система не разрешает эту операцию с файлом."},
    {TextId::kNoSuchFile, "Нет такой папки или файла."},
    {TextId::kQuota, "Превышена дисковая квота."},
    {TextId::kReadOnly, "Диск доступен только для чтения."},
    {TextId::kIsFolder, "Это имя уже носит папка."},
    {TextId::kNotFolder, "Часть пути — не папка, а файл."},
    {TextId::kNameTooLong, "Слишком длинное имя файла или путь."},
    {TextId::kExists, "Файл с таким именем уже есть."},
    {TextId::kProcessFiles, "Программа открыла слишком много файлов."},
    {TextId::kSystemFiles, "В системе открыто слишком много файлов."},
    {TextId::kInputOutput, "Ошибка ввода-вывода: диск не отвечает или повреждён."},
    {TextId::kTooLarge, "Файл слишком велик."},
    {TextId::kFileBusy, "Файл занят другой программой."},
    {TextId::kBusy, "Файл или диск занят."},
    {TextId::kLinks, "Слишком много символических ссылок в пути."},
    {TextId::kOtherDisk, "Файл нельзя перенести на другой диск."},
    {TextId::kNoAddress, "Нет такого устройства или адреса."},
    {TextId::kNoDevice, "Нет такого устройства."},
    {TextId::kBadName, "Недопустимое имя файла для этого диска."},
    {TextId::kNoMemory, "Не хватает памяти."},
    {TextId::kNetworkGone, "Сетевая папка больше не доступна."},
    {TextId::kNetworkTimeout, "Сетевая папка не отвечает."},
    {TextId::kNetworkOff, "Сетевая папка отключена."},

    // The window.
    {TextId::kMakeNewSeries, "Сформировать новую серию"},
    {TextId::kSaveCommand, "Сохранить"},
    {TextId::kPrintCommand, "Печать"},
    {TextId::kKeyCommand, "По &ключу…"},
    {TextId::kKeyCommandHint, "Снова сформировать карточки по ключу серии"},
    {TextId::kHintWithKeys, "%1 — %2"},
    {TextId::kCardsSaveTitle, "Сохранение карточек"},
    {TextId::kAnswersSaveTitle, "Сохранение ответов"},
    {TextId::kKeyEntryTitle, "Карточки по ключу серии"},
    {TextId::kKeyEntryPrompt, "&Ключ серии с карточки или листа ответов:"},
    {TextId::kKeyEntryExample, "например, 3K7Q-M2XP-A9TB"},
    {TextId::kKeyEntryHint,
     "Действия, уровень и номера карточек заполнятся по ключу. Чтобы снова получить одну "
     "карточку серии, затем задайте её номер в полях «Начальный №» и «Конечный №» и нажмите "
     "«Сформировать»."},
    {TextId::kKeyEntryMake, "Сформировать"},
    {TextId::kCancel, "Отмена"},
};

// Fails the build when the table misses an id, has one too many, or lists one out of place; any of
// these would make a lookup by index return another id's text or read past the table's end. For
// example, with the kDone and kDoneWithKey entries swapped, entry 4 would hold the id of value 5
// and the check would fail. A new id needs its entry here at the same position as in the id list.
static_assert(CoversEveryKeyInOrder(kRussian));

}  // namespace

// Returns the Russian table's first entry, which callers index by TextId value. The check above
// keeps every index below kCount inside the table, and the array's static storage keeps the
// pointer valid for the program's life.
const TextEntry* TextsInForce() {
  return kRussian;
}

}  // namespace dc
