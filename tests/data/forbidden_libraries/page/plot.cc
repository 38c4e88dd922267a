#include <CLI/App.hpp>
#include <Eigen/Dense>
