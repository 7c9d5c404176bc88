# The Debian package, built by CPack from what `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME decimal-cards)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "decimal-cards developers <decimal-cards@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the binaries; the window also loads Qt's Russian catalogue and
# cannot open without a platform plugin, neither of which the linker sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "printable exercise cards on decimal fractions, with answers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Decimal Cards makes exercise cards on the arithmetic of decimal fractions
for a class, with the answers of every card in a separate document for the
teacher. A card holds twelve examples of one of seven action sets (addition,
subtraction, multiplication, division and their mixes) at one of three
levels, so that it covers the special cases of the action.
.
The cards and answers are shown side by side in a Qt window, saved as RTF
files and printed, or laid out as sheets for cutting (PDF, several cards an
A4 page, answers in blocks or as a marking table, a QR code on each card that
opens its self-check page) and exported as Moodle questions. Every run has a
series key that brings the same cards back («По ключу…»).
decimal-cards-cli makes the same cards on the command line. The interface is
Russian and numbers use a decimal comma.")

include(CPack)
