#!/usr/bin/env python3
"""Reference values of the companion statistics, computed independently of
the program (Python standard library only) for a few fixed experiments.

Each case gives the inputs of the computation (the single-precision S/N
ratios of the runs as the program computes them, the pooled factors, the
optimum levels, the classic band, the measured values, the settings passes
and the options) and the "statistics" object the program must produce.
The S/N ratios, pooling, optimum and band of the bundled examples were
taken from the program's own analysis of examples/*.PAR/DAT.

The Student t distribution uses the closed forms for whole degrees of
freedom (series in the angle theta = atan(t / sqrt(nu))), F(1, nu) upper
tails are two-sided t tails of sqrt(F), and the t quantile is found by
bisection to full double precision.

Run from the repository root:
    python3 tests/data/statistics_reference.py > tests/data/statistics_reference.json
"""

import json
import math
import struct
import sys

L8 = [
    None,
    [None, 1, 1, 1, 1, 1, 1, 1],
    [None, 1, 1, 1, 2, 2, 2, 2],
    [None, 1, 2, 2, 1, 1, 2, 2],
    [None, 1, 2, 2, 2, 2, 1, 1],
    [None, 2, 1, 2, 1, 2, 1, 2],
    [None, 2, 1, 2, 2, 1, 2, 1],
    [None, 2, 2, 1, 1, 2, 2, 1],
    [None, 2, 2, 1, 2, 1, 1, 2],
]


def single(x):
    """The IEEE single nearest to x, as a Python float."""
    return struct.unpack("f", struct.pack("f", x))[0]


def single_text(x):
    """The shortest decimal that reads back to the single x."""
    for digits in range(1, 10):
        text = "%.*g" % (digits, x)
        if single(float(text)) == x:
            return float(text)
    raise ValueError(x)


# --- Student t with whole degrees of freedom ------------------------------

def t_two_sided_tail(t, nu):
    """P(|T| > t) for T ~ Student t(nu), t >= 0, nu a whole number >= 1."""
    theta = math.atan(t / math.sqrt(nu))
    s, c = math.sin(theta), math.cos(theta)
    c2 = c * c
    if nu % 2 == 1:
        # P(|T| < t) = (2/pi) (theta + s c sum_{j < m} b_j c^(2j)), m = (nu-1)/2,
        # b_j = (2j)!! / (2j+1)!!; the full series sums to (pi/2 - theta)/(s c).
        m = (nu - 1) // 2
        head = lambda: (2 / math.pi) * (theta + s * c * partial(m, odd_term, c2))
        rest = lambda: (2 / math.pi) * s * c * remainder(m, odd_term, c2)
    else:
        # P(|T| < t) = s sum_{j < m} a_j c^(2j), m = nu/2,
        # a_j = (2j-1)!! / (2j)!!; the full series sums to 1/s.
        m = nu // 2
        head = lambda: s * partial(m, even_term, c2)
        rest = lambda: s * remainder(m, even_term, c2)
    # Far in the tail the remainder series keeps every digit; near the
    # centre it converges slowly and the direct form loses none.
    return rest() if c2 < 0.9 else 1.0 - head()


def odd_term(j):
    return 1.0 if j == 0 else odd_term(j - 1) * (2 * j) / (2 * j + 1)


def even_term(j):
    return 1.0 if j == 0 else even_term(j - 1) * (2 * j - 1) / (2 * j)


def partial(m, term, c2):
    total, a, power = 0.0, 1.0, 1.0
    for j in range(m):
        a = term(j)
        total += a * power
        power *= c2
    return total


def remainder(m, term, c2):
    a = term(m)
    power = c2 ** m
    total = 0.0
    j = m
    while True:
        piece = a * power
        total += piece
        if piece < total * 1e-18:
            return total
        j += 1
        a = a * ((2 * j) / (2 * j + 1) if term is odd_term else (2 * j - 1) / (2 * j))
        power *= c2


