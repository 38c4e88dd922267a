#!/usr/bin/env python3
"""Reference values of the analysis of experiments on any orthogonal array,
computed independently of the program (Python standard library only) for
a few fixed experiments.

Each case gives its inputs (the factors with their level names, the runs
in standard order with their levels and observations, null for an empty
cell, and the options) and the analysis the program must produce, in the
layout of the results document.

The analysis of the readings (a raw type, and the means' analysis of any
type, when every run has the same r >= 2 readings) is the ordinary
analysis of an experiment of N r runs, each reading a run at its run's
levels. Every error sum of squares is T less the terms' sums of squares
computed in exact rational arithmetic and rounded once.

The F upper tail and the Student t quantile come from the regularised
incomplete beta function, evaluated here by its continued fraction
(modified Lentz); the t quantile is found by bisection to full double
precision.

Run from the repository root:
    python3 tests/data/array_reference.py > tests/data/array_reference.json
"""

import itertools
import json
import math
from fractions import Fraction

# --- the regularised incomplete beta, F and t ----------------------------


def beta_fraction(a, b, x):
    """The continued fraction of I_x(a, b), for x < (a + 1) / (a + b + 2)."""
    tiny = 1e-300
    c, d = 1.0, 1.0 - (a + b) * x / (a + 1)
    d = 1.0 / (d if abs(d) > tiny else tiny)
    h = d
    for m in range(1, 10000):
        for numerator in (m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m)),
                          -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))):
            d = 1.0 + numerator * d
            d = 1.0 / (d if abs(d) > tiny else tiny)
            c = 1.0 + numerator / c
            c = c if abs(c) > tiny else tiny
            h *= d * c
        if abs(d * c - 1.0) < 1e-17:
            return h
    raise ArithmeticError("the continued fraction does not converge")


def incomplete_beta(a, b, x):
    """I_x(a, b), the regularised incomplete beta function."""
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    log_front = (math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b) +
                 a * math.log(x) + b * math.log1p(-x))
    if x < (a + 1) / (a + b + 2):
        return math.exp(log_front) * beta_fraction(a, b, x) / a
    return 1.0 - math.exp(log_front) * beta_fraction(b, a, 1.0 - x) / b


def f_upper_tail(f, d1, d2):
    """P(F(d1, d2) > f)."""
    return incomplete_beta(d2 / 2, d1 / 2, d2 / (d2 + d1 * f))


def t_two_sided_tail(t, nu):
    """P(|T| > t) for T ~ Student t(nu)."""
    return incomplete_beta(nu / 2, 0.5, nu / (nu + t * t))


def t_quantile(confidence, nu):
    """t with P(|T| > t) = 1 - confidence, by bisection."""
    alpha = 1.0 - confidence
    lo, hi = 0.0, 1.0
    while t_two_sided_tail(hi, nu) > alpha:
        hi *= 2
    while True:
        mid = (lo + hi) / 2
        if mid <= lo or mid >= hi:
            return mid
        if t_two_sided_tail(mid, nu) > alpha:
            lo = mid
        else:
            hi = mid


# --- arrays ---------------------------------------------------------------

L4 = [[1, 1, 1], [1, 2, 2], [2, 1, 2], [2, 2, 1]]
L8 = [[1, 1, 1, 1, 1, 1, 1], [1, 1, 1, 2, 2, 2, 2], [1, 2, 2, 1, 1, 2, 2],
      [1, 2, 2, 2, 2, 1, 1], [2, 1, 2, 1, 2, 1, 2], [2, 1, 2, 2, 1, 2, 1],
      [2, 2, 1, 1, 2, 2, 1], [2, 2, 1, 2, 1, 1, 2]]
L9 = [[i + 1, j + 1, (i + j) % 3 + 1, (2 * i + j) % 3 + 1] for i in range(3) for j in range(3)]
# Column c of run r: the parity of the bits of c in r - 1, the first column
# the slowest (column 1 is bit 3, column 2 bit 2, column 4 bit 1, column 8
# bit 0), so that column i XOR column j carries their interaction.
L16 = [[1 + bin((((r >> 3) & 1) * 1 | ((r >> 2) & 1) * 2 | ((r >> 1) & 1) * 4 |
                 (r & 1) * 8) & c).count("1") % 2 for c in range(1, 16)] for r in range(16)]
