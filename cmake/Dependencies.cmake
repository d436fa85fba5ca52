# Everything here comes from the Debian packages in packages.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Multimedia Network Positioning Qml Quick Svg Test)
find_package(benchmark REQUIRED)
find_package(Boost REQUIRED)
find_package(date REQUIRED)
find_package(EXPAT REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sqlite3 REQUIRED IMPORTED_TARGET sqlite3)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_file(SYMBOL_STYLE_SHEET materialdesignicons.css REQUIRED
    PATHS /usr/share/fonts-materialdesignicons-webfont/css)
