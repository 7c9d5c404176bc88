/*
 * Parses an INI text once into its sections and their key lines, all held as views into the
 * caller's text, and records writes as edits kept beside that text rather than changes to it. Read
 * and Write find a section by its first case-insensitive match and scan only that section's run of
 * keys in keys_. Write keeps replaced key lines by line number, new keys by the line they follow,
 * and unknown sections in a list. Text walks the original lines again, with the same numbering,
 * and splices these edits in. Reads always see the text as parsed, never earlier writes.
 */
#include "shell/profile_text.h"

namespace dc::shell {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Drops blanks and carriage returns at both ends; a line holding only these becomes empty, which
// is what counts as blank below.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Folds only ASCII letters, so other bytes, UTF-8 letters included, must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Calls `each(line_text)` for every line of the text, without its line end.
template <typename Each>
void ForEachLine(std::string_view ini, Each each) {
  while (!ini.empty()) {
    const size_t eol = ini.find('\n');
    std::string_view line = ini.substr(0, eol);
    // Only one carriage return before the line feed is dropped, so "\r\n" and "\n" texts give the
    // same lines; a text ending in "\n" gives no empty last line, and a last line without an end
    // is still visited.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    each(line);
    if (eol == std::string_view::npos) break;
    ini.remove_prefix(eol + 1);
  }
}

}  // namespace

ProfileText::ProfileText(std::string_view ini) : ini_(ini) {
  // Lines are counted from 0, the same way Text counts them, so line numbers stored here name the
  // same lines there.
  size_t number = 0;
  ForEachLine(ini, [&](std::string_view line) {
    // A byte-order mark at the start of the file (Windows editors write one) is not part of
    // the first line's content; it stays in the line's text, so a rewrite keeps it.
    std::string_view content = line;
    if (number == 0 && content.starts_with(kByteOrderMark)) {
      content.remove_prefix(kByteOrderMark.size());
    }
    const std::string_view trimmed = Trim(content);
    // The name ends at the first ']', or at the line's end when there is none, and is trimmed, so
    // "[ Main ]" and "[Main" both name Main.
    if (!trimmed.empty() && trimmed.front() == '[') {
      std::string_view name = trimmed.substr(1);
      const size_t close = name.find(']');
      if (close != std::string_view::npos) name = name.substr(0, close);
      // A section's keys are contiguous in keys_ from first_key, because keys are appended only to
      // the newest section; last_filled_line starts at the header's line.
      sections_.push_back({{number, Trim(name), {}}, number, keys_.size(), 0});
    } else if (const size_t eq = trimmed.find('='); eq != std::string_view::npos) {
      // A key line before any header belongs to no section, so it is never read or replaced.
      if (!sections_.empty()) {
        // Only the first '=' splits, so "a=b=c" has the name a and the value b=c.
        keys_.push_back({number, Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1))});
        ++sections_.back().key_count;
      }
    }
    // Comments and other non-blank lines extend the section too, so added keys go after them but
    // before any trailing blank lines.
    if (!sections_.empty() && !Trim(line).empty()) sections_.back().last_filled_line = number;
    ++number;
  });
}

const ProfileText::Section* ProfileText::FindSection(std::string_view name) const {
  for (const auto& section : sections_) {
    // The first match wins, so a repeated section is read and written only where it first occurs.
    if (SameName(section.header.name, name)) return &section;
  }
  return nullptr;
}

std::optional<std::string_view> ProfileText::Read(std::string_view section,
                                                  std::string_view key) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  for (size_t i = found->first_key; i < found->first_key + found->key_count; ++i) {
    if (SameName(keys_[i].name, key)) return keys_[i].value;
  }
  return std::nullopt;
}

// A key written again before Text replaces its pending value rather than adding a second line.
void ProfileText::SetAdded(std::vector<Added>& keys, std::string_view key, std::string_view value) {
  for (auto& added : keys) {
    if (SameName(added.key, key)) {
      added.value = std::string(value);
      return;
    }
  }
  keys.push_back({std::string(key), std::string(value)});
}

void ProfileText::Write(std::string_view section, std::string_view key, std::string_view value) {
  if (const Section* found = FindSection(section)) {
    for (size_t i = found->first_key; i < found->first_key + found->key_count; ++i) {
      if (SameName(keys_[i].name, key)) {
        // A second write to the same key overwrites this entry; the line keeps the key's spelling
        // but loses its spacing and indentation.
        replaced_lines_[keys_[i].line] = std::string(keys_[i].name) + "=" + std::string(value);
        return;
      }
    }
    SetAdded(added_keys_[found->last_filled_line], key, value);
    return;
  }
  // A section missing from the text may have been added by an earlier write; its name is matched
  // without regard to case too.
  for (auto& added : added_sections_) {
    if (SameName(added.name, section)) {
      SetAdded(added.keys, key, value);
      return;
    }
  }
  added_sections_.push_back({std::string(section), {{std::string(key), std::string(value)}}});
}

std::string ProfileText::Text() const {
  // A single "\r\n" anywhere makes every line end in "\r\n", those that ended in "\n" and the
  // added ones included.
  const std::string_view eol = ini_.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::string text;
  text.reserve(ini_.size() + 256);
  auto put = [&](std::string_view key, std::string_view value) {
    text.append(key).append("=").append(value).append(eol);
  };
  size_t number = 0;
  ForEachLine(ini_, [&](std::string_view line) {
    const auto replaced = replaced_lines_.find(number);
    // Every line is written with an end, so a text that lacked a final line end gains one.
    text.append(replaced != replaced_lines_.end() ? std::string_view(replaced->second) : line);
    text.append(eol);
    // Added keys follow their line, after its replacement if there is one.
    if (const auto added = added_keys_.find(number); added != added_keys_.end()) {
      for (const auto& entry : added->second) put(entry.key, entry.value);
    }
    ++number;
  });
  // New sections come after all original lines, in the order they were first written.
  for (const auto& section : added_sections_) {
    text.append("[").append(section.name).append("]").append(eol);
    for (const auto& entry : section.keys) put(entry.key, entry.value);
  }
  return text;
}

}  // namespace dc::shell