L18 = [[1, 1, 1, 1, 1, 1, 1, 1], [1, 1, 2, 2, 2, 2, 2, 2], [1, 1, 3, 3, 3, 3, 3, 3],
       [1, 2, 1, 1, 2, 2, 3, 3], [1, 2, 2, 2, 3, 3, 1, 1], [1, 2, 3, 3, 1, 1, 2, 2],
       [1, 3, 1, 2, 1, 3, 2, 3], [1, 3, 2, 3, 2, 1, 3, 1], [1, 3, 3, 1, 3, 2, 1, 2],
       [2, 1, 1, 3, 3, 2, 2, 1], [2, 1, 2, 1, 1, 3, 3, 2], [2, 1, 3, 2, 2, 1, 1, 3],
       [2, 2, 1, 2, 3, 1, 3, 2], [2, 2, 2, 3, 1, 2, 1, 3], [2, 2, 3, 1, 2, 3, 2, 1],
       [2, 3, 1, 3, 2, 3, 1, 2], [2, 3, 2, 1, 3, 1, 2, 3], [2, 3, 3, 2, 1, 2, 3, 1]]


def check_strength_two(rows):
    """Every pair of columns shows each pair of levels equally often."""
    n, k = len(rows), len(rows[0])
    for i, j in itertools.combinations(range(k), 2):
        si, sj = max(r[i] for r in rows), max(r[j] for r in rows)
        for a in range(1, si + 1):
            for b in range(1, sj + 1):
                count = sum(1 for r in rows if r[i] == a and r[j] == b)
                assert count * si * sj == n, (i, j, a, b)


for array in (L4, L8, L9, L16, L18):
    check_strength_two(array)

# --- the S/N types --------------------------------------------------------


def variance(y):
    """The sample variance; exactly 0 when every reading is the same."""
    if len(y) < 2:
        return None
    if len(set(y)) == 1:
        return 0.0
    mean = sum(y) / len(y)
    return sum((v - mean) ** 2 for v in y) / (len(y) - 1)


def sn_value(kind, y, resolution=None):
    """The run's S/N ratio and whether a resolution floored its variance."""
    n = len(y)
    mean = sum(y) / n
    var = variance(y)
    floored = False
    if var is not None:
        var = math.sqrt(var) ** 2  # the square of the standard deviation, s^2
    if resolution is not None and var is not None and var < resolution ** 2 / 12:
        var, floored = resolution ** 2 / 12, True
    return sn_formula(kind, y, mean, var), floored


def sn_formula(kind, y, mean, var):
    n = len(y)
    if kind == "smaller":
        return -10 * math.log10(sum(v * v for v in y) / n)
    if kind == "larger":
        return -10 * math.log10(sum(1 / (v * v) for v in y) / n)
    if kind == "nominal":
        return 10 * math.log10(mean * mean / var)
    if kind == "mean":
        return 10 * math.log10(mean)
    if kind == "inverse-mean":
        return -10 * math.log10(sum(1 / v for v in y) / n)
    if kind == "nominal-variance":
        return -10 * math.log10(var)
    return mean  # raw, raw-smaller


# --- the analysis ---------------------------------------------------------


class Model:
    """The factors, the runs' levels and the terms of one case."""

    def __init__(self, case, per_run=1):
        """per_run > 1: the model of the readings, each run's row repeated
        per_run times."""
        self.letters = [f["letter"] for f in case["factors"]]
        self.levels = [len(f["level_names"]) for f in case["factors"]]
        self.rows = [run["levels"] for run in case["runs"] for _ in range(per_run)]
        self.per_run = per_run
        self.n = len(self.rows)
        k = len(self.letters)
        self.terms = [(self.letters[f], (f,)) for f in range(k)]
        for a, b in case["options"]["interactions"]:
            a, b = min(a, b), max(a, b)
            self.terms.append((self.letters[a] + "*" + self.letters[b], (a, b)))

    def dof(self, term):
        d = 1
        for f in term[1]:
            d *= self.levels[f] - 1
        return d

    def cell_mean(self, values, factors, cell):
        """The mean of the runs in `cell`, as the first run's value plus the
        mean deviation from it (exact when the values are equal), and the
        number of those runs."""
        picked = [v - values[0] for v, row in zip(values, self.rows)
                  if all(row[f] == c for f, c in zip(factors, cell))]
        return values[0] + sum(picked) / len(picked), len(picked)

    def cells(self, factors):
        return itertools.product(*[range(1, self.levels[f] + 1) for f in factors])

    def grand_mean(self, values):
        return self.cell_mean(values, (), ())[0]

    def between_ss(self, values, factors):
        """Sum of squares of the cell means of `factors` about the grand mean."""
        grand = self.grand_mean(values)
        total = 0.0
        for cell in self.cells(factors):
            m, count = self.cell_mean(values, factors, cell)
            total += count * (m - grand) ** 2
        return total

    def term_ss(self, values, term):
        factors = term[1]
        if len(factors) == 1:
            return self.between_ss(values, factors)
        # Never below 0, as the program does with rounding.
        return max(0.0, self.between_ss(values, factors) -
                   self.between_ss(values, factors[:1]) - self.between_ss(values, factors[1:]))


