#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/paint/sheet_settings.h"
#include "shell/window_size.h"

namespace dc::shell {

// The sheets' choices a teacher made in the preview, kept in the settings file in a section of
// its own, [Sheets], so that the preview opens with them again, also after a restart. The
// paper and margins are not kept: they follow the printer.
struct PreviewChoices {
  sheet::SheetSettings sheet;
  bool answers_table = false;  // the answers as a marking table rather than in blocks

  bool operator==(const PreviewChoices& other) const;
};

// The choices held in the INI text. A value that is missing or not one the preview offers
// (a count or type size of its own, a title too long, an address it would refuse) reads as
// the default of its choice; the others stand.
PreviewChoices ReadPreviewChoices(std::string_view ini);
// The INI text with the choices set; every other line kept as it was.
std::string WritePreviewChoices(std::string_view ini, const PreviewChoices& choices);

// The size the preview was left at; nothing when there is none or it is not two positive
// whole numbers.
std::optional<WindowSize> ReadPreviewSize(std::string_view ini);
std::string WritePreviewSize(std::string_view ini, const WindowSize& size);

// The same in the settings file at `settings_path`, read and replaced as the settings are: a
// file that cannot be read gives the defaults and is left alone. No size is kept when `size`
// is none.
PreviewChoices KeptPreviewChoices(const QString& settings_path);
std::optional<WindowSize> KeptPreviewSize(const QString& settings_path);
void KeepPreview(const QString& settings_path, const PreviewChoices& choices,
                 const std::optional<WindowSize>& size);

}  // namespace dc::shell
