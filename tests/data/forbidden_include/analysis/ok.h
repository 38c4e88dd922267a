// Only allowed edges: nothing is listed for this file.
#include "base/status.h"
#include "doe/catalogue.h"
