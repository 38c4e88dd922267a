// The rows of the catalogue's arrays, other than the L8, as the public
// design library prints them: one text per run in standard order, one digit
// per column giving its level. The L8's rows are the one table of
// l8_rows.h and are not repeated here.
#pragma once

#include <span>
#include <string_view>

namespace l8 {

// The printed rows of the array called `name` ("L4", "L16b", ...), or an
// empty span when there are none (the L8 and any unknown name). The L18 is
// printed with a six-level first column that stands for its columns 1 and 2
// (see catalogue.cc). The texts live for the whole program.
std::span<const std::string_view> PublishedRows(std::string_view name);

}  // namespace l8
