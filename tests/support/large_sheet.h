// A sheet of many observations for the tests of long steps (the documents
// and the page streamed or stopped): the L9's nine runs, each with as many
// readings as asked.
#pragma once

#include <string>

namespace l8 {

// The L9 of four three-level factors A to D (levels 1 to 3), headed
// A,B,C,D,y1,...,yN with N = `readings`: each reading a one-decimal value
// from 10.0 to 59.9 that depends on its run and column.
std::string L9Sheet(int readings);

}  // namespace l8
