// The text rules every console and report line follows, and by which
// keyboard answers and input-file items are taken apart: number text and
// formatted numbers, the output stream with its column, TAB and print zones,
// and the input items.
#pragma once

#include "report/input_items.h"
#include "report/number_text.h"
#include "report/output_stream.h"
