# The Debian packages, made with CPack from the install rules (scripts/package), one per part
# (cmake/Install.cmake): tambrel-data (the word database, for any architecture), tambrel-words
# (the command line: SQLite and utf8proc, nothing of Qt) and tambrel (the window).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tambrel)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL window words data)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME tambrel)
set(CPACK_DEBIAN_WORDS_PACKAGE_NAME tambrel-words)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME tambrel-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorvane <tambrel@quorvane.example>")
# Each package gives its own synopsis as the first line of its description: CPack would put a
# CPACK_PACKAGE_DESCRIPTION_SUMMARY before every one of them.
set(window_summary "random English word list generator")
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
# Arial is drawn with Liberation Sans, and the spreadsheet export writes into LibreOffice Calc
# through a Python helper that speaks UNO (everything else works without Calc and UNO).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(same "(= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS
    "tambrel-data ${same}, tambrel-words ${same}, fonts-liberation2 | fonts-liberation, python3")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "libreoffice-calc, python3-uno")
set(CPACK_DEBIAN_WORDS_PACKAGE_DEPENDS "tambrel-data ${same}")
set(CPACK_DEBIAN_WORDS_PACKAGE_SECTION text)
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION text)
set(CPACK_DEBIAN_WINDOW_DESCRIPTION "${window_summary}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_WORDS_DESCRIPTION
    "random English words on the command line\n\
tambrel-words writes random English words from Tambrel's word database to\n\
standard output or a file, for scripts and pipes: how many, their length,\n\
letter rules, crossword patterns, how common they are, their parts of\n\
speech, syllables, stress, rhymes and topics, five layouts and passphrases.\n\
It needs no display and no desktop libraries.")
set(CPACK_DEBIAN_DATA_DESCRIPTION
    "word database of Tambrel\n\
The word database that Tambrel and tambrel-words draw their words from: 61,228\n\
English words from SCOWL, with each word's level of commonness, its parts of\n\
speech, definitions and topics from WordNet, and its pronunciations from the\n\
CMU Pronouncing Dictionary.")
# Whatever the umask of the machine that builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
