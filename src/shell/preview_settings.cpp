/*
 * Reads and writes the sheet preview's choices and window size in the "Sheets" section of the
 * settings text. Reading starts from default PreviewChoices and overwrites a field only when its
 * stored value is well formed and allowed, so a damaged entry leaves the default. Writing sets
 * every key through ProfileText on top of the old text. The Kept functions read the settings file,
 * and KeepPreview writes it only when the text changes.
 */
#include "shell/preview_settings.h"

#include <algorithm>

#include "core/check/check_address.h"
#include "shell/profile_text.h"
#include "shell/settings.h"

namespace dc::shell {
namespace {

constexpr std::string_view kSection = "Sheets";
constexpr std::string_view kPerPageKey = "PerPage";
constexpr std::string_view kFontSizeKey = "FontSize";
constexpr std::string_view kNameLineKey = "NameLine";
constexpr std::string_view kKeyOnCardsKey = "KeyOnCards";
constexpr std::string_view kTitleKey = "Title";
constexpr std::string_view kAnswerBlanksKey = "AnswerBlanks";
constexpr std::string_view kAnswersKey = "Answers";
constexpr std::string_view kCheckAddressKey = "CheckAddress";

constexpr std::string_view kBlocks = "blocks";
constexpr std::string_view kTable = "table";

template <size_t N>
void ReadChoice(const ProfileText& profile, std::string_view key, const std::array<int, N>& offered,
                int& value) {
  const auto text = profile.Read(kSection, key);
  if (!text) return;
  const auto number = ParseProfileInteger(*text);
  // The stored number must be one of the offered values. For example, a PerPage value that is not
  // offered keeps the default.
  if (number && std::find(offered.begin(), offered.end(), *number) != offered.end()) {
    value = *number;
  }
}

void ReadFlag(const ProfileText& profile, std::string_view key, bool& value) {
  const auto text = profile.Read(kSection, key);
  if (!text) return;
  const auto number = ParseProfileInteger(*text);
  // Only 0 or 1 change the flag. "2", "yes" or an unreadable number leave it as it was.
  if (number == 0 || number == 1) value = *number == 1;
}

// One line of the file holds the value, and the profile drops blanks around it.
bool FitsOnALine(std::string_view text) {
  // Rejects control bytes below 0x20 and DEL. Bytes of 0x80 and above pass, so UTF-8 titles are
  // kept.
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7F; });
}

}  // namespace

bool PreviewChoices::operator==(const PreviewChoices& other) const {
  // Sheets are compared through their OptionsOf, not field by field.
  return sheet::OptionsOf(sheet) == sheet::OptionsOf(other.sheet) &&
         answers_table == other.answers_table;
}

PreviewChoices ReadPreviewChoices(std::string_view ini) {
  const ProfileText profile(ini);
  PreviewChoices choices;
  sheet::SheetSettings& sheet = choices.sheet;
  ReadChoice(profile, kPerPageKey, kCardsPerPageChoices, sheet.cards_per_page);
  ReadChoice(profile, kFontSizeKey, kFontSizeChoices, sheet.font_size);
  ReadFlag(profile, kNameLineKey, sheet.name_line);
  ReadFlag(profile, kKeyOnCardsKey, sheet.key_on_cards);
  ReadFlag(profile, kAnswerBlanksKey, sheet.answer_blanks);
  if (const auto title = profile.Read(kSection, kTitleKey)) {
    if (title->size() <= kTitleLimit && FitsOnALine(*title)) sheet.title = *title;
  }
  if (const auto answers = profile.Read(kSection, kAnswersKey)) {
    // Any value other than "table" or "blocks" leaves the default.
    if (*answers == kTable || *answers == kBlocks) choices.answers_table = *answers == kTable;
  }
  if (const auto address = profile.Read(kSection, kCheckAddressKey)) {
    if (IsCheckAddress(*address)) sheet.check_address = *address;
  }
  return choices;
}

std::string WritePreviewChoices(std::string_view ini, const PreviewChoices& choices) {
  const sheet::SheetSettings& sheet = choices.sheet;
  ProfileText profile(ini);
  // Every key is written each time, defaults included.
  profile.Write(kSection, kPerPageKey, std::to_string(sheet.cards_per_page));
  profile.Write(kSection, kFontSizeKey, std::to_string(sheet.font_size));
  profile.Write(kSection, kNameLineKey, sheet.name_line ? "1" : "0");
  profile.Write(kSection, kKeyOnCardsKey, sheet.key_on_cards ? "1" : "0");
  // A title that would not read back as it is (a line end in it) is not kept.
  profile.Write(kSection, kTitleKey, FitsOnALine(sheet.title) ? sheet.title : std::string());
  profile.Write(kSection, kAnswerBlanksKey, sheet.answer_blanks ? "1" : "0");
  profile.Write(kSection, kAnswersKey, choices.answers_table ? kTable : kBlocks);
  // A check address that IsCheckAddress refuses is written empty.
  profile.Write(kSection, kCheckAddressKey,
                IsCheckAddress(sheet.check_address) ? sheet.check_address : std::string());
  return profile.Text();
}

std::optional<WindowSize> ReadPreviewSize(std::string_view ini) {
  return ReadWindowSize(ini, kSection);
}

std::string WritePreviewSize(std::string_view ini, const WindowSize& size) {
  return WriteWindowSize(ini, size, kSection);
}

PreviewChoices KeptPreviewChoices(const QString& settings_path) {
  // An empty path or an unreadable file gives the default choices.
  if (settings_path.isEmpty()) return {};
  const auto text = ReadSettingsText(settings_path);
  if (!text) return {};
  return ReadPreviewChoices(*text);
}

std::optional<WindowSize> KeptPreviewSize(const QString& settings_path) {
  if (settings_path.isEmpty()) return std::nullopt;
  const auto text = ReadSettingsText(settings_path);
  if (!text) return std::nullopt;
  return ReadPreviewSize(*text);
}

void KeepPreview(const QString& settings_path, const PreviewChoices& choices,
                 const std::optional<WindowSize>& size) {
  if (settings_path.isEmpty()) return;
  const auto old_text = ReadSettingsText(settings_path);
  // If the file cannot be read, nothing is written.
  if (!old_text) return;
  std::string text = WritePreviewChoices(*old_text, choices);
  if (size) text = WritePreviewSize(text, *size);
  // Unchanged text is not written back.
  if (text == *old_text) return;
  ReplaceSettingsText(settings_path, text);
}

}  // namespace dc::shell
