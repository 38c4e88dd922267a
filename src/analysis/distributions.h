// The t and F distributions of the analyses in double precision. This is
// the one place that calls Boost.Math: every other unit of the analysis
// asks for a tail or a quantile here. A failure (a NaN, an infinite result)
// is returned as a non-finite number for the caller to check, never thrown.
#pragma once

namespace l8 {

// P(F(numerator_dof, denominator_dof) > f), the upper tail of the F
// distribution. REQUIRES: both degrees of freedom > 0, f >= 0.
double UpperTailF(double f, double numerator_dof, double denominator_dof);

// The Student t quantile of probability 1 - alpha/2 with alpha = 1 -
// confidence: the half-width factor of a two-sided interval.
// REQUIRES: 0 < confidence < 1, dof > 0.
double TwoSidedT(double confidence, double dof);

}  // namespace l8
