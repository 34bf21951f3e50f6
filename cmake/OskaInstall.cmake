# What `cmake --install build --prefix P` gives a host integrator: the plug-in, the stand-in
# host libraries, the command-line host and their data, in the GNUInstallDirs places. The
# installed tree is relocatable: every program finds its libraries and data relative to
# its own location, so P can be moved or copied as a whole.
include(GNUInstallDirs)

set(OSKA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
file(RELATIVE_PATH _lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH _data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/${PROJECT_NAME})

set(_libraries oskayuq2_zaru oskaapi oskaprint2)
foreach(t IN LISTS _libraries)
  if(TARGET ${t})
    # The plug-in and the stand-ins load each other from the folder they sit in.
    set_target_properties(${t} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${t} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
endforeach()

if(TARGET oskahost)
  set_target_properties(oskahost PROPERTIES INSTALL_RPATH "$ORIGIN/${_lib_from_bin}")
  # Where the command-line host looks for the plug-in and the tax-number definitions,
  # relative to its own folder.
  target_compile_definitions(oskahost PRIVATE OSKA_LIBDIR_FROM_BINDIR="${_lib_from_bin}"
                                              OSKA_DATADIR_FROM_BINDIR="${_data_from_bin}")
  install(TARGETS oskahost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/host/data/steuernummer-definitionen.json DESTINATION ${OSKA_INSTALL_DATADIR})
# The carried print template as a file: the starting point of an external template
# (host setting Druck.Vorlage.Extern).
if(TARGET oskayuq2_zaru)
  install(FILES ${PROJECT_BINARY_DIR}/comp/2021_q41.xml DESTINATION ${OSKA_INSTALL_DATADIR})
endif()

# The installed tree, copied elsewhere, validates the shipped sample without the build tree.
if(TARGET oskahost AND TARGET oskayuq2_zaru)
  # A sanitizer's own records keep source file names that no compiler option maps (see the script).
  set(_sanitized)
  if(OSKA_SANITIZE)
    set(_sanitized --sanitized)
  endif()
  add_test(NAME install.relocated
           COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/test/install_relocated.py ${CMAKE_COMMAND}
                   ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} $<TARGET_FILE:oskahost> ${_sanitized})
endif()

# A packager's configure without the test libraries (BUILD_TESTING=OFF) ships the same programs.
add_test(NAME install.without_tests
         COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/test/configure_without_tests.py ${CMAKE_COMMAND}
                 ${PROJECT_SOURCE_DIR})
