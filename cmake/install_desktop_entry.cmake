# Installs the menu's entry with the full path of the installed program, so that a menu starts this copy whatever
# its PATH holds: a copy in /opt or in a home folder is rarely on it. Runs at install time, when the prefix is known.
cmake_path(ABSOLUTE_PATH FIVEFOLD_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE bindir)
set(FIVEFOLD_EXEC "${bindir}/fivefold")
# A path with characters that the entry's command line reserves is quoted, with its own quotes escaped inside.
if(FIVEFOLD_EXEC MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" FIVEFOLD_EXEC "${FIVEFOLD_EXEC}")
    set(FIVEFOLD_EXEC "\"${FIVEFOLD_EXEC}\"")
endif()
# Then the rules of every string value of the file: a backslash is doubled, and a percent sign is not a field code.
string(REPLACE "\\" "\\\\" FIVEFOLD_EXEC "${FIVEFOLD_EXEC}")
string(REPLACE "%" "%%" FIVEFOLD_EXEC "${FIVEFOLD_EXEC}")
configure_file("${FIVEFOLD_DESKTOP_ENTRY}" "${FIVEFOLD_ENTRY_DRAFT}/fivefold.desktop" @ONLY)
file(INSTALL "${FIVEFOLD_ENTRY_DRAFT}/fivefold.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${FIVEFOLD_DATADIR}/applications")
# Left behind by an install as root, the draft would keep a later install by the user from writing its own.
file(REMOVE_RECURSE "${FIVEFOLD_ENTRY_DRAFT}")
