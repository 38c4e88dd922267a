// AnovaResult and PoolingDecision: the results of the analysis of a run,
// from the per-run S/N ratios to the optimum levels and the prediction band.
// The analysis does no I/O; the run phases write what it computes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "classic/sn_kind.h"

namespace l8 {

// The S/N labels SNNAME(1..5); index 0 is unused.
inline constexpr const char* SNNAME[6] = {
    "", " SMALLER-THE-BETTER ", " LARGER-THE-BETTER ", " NOMINAL-THE-BEST ",
    " MEAN (FOR ADJ FACTOR)", " CASE # 5 (NAME)"};

// Tables by run use index 1 to 8; tables by factor use index 1 to 7 (the
// L8 columns); level tables use levels 0 to 3, level 0 holding OVMEAN.
struct AnovaResult {
  // Per-run statistics of the observations, runs 1 to 8.
  std::array<float, 9> YMEAN{};       // mean of the values
  std::array<float, 9> YSQMEAN{};     // mean of the squares
  std::array<float, 9> YINVSQMEAN{};  // mean of 1/y^2 (characteristics 2 and 5)
  std::array<float, 9> YINVMEAN{};    // mean of 1/y (characteristics 2 and 5)
  std::array<float, 9> YVAR{};        // sample variance (NOBS > 1)
  std::array<float, 9> SN{};          // S/N ratio in dB

  // Level averages and analysis of variance.
  float MEANFACT[8][4] = {};            // average SN per factor and level
  std::array<int16_t, 8> LEVELS{};      // level count per column as the analysis uses it
  float OVMEAN = 0;                     // overall average
  float TOTSUMSQ = 0;                   // total sum of squares about OVMEAN
  std::array<float, 8> FACTSQ{};        // sum of squares per factor
  std::array<float, 8> MEANSQFACT{};    // mean square per factor
  std::array<int16_t, 8> PCTFACT{};     // contribution in percent
  float TOTFACTSQ = 0;                  // sum of FACTSQ over the factors
  int16_t DOFUSED = 0;                  // degrees of freedom used, the mean included
  int16_t DOFERR = 0;                   // degrees of freedom for error (pooling adds)
  float ERRSQ = 0;                      // TOTSUMSQ - TOTFACTSQ
  float MEANSQERR = 0;                  // error mean square (pooling recomputes)
  float ERRRATIO = 0;                   // MEANSQERR / TOTFACTSQ
  std::array<int16_t, 8> FRATIO{};      // MEANSQFACT / MEANSQERR rounded, after
                                        // pooling; 0 while DOFERR is 0

  // Optimum levels and prediction error.
  std::array<int16_t, 8> OPTLEV{};      // optimum level; 0 for a pooled factor
  std::string OPTMARK[8][4];            // "*" on the optimum level, " " elsewhere
  std::string OPTSETTING;               // factor letters with optimum levels
  float NEFF = 0;                       // effective replications of the prediction
  float PREDVAR = 0;                    // variance of the prediction error
  float SDPRED = 0;                     // two standard deviations of it, dB
  float SDPREDRATIO = 0;                // 10^(SDPRED/20)
};

struct PoolingDecision {
  std::array<bool, 8> POOLFLAG{};  // factor is pooled
  bool POOLABLE = false;           // at least one factor qualified
  bool POOLED = false;             // at least one factor was pooled
  int16_t NACTIVE = 0;             // factors left unpooled
  float POOLSQ = 0;                // pooled error sum of squares
  std::array<float, 8> SDFACT{};   // standard deviation of a level average
};

}  // namespace l8
