// A well-formedness check of an XML document by a real XML parser (expat),
// for tests of the pictures: encoding, nesting, escaping and characters.
#pragma once

#include <string>

namespace l8 {

// Parses `document` as UTF-8 XML. Returns an empty text when it is
// well-formed, else the parser's message with the line and column.
std::string XmlProblem(const std::string& document);

}  // namespace l8
