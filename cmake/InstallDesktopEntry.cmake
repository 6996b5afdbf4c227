# Install-time script: writes the menu entry with the path of the installed program, which is known only
# now (cmake --install --prefix may move it), and installs it to share/applications. Expects
# ROLLWAY_DESKTOP_TEMPLATE and ROLLWAY_DESKTOP_OUT.
set(program "${CMAKE_INSTALL_PREFIX}/bin/rollway")
if(program MATCHES "\n")
  message(FATAL_ERROR "A menu entry cannot name a program whose path holds a line break: ${program}")
endif()
# A path with a character the entry's command line reserves is quoted, with ", `, $ and \ escaped inside the
# quotes; the value itself then escapes each backslash once more.
set(exec "${program}")
if(exec MATCHES "[ \t\"'\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
# A percent sign starts a field code.
string(REPLACE "%" "%%" ROLLWAY_EXEC "${exec}")
configure_file("${ROLLWAY_DESKTOP_TEMPLATE}" "${ROLLWAY_DESKTOP_OUT}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${ROLLWAY_DESKTOP_OUT}")