def f1_upper_tail(f, nu):
    """P(F(1, nu) > f)."""
    return t_two_sided_tail(math.sqrt(f), nu)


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


# --- the statistics -------------------------------------------------------

def level_means(values, column):
    sums = [0.0, 0.0]
    for r in range(1, 9):
        sums[L8[r][column] - 1] += values[r]
    return [sums[0] / 4, sums[1] / 4]


def characteristic(kind, yideal, ymax, p):
    d = 10 ** (-p / 20)
    if kind == 1:
        return abs(yideal - d) if yideal >= ymax else abs(yideal + d)
    if kind == 2:
        return 1 / d
    if kind == 3:
        return d
    if kind == 4:
        return 10 ** (p / 10)
    return None


def analysis(case, factors, ss, total, error_ss, dof, with_percent):
    ms = error_ss / dof if dof > 0 else None
    rows = []
    for f in factors:
        row = {"letter": case["letters"][f - 1], "ss": ss[f], "f_ratio": None, "p_value": None,
               "percent_raw": 100 * ss[f] / total, "percent_pure": None}
        if ms is not None:
            row["percent_pure"] = 100 * (ss[f] - ms) / total
            row["f_ratio"] = ss[f] / ms
            row["p_value"] = f1_upper_tail(row["f_ratio"], dof)
        rows.append(row)
    out = {"error_dof": dof, "error_ms": ms}
    if with_percent:
        out["error_percent_pure"] = (None if ms is None else
                                     100 * (error_ss + len(factors) * ms) / total)
    out["factors"] = rows
    out["note"] = None if ms is not None else "no error degree of freedom"
    return out


def prediction(case, means, eta_bar, t, ve, levels):
    nfact, pooled = case["nfact"], case["pooled"]
    eta = eta_bar
    k = 0
    for f in range(1, nfact + 1):
        if not pooled[f - 1] and levels[f - 1] in (1, 2):
            eta += means[f][levels[f - 1] - 1] - eta_bar
            k += 1
    n = 8 / (1 + k)
    out = {"levels": levels, "predicted_db": eta, "effective_replications": n, "t": t,
           "confidence_interval_db": None, "prediction_interval_db": None,
           "confidence_interval": None, "prediction_interval": None,
           "classic_band_db": single_text(single(case["sdpred"])), "note": None}
    if t is not None:
        r = case["confirmation_runs"]
        ci = t * math.sqrt(ve / n)
        pi = t * math.sqrt(ve * (1 / n + 1 / r))
        for key, half in (("confidence_interval", ci), ("prediction_interval", pi)):
            ends = [eta - half, eta + half]
            out[key + "_db"] = ends
            try:
                translated = [characteristic(case["sn_type"], single(case["yideal"]),
                                             single(case["ymax"]), p) for p in ends]
            except (OverflowError, ZeroDivisionError):
                # An end beyond the double range: the interval is left out.
                out["note"] = "an interval end beyond the range of a double"
                continue
            if translated[0] is not None:
                out[key] = sorted(translated)
    return out


def response(case, values):
    rows = []
    for f in range(1, case["nfact"] + 1):
        m = level_means(values, f)
        rows.append({"letter": case["letters"][f - 1], "levels": m,
                     "delta": max(m) - min(m)})
    for row in rows:
        row["rank"] = 1 + sum(1 for other in rows if other["delta"] > row["delta"])
    return rows