def main_effect_of_unpooled(model, pooled, t):
    name, factors = model.terms[t]
    if len(factors) != 1:
        return False
    return any(len(f) == 2 and factors[0] in f and not pooled[u]
               for u, (_, f) in enumerate(model.terms))


def significant(ms, d, error_ss, error_dof):
    """The percent rule's guard: a term significant at 0.05 against the
    error before pooling (or of positive mean square against an error mean
    square of 0) is kept."""
    if error_dof < 1:
        return False
    ve = error_ss / error_dof
    if ve == 0:
        return ms > 0
    return f_upper_tail(ms / ve, d, error_dof) <= 0.05


def pool_up(model, alpha, ss, error_ss, error_dof):
    k = len(model.terms)
    pooled = [False] * k
    ms = [ss[t] / model.dof(model.terms[t]) for t in range(k)]
    while True:
        free = [t for t in range(k)
                if not pooled[t] and not main_effect_of_unpooled(model, pooled, t)]
        if not free:
            return pooled
        t = min(free, key=lambda u: (ms[u], u))
        if ms[t] > 0 and error_dof > 0:
            ve = error_ss / error_dof
            if ve == 0 or f_upper_tail(ms[t] / ve, model.dof(model.terms[t]), error_dof) <= alpha:
                return pooled
        pooled[t] = True
        error_ss += ss[t]
        error_dof += model.dof(model.terms[t])


def choose_pooled(model, rule, ss, total, error_dof, error_ss=0.0):
    k = len(model.terms)
    pooled = [False] * k
    if rule == "none":
        return pooled
    if isinstance(rule, str) and rule.startswith("up"):
        alpha = float(rule[3:]) if rule.startswith("up=") else 0.1
        return pool_up(model, alpha, ss, error_ss, error_dof)
    if rule == "percent":
        if total > 0:
            for t in range(k):
                p = 100 * ss[t] / total
                d = model.dof(model.terms[t])
                pooled[t] = ((p < 5 or p < 30 / k) and
                             not significant(ss[t] / d, d, error_ss, error_dof))
        for t in range(k):
            if main_effect_of_unpooled(model, pooled, t):
                pooled[t] = False
        return pooled
    if rule == "half":
        order = sorted(range(k), key=lambda t: (ss[t] / model.dof(model.terms[t]), t))
        bound = (model.n - 1) // 2
        dof = error_dof
        for t in order:
            if main_effect_of_unpooled(model, pooled, t):
                continue
            d = model.dof(model.terms[t])
            if dof + d <= bound:
                pooled[t] = True
                dof += d
        return pooled
    names = [name for name, _ in model.terms]
    for term in rule:
        if "*" in term:
            a, b = term.split("*")
            if model.letters.index(a) > model.letters.index(b):
                term = b + "*" + a
        pooled[names.index(term)] = True
    return pooled


NOTE = "a note"  # the program's words; the test checks there is one
REASON = "a reason"  # likewise


def block(model, listed, ss, total, error_ss, error_dof, after):
    ms = error_ss / error_dof if error_dof > 0 else None
    out = {"error_dof": error_dof, "error_ss": error_ss, "error_ms": ms,
           "note": None if ms is not None and ms > 0 and total > 0 else NOTE, "terms": []}
    for t in listed:
        name, _ = model.terms[t]
        d = model.dof(model.terms[t])
        row = {"term": name, "dof": d, "ss": ss[t], "ms": ss[t] / d, "f_ratio": None,
               "p_value": None, "percent_raw": 100 * ss[t] / total if total > 0 else None,
               "percent_pure": None}
        if ms is not None and total > 0:
            row["percent_pure"] = 100 * (ss[t] - d * ms) / total
        if ms is not None and ms > 0:
            row["f_ratio"] = (ss[t] / d) / ms
            row["p_value"] = f_upper_tail(row["f_ratio"], d, error_dof)
        out["terms"].append(row)
    if after:
        listed_dof = sum(model.dof(model.terms[t]) for t in listed)
        out["error_percent_pure"] = (100 * (error_ss + listed_dof * ms) / total
                                     if ms is not None and total > 0 else None)
        out["pooled_because"] = [{"term": name, "reason": REASON}
                                 for t, (name, _) in enumerate(model.terms) if t not in listed]
    return out


