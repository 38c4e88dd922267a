#include <Eigen/Dense>
#include <boost/math/distributions/normal.hpp>
