#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dc::shell {

// An INI text, split into lines once: values are read by section and key (names compared
// without regard to case, blanks around names and values dropped), set, and the whole text
// written out again with every other line as it was. Only the section and key lines are
// recorded, so a text of any size costs memory in proportion to it, whatever its lines hold.
class ProfileText {
 public:
  // `ini` must outlive this object.
  explicit ProfileText(std::string_view ini);

  // The value of `key` in the first section called `section` of the text as it was read.
  std::optional<std::string_view> Read(std::string_view section, std::string_view key) const;

  // Sets `key` of `section` to `value`: the line of the key is replaced (keeping the key's
  // spelling), a missing key is added after the last line of its section that is not blank,
  // a missing section at the end of the text.
  void Write(std::string_view section, std::string_view key, std::string_view value);

  // The text with every value set, each line ending as the text's lines do ("\r\n" when any
  // does, otherwise "\n").
  std::string Text() const;

 private:
  struct Entry {
    size_t line;
    std::string_view name;
    std::string_view value;
  };
  struct Section {
    Entry header;
    size_t last_filled_line;  // the last line of the section that is not blank
    size_t first_key;         // its keys in keys_
    size_t key_count;
  };
  struct Added {
    std::string key;
    std::string value;
  };
  struct AddedSection {
    std::string name;
    std::vector<Added> keys;
  };

  const Section* FindSection(std::string_view name) const;
  static void SetAdded(std::vector<Added>& keys, std::string_view key, std::string_view value);

  std::string_view ini_;
  std::vector<Section> sections_;
  std::vector<Entry> keys_;
  std::map<size_t, std::string> replaced_lines_;     // by line number
  std::map<size_t, std::vector<Added>> added_keys_;  // after the line of that number
  std::vector<AddedSection> added_sections_;
};

}  // namespace dc::shell