def exact_error_ss(model, values):
    """The error sum of squares, T less the terms' sums of squares, in exact
    rational arithmetic on the values as given, rounded once at the end (so
    that an error small beside T keeps its digits)."""
    exact = [Fraction(v) for v in values]
    grand = sum(exact) / len(exact)

    def between(factors):
        cells = {}
        for v, row in zip(exact, model.rows):
            cells.setdefault(tuple(row[f] for f in factors), []).append(v)
        return sum(len(c) * (sum(c) / len(c) - grand) ** 2 for c in cells.values())

    error = sum((v - grand) ** 2 for v in exact)
    for _, factors in model.terms:
        error -= between(factors)
        if len(factors) == 2:
            error += between(factors[:1]) + between(factors[1:])
    return float(error)


def anova(model, values, rule, note=None):
    """The analysis of one value per row of the model: per run, or per
    reading for the model of the readings; the error is the residual sum of
    squares about the full model."""
    grand = model.grand_mean(values)
    total = sum((v - grand) ** 2 for v in values)
    ss = [model.term_ss(values, term) for term in model.terms]
    error_ss = exact_error_ss(model, values)
    # On the runs, an error this small is rounding (the terms take every
    # degree of freedom), as the program takes it.
    if model.per_run == 1 and error_ss < 1e-12 * total:
        error_ss = 0.0
    error_dof = model.n - 1 - sum(model.dof(term) for term in model.terms)
    pooled = choose_pooled(model, rule, ss, total, error_dof, error_ss)
    k = len(model.terms)
    out = {"total_ss": total, "total_dof": model.n - 1, "readings": model.per_run > 1,
           "note": note,
           "before_pooling": block(model, range(k), ss, total, error_ss, error_dof, False)}
    pooled_ss = error_ss + sum(ss[t] for t in range(k) if pooled[t])
    pooled_dof = error_dof + sum(model.dof(model.terms[t]) for t in range(k) if pooled[t])
    out["after_pooling"] = block(model, [t for t in range(k) if not pooled[t]], ss, total,
                                 pooled_ss, pooled_dof, True)
    out["pooled"] = [model.terms[t][0] for t in range(k) if pooled[t]]
    return out, pooled, ss


def predicted(model, values, counted, levels):
    """eta-hat over the counted terms at `levels`, and the dof counted."""
    grand = model.grand_mean(values)
    value, dof = grand, 0
    for t, (name, factors) in enumerate(model.terms):
        if not counted[t] or any(levels[f] == 0 for f in factors):
            continue
        if len(factors) == 1:
            value += model.cell_mean(values, factors, [levels[factors[0]]])[0] - grand
        else:
            a, b = factors
            value += (model.cell_mean(values, factors, [levels[a], levels[b]])[0] -
                      model.cell_mean(values, (a,), [levels[a]])[0] -
                      model.cell_mean(values, (b,), [levels[b]])[0] + grand)
        dof += model.dof(model.terms[t])
    return value, dof


class Side:
    """One model after its pooling: the model (of the runs or of the
    readings), its values, what it pools, and its t and error mean square."""

    def __init__(self, model, values, result, confidence):
        self.model, self.values = model, values
        self.anova, self.pooled, self.ss = result
        dof = self.anova["after_pooling"]["error_dof"]
        self.t = t_quantile(confidence, dof) if dof > 0 else None
        self.ve = self.anova["after_pooling"]["error_ms"]

    def kept(self):
        """The factors of the terms left after pooling."""
        return {f for t, (_, fs) in enumerate(self.model.terms) if not self.pooled[t] for f in fs}

    def predict(self, levels, confirmation_runs):
        counted = [not p for p in self.pooled]
        value, dof = predicted(self.model, self.values, counted, levels)
        n_eff = self.model.n / (1 + dof)
        ci = pi = None
        if self.t is not None:
            c = self.t * math.sqrt(self.ve / n_eff)
            w = self.t * math.sqrt(self.ve * (1 / n_eff +
                                             1 / (confirmation_runs * self.model.per_run)))
            ci, pi = [value - c, value + c], [value - w, value + w]
        return value, n_eff, ci, pi


