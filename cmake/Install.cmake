# `cmake --install build --prefix DIR`: the programs in DIR/bin, the shipped data in
# DIR/share/vantrel/assets (where the programs look, from their own folder), and the icon and
# the menu entry where desktop menus find them.
include(GNUInstallDirs)

install(TARGETS vantrel vantrel-server vantrel-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data as the build ships it: shaders, the language tables and the enciphered balance table
# with its cipher setting (its plain source stays behind).
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/shaders ${PROJECT_BINARY_DIR}/assets/tables
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel/assets
        PATTERN "characteristics.xml" EXCLUDE
        PATTERN "encipher_table.cpp" EXCLUDE
        PATTERN "CMakeLists.txt" EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/vantrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The menu entry names the installed program by its full path, under whichever prefix the
# install is given.
set(VANTREL_DESKTOP_TEMPLATE ${PROJECT_SOURCE_DIR}/assets/desktop/vantrel.desktop.in)
install(CODE "
    set(entry_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    file(READ \"${VANTREL_DESKTOP_TEMPLATE}\" entry)
    string(REPLACE \"@BINDIR@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\" entry \"\${entry}\")
    file(MAKE_DIRECTORY \"\${entry_dir}\")
    file(WRITE \"\${entry_dir}/vantrel.desktop\" \"\${entry}\")
    message(STATUS \"Installing: \${entry_dir}/vantrel.desktop\")
")
