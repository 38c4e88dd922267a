// Whether every term of the model can be estimated apart from the others:
// checked by linear algebra on the contrast columns of the runs, so that it
// holds for any orthogonal array and for a design that is none.
#pragma once

#include <vector>

#include "analysis/array_model.h"
#include "base/result.h"
#include "base/stop_signal.h"
#include "doe/array_experiment.h"

namespace l8 {

// Each term spans a space of contrast columns over the runs (centred level
// indicators; for an interaction the cell indicators with the mean and both
// main effects taken out). The model is estimable when each interaction
// spans its full (s_A - 1)(s_B - 1) dimensions and every two terms are
// orthogonal. Fails with a data error otherwise: two factors that are not
// orthogonal; an interaction whose cells do not all occur; an interaction
// that lies within other terms or holds them ("A*B is confounded with
// factor C"); or one that overlaps others in part ("A*B is spread over
// other columns: it overlaps C and D"). Fails with Status::Stopped once
// `stop` (null: never) has a stop signal; it is looked at for every term and
// every pair of terms.
//
// Two terms are compared on the distinct combinations of levels of their
// factors, each weighted by the runs at it, so that the work and the memory
// grow with the runs and the levels, never with the square of the runs; two
// factors whose pairs of levels occur in proportion to their levels' counts
// are orthogonal without more work.
Status CheckEstimable(const ArrayExperiment& experiment, const std::vector<ModelTerm>& terms,
                      StopSignal* stop = nullptr);

}  // namespace l8
