# The Debian package, made with CPack from the install rules (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tambrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorvane <tambrel@quorvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random English word list generator")
set(CPACK_PACKAGE_DESCRIPTION
    "Tambrel hands out lists of random English words. Say how many words you want,\n\
optionally an exact word length and one letter rule (the first letter, the last\n\
letter, or that the Nth letter must be a vowel, a consonant or a given letter),\n\
and Tambrel draws them from the word database it ships. Save the list to a text\n\
file in one of five layouts, copy the ticked words to the clipboard, or open\n\
them in LibreOffice Calc.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorvane.example/tambrel)
# Libraries are found from the binaries; the rest is what they cannot show: the window's
# Arial is drawn with Liberation Sans, and the spreadsheet export hands its workbook to
# LibreOffice Calc (everything else works without it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libreoffice-calc)
# Whatever the umask of the machine that builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