def statistics(case):
    nfact = case["nfact"]
    sn = [None] + [single(x) for x in case["sn"]]
    eta_bar = sum(sn[1:]) / 8
    total = sum((x - eta_bar) ** 2 for x in sn[1:])
    means = [None] + [level_means(sn, c) for c in range(1, 8)]
    ss = [None] + [2 * (m[0] - m[1]) ** 2 for m in means[1:]]
    pooled = case["pooled"]
    # The error as defined: the total less the factors' sums of squares.
    error_ss = total - sum(ss[1:nfact + 1])
    dof = 7 - nfact
    before = analysis(case, range(1, nfact + 1), ss, total, error_ss, dof, False)
    unpooled = [f for f in range(1, nfact + 1) if not pooled[f - 1]]
    error_ss += sum(ss[f] for f in range(1, nfact + 1) if pooled[f - 1])
    dof += sum(1 for p in pooled if p)
    after = analysis(case, unpooled, ss, total, error_ss, dof, True)
    t = t_quantile(case["confidence"], dof) if dof > 0 else None
    ve = after["error_ms"]

    y = [None] + [[single(v) for v in row] for row in case["measured"]]
    n = len(y[1])
    run_mean = [None] + [sum(row) / n for row in y[1:]]
    run_sd = [None] + [math.sqrt(sum((v - sum(row) / n) ** 2 for v in row) / (n - 1))
                       if n >= 2 else None for row in y[1:]]
    return {
        "confidence": case["confidence"],
        "confirmation_runs": case["confirmation_runs"],
        "before_pooling": before,
        "after_pooling": after,
        "optimum": prediction(case, means, eta_bar, t, ve, case["optimum"]),
        "passes": [prediction(case, means, eta_bar, t, ve, p) for p in case["passes"]],
        "response": {"sn_db": response(case, sn), "mean": response(case, run_mean),
                     "std_dev": response(case, run_sd) if n >= 2 else None},
    }


def rows_of(text):
    return [[float(v) for v in line.split(",")] for line in text.strip().splitlines()]


FILLWT = """
201.68, 201.90, 201.56, 201.78, 201.85, 202.08, 201.73, 201.96, 201.54, 201.77, 201.42, 201.65
202.15, 202.43, 201.89, 202.17, 202.37, 202.65, 202.11, 202.39, 201.97, 202.26, 201.71, 202.00
202.06, 202.22, 201.81, 202.08, 202.26, 202.42, 202.01, 202.28, 201.89, 202.06, 201.65, 201.91
202.03, 202.30, 201.89, 202.05, 202.24, 202.51, 202.09, 202.26, 201.87, 202.13, 201.72, 201.89
202.03, 202.29, 201.78, 202.05, 202.23, 202.49, 201.98, 202.25, 201.86, 202.13, 201.62, 201.88
202.37, 202.69, 202.20, 202.52, 202.62, 202.94, 202.45, 202.76, 202.18, 202.50, 202.01, 202.32
203.11, 203.51, 202.73, 203.14, 203.42, 203.83, 203.04, 203.45, 202.85, 203.26, 202.48, 202.89
204.10, 204.43, 203.61, 204.14, 204.51, 204.83, 204.02, 204.55, 203.78, 204.10, 203.29, 203.82
"""

# S/N ratios of a made-up mean-type experiment: mu - e_c at level 1 of
# column c and mu + e_c at level 2, with equal effects for tied ranks.
EFFECTS = [None, 1.5, 0.5, 1.5, 0.25, 0.75, 0.5, 1.0]
TIED_SN = [-10 + sum(-EFFECTS[c] if L8[r][c] == 1 else EFFECTS[c] for c in range(1, 8))
           for r in range(1, 9)]