def prediction(eta, mean, levels, r):
    db, n_eff, ci, pi = eta.predict(levels, r)
    m, m_eff, m_ci, m_pi = mean.predict(levels, r)
    return {"levels": list(levels), "predicted_db": db, "predicted_mean": m,
            "effective_replications": n_eff, "t": eta.t,
            "confidence_interval_db": ci, "prediction_interval_db": pi,
            "mean_effective_replications": m_eff, "mean_t": mean.t,
            "mean_confidence_interval": m_ci, "mean_prediction_interval": m_pi}


def optimum_levels(model, eta, pooled, minimise):
    k = len(model.letters)
    counted = [not p for p in pooled]
    links = [f for t, (_, f) in enumerate(model.terms) if len(f) == 2 and not pooled[t]]
    levels = [0] * k
    seen = set()
    for f in range(k):
        if f in seen or pooled[f]:
            continue
        group = {f}
        while True:
            grown = group | {x for a, b in links if a in group or b in group for x in (a, b)}
            if grown == group:
                break
            group = grown
        group = sorted(group)
        seen |= set(group)
        best = None
        for combo in model.cells(group):  # lexicographic, last factor fastest
            trial = [0] * k
            for g, c in zip(group, combo):
                trial[g] = c
            value = predicted(model, eta, counted, trial)[0]
            if best is None or (value < best[0] if minimise else value > best[0]):
                best = (value, combo)
        for g, c in zip(group, best[1]):
            levels[g] = c
    return levels


def response(model, values):
    rows = []
    for f, letter in enumerate(model.letters):
        m = [model.cell_mean(values, (f,), [j])[0] for j in range(1, model.levels[f] + 1)]
        rows.append({"letter": letter, "levels": m, "delta": max(m) - min(m)})
    for row in rows:
        row["rank"] = 1 + sum(1 for other in rows if other["delta"] > row["delta"])
    return rows


def adjusted(eta, mean, optimum, target):
    """The factors that move the mean only (pooled in the S/N model, kept in
    the means'), and the optimum with their levels chosen together for the
    predicted mean nearest the target (ties: the smallest levels in letter
    order)."""
    model = eta.model
    factors = [f for f in range(len(model.letters)) if f not in eta.kept() and f in mean.kept()]
    best = None
    for combo in itertools.product(*[range(1, model.levels[f] + 1) for f in factors]):
        levels = list(optimum)
        for f, c in zip(factors, combo):
            levels[f] = c
        distance = abs(mean.predict(levels, 1)[0] - target)
        if best is None or distance < best[0]:
            best = (distance, levels)
    return factors, best[1]


def adjustment(eta, mean, factors, optimum, target):
    out = {"factors": [{"letter": eta.model.letters[f], "level": optimum["levels"][f]}
                       for f in factors],
           "predicted_mean": optimum["predicted_mean"],
           "mean_confidence_interval": optimum["mean_confidence_interval"],
           "mean_prediction_interval": optimum["mean_prediction_interval"],
           "distance_to_target": abs(optimum["predicted_mean"] - target),
           "note": None if factors else NOTE}
    return out


def readings_of(case):
    """The readings of each run as analysed (turned by the ideal value)."""
    ideal = case["options"]["ideal"]
    return [[v if ideal is None else abs(v - ideal) for v in run["observations"]
             if v is not None] for run in case["runs"]]


