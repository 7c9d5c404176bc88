#include "cli/pdf_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "core/texts/texts.h"

namespace dc::cli {
namespace {

// Where the module lies relative to the program's folder, as installed and as built.
std::string ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
  return (folder / DC_PDF_MODULE_RELATIVE_PATH).lexically_normal().string();
}

}  // namespace

SheetPdfResult WriteSheetPdfs(const SheetPdfRequest& request) {
  SheetPdfResult result;
  const std::string path = ModulePath();
  // Loaded once and kept: Qt's libraries cannot be unloaded safely.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!module) {
    const char* reason = ::dlerror();
    result.error = Text(TextId::kCliPdfModule, {path, reason ? reason : ""});
    return result;
  }
  auto write = reinterpret_cast<WriteSheetPdfsFunction>(::dlsym(module, kWriteSheetPdfsSymbol));
  if (!write) {
    result.error = Text(TextId::kCliPdfModuleEntry, {path, kWriteSheetPdfsSymbol});
    return result;
  }
  write(&request, &result);
  return result;
}

}  // namespace dc::cli
