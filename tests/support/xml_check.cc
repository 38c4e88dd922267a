// XmlProblem over expat.
#include "support/xml_check.h"

#include <expat.h>

namespace l8 {

// Hands the whole document to expat in one final call, so empty text or an unclosed element is an
// error too, and reads the position before the parser is freed.
std::string XmlProblem(const std::string& document) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  std::string problem;
  if (XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) ==
      XML_STATUS_ERROR) {
    problem = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
              std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
              std::to_string(XML_GetCurrentColumnNumber(parser));
  }
  XML_ParserFree(parser);
  return problem;
}

}  // namespace l8
