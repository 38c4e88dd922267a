// A page header that includes a classic header beside its allowed ones.
#include "results/results_json.h"
#include "doe/catalogue.h"
#include "classic/screen.h"
