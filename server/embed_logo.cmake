# Turns logo.png of the current folder into logo.cpp, which defines what logo.h declares.
file(READ logo.png hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
file(WRITE logo.cpp "#include \"server/logo.h\"

using namespace std::string_view_literals;

std::string_view tarovin::server::LogoPng() { return \"${escaped}\"sv; }
")