def analyse(case):
    options = case["options"]
    kind = options["sn_type"]
    readings = readings_of(case)
    runs = []
    for run, y in zip(case["runs"], readings):
        var = variance(y)
        sn, floored = sn_value(kind, y, options.get("resolution"))
        runs.append({"run": run["run"], "levels": run["levels"],
                     "observations": run["observations"], "mean": sum(y) / len(y),
                     "std_dev": math.sqrt(var) if var is not None else None,
                     "sn_db": sn, "variance_floored": floored})
    per_run = len(readings[0]) if all(len(y) == len(readings[0]) for y in readings) else 0
    note = None if per_run else NOTE
    model = Model(case)
    rule = options["pooling"]
    confidence, r = options["confidence"], options["confirmation_runs"]
    eta_values = [x["sn_db"] for x in runs]
    means = [x["mean"] for x in runs]
    if per_run >= 2:
        reading_model = Model(case, per_run)
        mean = Side(reading_model, [v for y in readings for v in y],
                    anova(reading_model, [v for y in readings for v in y], rule), confidence)
    else:
        mean = Side(model, means, anova(model, means, rule, note), confidence)
    raw = kind in ("raw", "raw-smaller")
    eta = mean if raw else Side(model, eta_values, anova(model, eta_values, rule), confidence)
    best = optimum_levels(eta.model, eta.values, eta.pooled, kind == "raw-smaller")
    factors = []
    if options["target"] is not None:
        factors, best = adjusted(eta, mean, best, options["target"])
    optimum = prediction(eta, mean, best, r)
    out = {
        "runs": runs,
        "anova": eta.anova,
        "optimum": optimum,
        "predictions": [prediction(eta, mean, p, r) for p in options["predictions"]],
        "response": {"sn_db": response(model, eta_values), "mean": response(model, means),
                     "std_dev": (response(model, [x["std_dev"] for x in runs])
                                 if all(x["std_dev"] is not None for x in runs) else None)},
        "interactions": [
            {"term": name, "cells": [[model.cell_mean(eta_values, f, [i, j])[0]
                                      for j in range(1, model.levels[f[1]] + 1)]
                                     for i in range(1, model.levels[f[0]] + 1)]}
            for name, f in model.terms if len(f) == 2],
        "anova_mean": mean.anova,
        "adjustment": None,
    }
    if options["target"] is not None:
        out["adjustment"] = adjustment(eta, mean, factors, optimum, options["target"])
    return out


# --- the cases ------------------------------------------------------------

LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def case(name, array, columns, observations, **options):
    """A case on the columns (1-based) of `array`; observations[r] per run."""
    factors = []
    for k, c in enumerate(columns):
        count = max(row[c - 1] for row in array)
        factors.append({"letter": LETTERS[k], "name": "factor %d" % (k + 1),
                        "level_names": ["%s%d" % (LETTERS[k].lower(), j)
                                        for j in range(1, count + 1)]})
    runs = [{"run": r + 1, "levels": [row[c - 1] for c in columns],
             "observations": observations[r]} for r, row in enumerate(array)]
    full = {"sn_type": "smaller", "ideal": None, "target": None, "interactions": [],
            "pooling": "percent", "predictions": [], "confidence": 0.95,
            "confirmation_runs": 4}
    full.update(options)
    inputs = {"factors": factors, "runs": runs, "options": full}
    return {"name": name, "inputs": inputs, "expected": analyse(inputs)}


def smooth(values, seed):
    """Deterministic made-up noise: a sine of the run index."""
    return [round(v + 0.37 * math.sin(seed * (k + 1) * 1.7), 3) for k, v in enumerate(values)]


def readings_cases():
    """The analysis of the readings of replicated experiments."""
    out = []
    # An L8 porosity study, seven factors and two readings a run: the terms
    # take the runs' 7 degrees of freedom and the replicates give the error
    # its 8.
    porosity = [smooth([30 - 4 * r[0] + 1.2 * r[1] - 0.8 * r[2] + 0.3 * r[3] + 0.5 * r[5],
                        30.6 - 4 * r[0] + 1.2 * r[1] - 0.8 * r[2] + 0.1 * r[4]], s + 11)
                for s, r in enumerate(L8)]
    out.append(case("l8_readings_porosity", L8, list(range(1, 8)), porosity,
                    sn_type="raw-smaller", pooling="none", predictions=[[1, 2, 0, 0, 0, 0, 0]]))
    out.append(case("l8_readings_porosity_half", L8, list(range(1, 8)), porosity,
                    sn_type="raw-smaller", pooling="half"))
    # An L16 with A*B (column 3), three readings a run, the percent rule.
    l16_cols = [1, 2, 4, 8, 15]
    l16_y = []
    for s, row in enumerate(L16):
        a, b, c, d, e = [row[x - 1] for x in l16_cols]
        base = 50 + 2 * a + 1.5 * b + 1.8 * (a == b) + 0.9 * c + 0.08 * d + 0.05 * e
        l16_y.append(smooth([base, base + 0.4, base - 0.3], s + 17))
    out.append(case("l16_readings_interaction", L16, l16_cols, l16_y, sn_type="raw",
                    interactions=[[0, 1]], predictions=[[2, 2, 0, 1, 0]]))
    # The same L8 with a reading missing: the analysis stays on the run means.
    missing = [list(y) for y in porosity]
    missing[2][1] = None
    out.append(case("l8_readings_missing", L8, list(range(1, 8)), missing, sn_type="raw-smaller",
                    pooling="none"))
    # Readings at the magnitude bounds: 1e-100 and 1e100 times ordinary values.
    tiny = [[v * 1e-100 for v in y] for y in porosity]
    out.append(case("l8_readings_tiny", L8, list(range(1, 8)), tiny, sn_type="raw-smaller",
                    pooling="half"))
    huge = [[min(v * 1e99 / 40, 1e100) for v in y] for y in porosity]
    out.append(case("l8_smaller_huge", L8, list(range(1, 8)), huge, sn_type="smaller"))
    return out


