# Writes a C++ source holding every JSON file below DIR as a string, keyed by its path
# relative to DIR. JSON text holds no NUL byte, so plain literals are enough.
file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/*.json)
list(SORT files)
set(body "// Generated from content/ at build time.\n#include <map>\n#include <string>\n\nnamespace aqar {\nconst std::map<std::string, std::string>& EmbeddedContent() {\n  static const std::map<std::string, std::string> files = {\n")
foreach(f IN LISTS files)
  file(READ ${DIR}/${f} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  # Break the literal into pieces so no single string grows past compiler limits.
  string(REGEX REPLACE "((\\\\x[0-9a-f][0-9a-f])(\\\\x[0-9a-f][0-9a-f])(\\\\x[0-9a-f][0-9a-f])(\\\\x[0-9a-f][0-9a-f])(\\\\x[0-9a-f][0-9a-f])(\\\\x[0-9a-f][0-9a-f])(\\\\x[0-9a-f][0-9a-f])(\\\\x[0-9a-f][0-9a-f]))" "\\1\"\n\"" escaped "${escaped}")
  string(APPEND body "    {\"${f}\", std::string(\"${escaped}\")},\n")
endforeach()
string(APPEND body "  };\n  return files;\n}\n}  // namespace aqar\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
