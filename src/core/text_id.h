/*
 * Declares the text ids with an X-macro: DC_TEXT_IDS names each id with its string key once, and a
 * use of it passes a macro X that turns each (id, key) pair into what that use needs, so every
 * list built from it holds the same entries in the same order. Here it yields only the TextId
 * enum, and the keys are dropped. An enumerator's value is its position in the list, so any table
 * indexed by TextId must follow this order and hold kCount entries. Adding, removing or moving an
 * entry shifts the value of every id after it.
 */
#pragma once

#include <cstdint>

namespace dc {

// The keys of the catalogue of texts (texts.h): each a meaning, with the name the page finds
// it by. The texts themselves are in the catalogue's table (texts_ru.cpp).
#define DC_TEXT_IDS(X)                              \
  /* The status line of the window and the page. */ \
  X(kLoading, "status.loading")                     \
  X(kChooseAction, "status.chooseAction")           \
  X(kPressMake, "status.pressMake")                 \
  X(kMaking, "status.making")                       \
  X(kDone, "status.done")                           \
  X(kDoneWithKey, "status.doneWithKey")             \
  X(kDonePartOfSeries, "status.donePartOfSeries")   \
  X(kOneCardOfSeries, "status.oneCardOfSeries")     \
  X(kCardsOfSeries, "status.cardsOfSeries")         \
  X(kPageStopped, "status.pageStopped")             \
  X(kFilesSaved, "status.filesSaved")               \
  X(kPrintedToPrinter, "status.printedToPrinter")   \
  X(kPrintedToFiles, "status.printedToFiles")       \
  /* Refusals of a run. */                          \
  X(kReversedRange, "refusal.reversedRange")        \
  X(kCardNumbers, "refusal.cardNumbers")            \
  X(kActionNumbers, "refusal.actionNumbers")        \
  X(kLevelNumbers, "refusal.levelNumbers")          \
  X(kOutsideSeries, "refusal.outsideSeries")        \
  X(kActionNotKeys, "refusal.actionNotKeys")        \
  X(kLevelNotKeys, "refusal.levelNotKeys")          \
  X(kLeavesSeries, "refusal.leavesSeries")          \
  X(kKeyLength, "key.length")                       \
  X(kKeySymbol, "key.symbol")                       \
  X(kKeyCheck, "key.check")                         \
  X(kKeyRange, "key.range")                         \
  X(kKeyTooLong, "key.tooLong")                     \
  X(kKeyLabel, "key.label")                         \
  X(kKeyNone, "key.none")                           \
  /* Names of the choices. */                       \
  X(kAction1, "action.1")                           \
  X(kAction2, "action.2")                           \
  X(kAction3, "action.3")                           \
  X(kAction4, "action.4")                           \
  X(kAction5, "action.5")                           \
  X(kAction6, "action.6")                           \
  X(kAction7, "action.7")                           \
  X(kLevel1, "level.1")                             \
  X(kLevel2, "level.2")                             \
  X(kLevel3, "level.3")                             \
  X(kCardCount, "range.count")                      \
  X(kCardsOne, "count.cardsOne")                    \
  X(kCardsFew, "count.cardsFew")                    \
  X(kCardsMany, "count.cardsMany")                  \
  /* Titles of the panes. */                        \
  X(kDescriptionTitle, "pane.description")          \
  X(kKindsTitle, "pane.kinds")                      \
  X(kCardsTitle, "pane.cards")                      \
  X(kAnswersTitle, "pane.answers")                  \
  /* What is printed on the cards and sheets. */    \
  X(kCardHeader, "card.header")                     \
  X(kAnswersHeader, "card.answersHeader")           \
  X(kNameLabel, "sheet.name")                       \
  X(kClassLabel, "sheet.class")                     \
  X(kDateLabel, "sheet.date")                       \
  X(kAnswersPageTitle, "sheet.answersPage")         \
  X(kSheetKey, "sheet.key")                         \
  X(kNoFit, "sheet.noFit")                          \
  X(kNoFitAtAll, "sheet.noFitAtAll")                \
  X(kFitLargest, "sheet.fitLargest")                \
  X(kTakeFitting, "sheet.takeFitting")              \
  /* Saving. */                                     \
  X(kCannotWriteFile, "save.cannotWrite")           \
  X(kSystemError, "save.systemError")               \
  X(kSystemErrorNumber, "save.systemErrorNumber")   \
  X(kNoSpace, "errno.noSpace")                      \
  X(kNoPermission, "errno.noPermission")            \
  X(kNotPermitted, "errno.notPermitted")            \
  X(kNoSuchFile, "errno.noSuchFile")                \
  X(kQuota, "errno.quota")                          \
  X(kReadOnly, "errno.readOnly")                    \
  X(kIsFolder, "errno.isFolder")                    \
  X(kNotFolder, "errno.notFolder")                  \
  X(kNameTooLong, "errno.nameTooLong")              \
  X(kExists, "errno.exists")                        \
  X(kProcessFiles, "errno.processFiles")            \
  X(kSystemFiles, "errno.systemFiles")              \
  X(kInputOutput, "errno.io")                       \
  X(kTooLarge, "errno.tooLarge")                    \
  X(kFileBusy, "errno.fileBusy")                    \
  X(kBusy, "errno.busy")                            \
  X(kLinks, "errno.links")                          \
  X(kOtherDisk, "errno.otherDisk")                  \
  X(kNoAddress, "errno.noAddress")                  \
  X(kNoDevice, "errno.noDevice")                    \
  X(kBadName, "errno.badName")                      \
  X(kNoMemory, "errno.noMemory")                    \
  X(kNetworkGone, "errno.networkGone")              \
  X(kNetworkTimeout, "errno.networkTimeout")        \
  X(kNetworkOff, "errno.networkOff")                \
  /* The window. */                                 \
  X(kMakeNewSeries, "window.makeNewSeries")         \
  X(kSaveCommand, "window.save")                    \
  X(kPrintCommand, "window.print")                  \
  X(kKeyCommand, "window.keyButton")                \
  X(kKeyCommandHint, "window.keyButtonHint")        \
  X(kHintWithKeys, "window.hintWithKeys")           \
  X(kCardsSaveTitle, "window.saveCardsTitle")       \
  X(kAnswersSaveTitle, "window.saveAnswersTitle")   \
  X(kKeyEntryTitle, "keyEntry.title")               \
  X(kKeyEntryPrompt, "keyEntry.prompt")             \
  X(kKeyEntryExample, "keyEntry.example")           \
  X(kKeyEntryHint, "keyEntry.hint")                 \
  X(kKeyEntryMake, "keyEntry.make")                 \
  X(kCancel, "window.cancel")

// Stored in 16 bits, so kCount, and with it the number of ids, can be at most 65535. No enumerator
// is given an explicit value, so the values start at 0 with kLoading and run without gaps. The
// group comments inside the list produce nothing, because comments are removed before macros
// expand.
enum class TextId : uint16_t {
// Defined only for this expansion and undefined right after, so the name does not leak into files
// that include this header. Each pair becomes "id,"; for example, X(kDone, "status.done") becomes
// kDone, and the key string is discarded.
#define DC_TEXT_ENUM(id, key) id,
  // The expansion ends with a trailing comma, so kCount follows kCancel and equals the number of
  // ids, one more than kCancel's value. It names no text, and indexing a table of kCount entries
  // with it would read past the end.
  DC_TEXT_IDS(DC_TEXT_ENUM)
#undef DC_TEXT_ENUM
      kCount
};

}  // namespace dc