def pooling_up_cases():
    out = []
    # A saturated L8: no error before pooling, so the smallest mean square is
    # pooled first, then the rule goes on while p > 0.1.
    sat_y = [[round(20 + 2.5 * r[0] + 1.1 * r[1] + 0.6 * r[2] + 0.09 * r[3] + 0.05 * r[4] +
                    0.02 * r[5] + 0.01 * math.sin(3.1 * k) + 0.03 * r[6], 4)]
             for k, r in enumerate(L8)]
    out.append(case("l8_pool_up_saturated", L8, list(range(1, 8)), sat_y, sn_type="larger",
                    pooling="up"))
    # An L16 with six factors, A*B on column 3 and free columns; up=0.2.
    cols = [1, 2, 4, 8, 5, 10]
    y = []
    for s, row in enumerate(L16):
        a, b, c, d, e, f = [row[x - 1] for x in cols]
        base = 12 + 1.2 * a + 0.3 * b + 0.9 * (a == b) + 0.25 * c + 0.02 * d + 0.12 * e + 0.5 * f
        noise = 0.03 * math.sin(2.3 * (s + 1))
        y.append([round(base + noise, 4), round(base * 1.04 - noise, 4)])
    out.append(case("l16_pool_up_free", L16, cols, y, sn_type="smaller",
                    interactions=[[0, 1]], pooling="up=0.2"))
    return out


def two_model_cases():
    out = []
    # An L9 nominal where D scales the readings: pooled in the S/N model,
    # kept in the means'; predictions at each level of D differ in the mean
    # only. No target: the optimum leaves D to the user.
    y = []
    for s, (a, b, c, d) in enumerate(L9):
        scale = [1.0, 1.3, 1.7][d - 1]
        spread = [0.3, 0.8, 1.5][a - 1] * [1.0, 1.2, 0.9][b - 1]
        y.append([round(scale * (20 + 0.1 * c + spread * w), 4)
                  for w in (-1.0, 0.2 * ((s % 3) - 1), 1.0)])
    out.append(case("l9_mean_model", L9, [1, 2, 3, 4], y, sn_type="nominal",
                    predictions=[[1, 1, 0, 1], [1, 1, 0, 3]]))
    # An L8 nominal with two scaling factors C and D and a target: their
    # levels are chosen together.
    y8 = []
    for s, r in enumerate(L8):
        # Columns 4 and 7 (C and D) scale, 1 and 2 (A and B) spread.
        scale = [1.0, 1.45][r[3] - 1] * [1.0, 1.2][r[6] - 1]
        spread = [0.2, 1.1][r[0] - 1] * [1.0, 1.4][r[1] - 1]
        y8.append([round(scale * (30 + spread * w + 0.01 * r[5]), 4)
                   for w in (-1.0, 0.6 * math.sin(1.3 * (s + 1)), 1.0)])
    out.append(case("l8_two_adjustment_factors", L8, [1, 2, 4, 7, 6], y8, sn_type="nominal",
                    target=40.0))
    out.append(case("l8_no_adjustment_factor", L8, [1, 2, 4, 7, 6], y8, sn_type="nominal-variance",
                    target=40.0, pooling="none"))
    return out


def resolution_cases():
    out = []
    # Run 3's readings are equal and run 6's spread is below the gauge's
    # step 0.1: both variances are taken as 0.1^2 / 12.
    y = [[10.2, 10.5, 10.3], [11.1, 11.6, 11.4], [10.7, 10.7, 10.7], [12.0, 12.6, 12.2],
         [10.1, 10.9, 10.5], [11.30, 11.31, 11.30], [10.8, 11.5, 11.1], [12.2, 13.1, 12.5]]
    out.append(case("l8_resolution_nominal", L8, [1, 2, 4], y, sn_type="nominal",
                    resolution=0.1))
    out.append(case("l8_resolution_variance", L8, [1, 2, 4], y, sn_type="nominal-variance",
                    resolution=0.1, pooling="none"))
    return out