CASES = [
    {"name": "RESIST nominal-the-best, one error degree of freedom",
     "sn_type": 3, "nfact": 6, "letters": "ABCDEF",
     "sn": [32.5760612, 31.6352196, 31.4289589, 32.0046768, 33.8532524, 28.3539486,
            27.3408718, 26.0756893],
     "pooled": [0, 0, 0, 0, 0, 0], "optimum": [1, 1, 2, 1, 2, 1], "sdpred": 2.03828359,
     "yideal": 0, "ymax": 5.036,
     "measured": rows_of("""
4.604, 4.732, 4.825
4.929, 4.678, 4.823
4.673, 4.778, 4.529
4.784, 5.029, 4.887
4.851, 4.740, 4.659
4.671, 4.521, 4.878
5.036, 4.862, 4.622
4.531, 5.004, 4.805
"""),
     "passes": [[1, 1, 2, 1, 2, 1], [1, 1, 1, 1, 1, 1], [2, 0, 1, 0, 2, 0]],
     "confidence": 0.95, "confirmation_runs": 4},
    {"name": "WELDSP seven factors, no error before pooling",
     "sn_type": 1, "nfact": 7, "letters": "ABCDEFG",
     "sn": [-2.10853362, -1.00870061, -1.08328176, -0.343275934, -8.86919117, -6.00504637,
            -3.24086857, -1.66015458],
     "pooled": [0, 0, 0, 0, 1, 1, 1], "optimum": [1, 2, 1, 2, 0, 0, 0], "sdpred": 1.22795582,
     "yideal": 0, "ymax": 3.06,
     "measured": rows_of("""
1.38, 1.16
1.25, 0.98
1.21, 1.05
1.14, 0.93
3.06, 2.46
2.15, 1.83
1.59, 1.30
1.36, 1.04
"""),
     "passes": [[1, 2, 1, 2, 0, 0, 0], [1, 1, 1, 1, 1, 1, 1]],
     "confidence": 0.9, "confirmation_runs": 2},
    {"name": "SPLD7 type 5, no translation",
     "sn_type": 5, "nfact": 5, "letters": "ABCDE",
     "sn": [1.97446465, 0.385244668, 4.2727561, 2.70891929, 1.50746536, 0.275082797,
            3.02828217, 1.59573269],
     "pooled": [0, 0, 1, 0, 1], "optimum": [1, 2, 0, 1, 0], "sdpred": 0.571992517,
     "yideal": 0, "ymax": 2.78,
     "measured": rows_of("""
1.57, 1.53, 1.63
1.06, 1.12, 1.10
2.63, 2.78, 2.62
1.92, 1.84, 1.84
1.41, 1.48, 1.36
1.02, 1.07, 1.11
1.99, 1.95, 2.09
1.38, 1.53, 1.43
"""),
     "passes": [[1, 2, 0, 1, 0]],
     "confidence": 0.95, "confirmation_runs": 4},
    {"name": "FILLWT smaller-the-better, ideal below the data",
     "sn_type": 1, "nfact": 6, "letters": "ABCDEF",
     "sn": [-4.87387705, -6.80671406, -6.29776573, -6.41335106, -6.28789806, -7.87674856,
            -10.002408, -12.2971058],
     "pooled": [0, 0, 0, 0, 1, 1], "optimum": [1, 1, 2, 1, 0, 0], "sdpred": 1.26479495,
     "yideal": 200, "ymax": 204.83,
     "measured": rows_of(FILLWT),
     "passes": [[1, 1, 2, 1, 0, 0], [2, 2, 1, 2, 1, 1]],
     "confidence": 0.99, "confirmation_runs": 1},
    {"name": "mean type, seven factors, nothing pooled, one observation, tied deltas",
     "sn_type": 4, "nfact": 7, "letters": "ABCDEFG",
     "sn": TIED_SN,
     "pooled": [0, 0, 0, 0, 0, 0, 0], "optimum": [2, 2, 2, 2, 2, 2, 2], "sdpred": 0,
     "yideal": 0, "ymax": single(10 ** (max(TIED_SN) / 10)),
     "measured": [[single(10 ** (x / 10))] for x in TIED_SN],
     "passes": [],
     "confidence": 0.95, "confirmation_runs": 4},
]


def main():
    out = []
    for case in CASES:
        inputs = {k: v for k, v in case.items() if k != "name"}
        inputs["sn"] = [single_text(single(x)) for x in case["sn"]]
        inputs["measured"] = [[single_text(single(v)) for v in row] for row in case["measured"]]
        inputs["sdpred"] = single_text(single(case["sdpred"]))
        inputs["yideal"] = single_text(single(case["yideal"]))
        inputs["ymax"] = single_text(single(case["ymax"]))
        out.append({"name": case["name"], "inputs": inputs, "statistics": statistics(case)})
    json.dump(out, sys.stdout, indent=1)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
