// The t and F distributions, from Boost.Math.
#include "analysis/distributions.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace l8 {
namespace {

// Boost.Math reports a failure as a NaN or infinite result (checked by the
// caller) instead of throwing: the analyses hand failures on as values.
using ErrnoPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
    boost::math::policies::pole_error<boost::math::policies::errno_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

}  // namespace

double UpperTailF(double f, double numerator_dof, double denominator_dof) {
  const boost::math::fisher_f_distribution<double, ErrnoPolicy> dist(numerator_dof,
                                                                     denominator_dof);
  return boost::math::cdf(boost::math::complement(dist, f));
}

double TwoSidedT(double confidence, double dof) {
  const boost::math::students_t_distribution<double, ErrnoPolicy> dist(dof);
  return boost::math::quantile(boost::math::complement(dist, (1.0 - confidence) / 2.0));
}

}  // namespace l8