def main():
    cases = []
    # L9, four three-level factors: every degree of freedom taken, so no
    # error before pooling; the percent rule pools the small terms.
    l9_y = [[round(10 + 2 * a + (b - 2) ** 2 + 0.3 * c + 0.05 * d + 0.1 * k, 3)
             for k in range(2)] for a, b, c, d in L9]
    cases.append(case("l9_no_error", L9, [1, 2, 3, 4], l9_y, sn_type="larger",
                      predictions=[[1, 0, 0, 0], [3, 1, 2, 1]]))
    # L18, a two-level and seven three-level factors with A*B (carried by no
    # column): no error before pooling; the half rule.
    l18_y = [smooth([5 + r[0] + 0.8 * r[1] + 0.4 * r[2] * r[0] + 0.2 * r[3] + 0.1 * r[4],
                     6 + r[0] + 0.7 * r[1] - 0.3 * r[5]], s + 1)
             for s, r in enumerate(L18)]
    cases.append(case("l18_half", L18, list(range(1, 9)), l18_y, sn_type="nominal",
                      interactions=[[1, 0]], pooling="half", confidence=0.9,
                      confirmation_runs=3))
    # L16, six two-level factors and two interactions (A*B in column 3,
    # C*D in column 12), two observations per run.
    l16_cols = [1, 2, 4, 8, 7, 11]
    l16_y = []
    for s, row in enumerate(L16):
        a, b, c, d, e, f = [row[x - 1] for x in l16_cols]
        base = 20 + 3 * a + 2 * b + 1.5 * (a == b) + 1.2 * c + 0.9 * d + 2.1 * (c != d) + 0.4 * e
        l16_y.append(smooth([base, base + 1.1 + 0.2 * f], s + 3))
    cases.append(case("l16_interactions", L16, l16_cols, l16_y,
                      interactions=[[0, 1], [3, 2]], predictions=[[2, 1, 0, 0, 1, 0]]))
    # L4, two factors and an empty column, one observation missing.
    l4_y = [[3.2, 3.5], [4.1, None], [2.7, 2.9], [3.9, 4.4]]
    cases.append(case("l4_missing", L4, [1, 2], l4_y, sn_type="mean", pooling="none",
                      confidence=0.99))
    # L8, raw means with A*B on the free column 3: the optimum of A and B is
    # taken over their four combinations; an ideal value; a pooling list.
    l8_y = [smooth([7 + r[0] + 0.5 * r[1] - 1.4 * (r[0] == r[1]) + 0.3 * r[3],
                    7.5 + r[0] + 0.2 * r[4]], s + 5) for s, r in enumerate(L8)]
    cases.append(case("l8_raw", L8, [1, 2, 4, 5, 6], l8_y, sn_type="raw", ideal=1.5,
                      interactions=[[0, 1]], pooling=["E", "D"],
                      predictions=[[1, 2, 0, 1, 0], [0, 0, 2, 0, 0]]))
    cases.append(case("l8_raw_smaller", L8, [1, 2, 4, 5, 6], l8_y, sn_type="raw-smaller",
                      interactions=[[0, 1]], pooling="half"))
    # L8, the half rule with A*B strong and B weak: B comes first in the
    # order of mean squares and is skipped while A*B is not pooled.
    skip_y = [smooth([10 + 3 * (r[0] == r[1]) + 0.01 * r[1] + 0.3 * r[3] + 1.0 * r[6]], s + 2)
              for s, r in enumerate(L8)]
    cases.append(case("l8_half_skip", L8, [1, 2, 4, 7], skip_y, interactions=[[0, 1]],
                      pooling="half"))
    # L9 nominal with a target: D scales the observations (so moves the
    # mean and not the S/N ratio) and becomes the adjustment factor.
    target_y = []
    for s, (a, b, c, d) in enumerate(L9):
        scale = [1.0, 1.25, 1.6][d - 1]
        spread = [0.4, 0.9, 1.7][a - 1] * [1.0, 1.3, 0.8][b - 1]
        target_y.append([round(scale * (10 + 0.2 * c + spread * w), 4)
                         for w in (-1.0, 0.15 * ((s % 3) - 1), 1.0)])
    cases.append(case("l9_target", L9, [1, 2, 3, 4], target_y, sn_type="nominal",
                      target=14.0, pooling="percent"))
    cases.append(case("l9_target_variance", L9, [1, 2, 3, 4], target_y,
                      sn_type="nominal-variance", target=11.0, pooling="half"))
    cases += readings_cases() + pooling_up_cases() + two_model_cases() + resolution_cases()
    json.dump({"cases": cases}, __import__("sys").stdout, indent=1)
    print()


if __name__ == "__main__":
    main()
