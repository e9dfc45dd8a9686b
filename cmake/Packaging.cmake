# `cpack -G DEB` in the build directory: a Debian package of what
# `cmake --install --strip` installs, under /usr, its library dependencies
# found by dpkg-shlibdeps (package dpkg-dev). Configured with
# -DKARDO_DPKG_BUILDFLAGS=ON (cmake/DpkgBuildflags.cmake) the programs carry
# Debian's hardening and the package passes lintian. A native package: its
# changelog (data/CMakeLists.txt) is made from NEWS.md under the maintainer
# below, the team at a reserved example address.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kardo)
set(CPACK_PACKAGE_VENDOR "l'équipe Kardo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "pondération des critères d'un problème multicritère par la méthode des cartes")
set(CPACK_PACKAGE_DESCRIPTION
    "Kardo calcule les poids des critères d'un problème de décision multicritère,
pour les méthodes de surclassement de la famille ELECTRE, par la méthode des
cartes. Le paquet contient le programme de bureau pondo et l'outil en ligne de
commande pondo-calc.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kardo developers <kardo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens, the printed pages and the PDF reports (of both programs:
# pondo-calc --pdf too) are drawn in the Liberation faces.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
if(KARDO_BUILD_UI)
  # Qt's own texts (context menus, file lists) in French.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()
include(CPack)
