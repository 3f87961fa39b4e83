"""Independent rendering of the eccentric-compression design of rectangular
and T-section members, in double precision from the code's formulas, and an
independent capacity check of a designed section.

Units as the member calculator takes them: cm, cm², kN·m, kN, MPa; forces in
newtons (×1000), moments in N·cm (×1e5); MPa·cm² ×100 gives newtons.

Design (asymmetric steel):
  e0 = M/N to 0.01, e0' = max(e0, h0/30), l0 by the end restraint,
  ζ1 = min(1, 0.5·fc·A/(γd·N)), ζ2 = 1.15 − 0.01·l0/h (1 below l0/h 15),
  η = 1 + (l0/h)²·ζ1·ζ2·h0/(1400·e0') (1 for l0/h ≤ 8), e = η·e0 + h/2 − a to 0.01;
  large eccentricity where η·e0 > 0.3·h0:
    A's from the moment about As at x = ξb·h0, at least the minimum; with the
    minimum, x solves 100·[fc·b·x·(h0 − x/2) + fy'·A's·(h0 − a')] = γd·N·e;
    As = (100·fc·b·x + 100·fy'·A's − γd·N)/(100·fy), at least the minimum;
  small eccentricity otherwise:
    As at the minimum; σs = (x/h0 − 0.8)·fy/(ξb − 0.8) bounded to [−fy', fy];
    A's(x) from the moment about As; x solves the force equation
    100·(fc·b·x + fy'·A's(x) − σs(x)·As) = γd·N.

Capacity: the largest moment about As that the section carries under the
design axial force γd·N (x from the force equation with the same stress
model, bounded to h), against γd·N·e.
"""
import math


def eta_e(b, h0, a, L, M, N, gd, fc, k=1.0):
    h = h0 + a
    e0 = math.floor(M * 1e5 / (N * 1e3) * 100 + 0.5) / 100  # shown to 0.01, and used so
    e0c = max(e0, h0 / 30)
    l0 = k * L
    z1 = min(1.0, 0.5 * fc * 100 * b * h / gd / (N * 1e3))
    z2 = 1.0 if l0 / h < 15 else 1.15 - 0.01 * l0 / h
    eta = 1.0 if l0 / h <= 8 else 1 + (l0 / h) ** 2 * z1 * z2 * h0 / 1400 / e0c
    return e0, eta, math.floor((eta * e0 + h / 2 - a) * 100 + 0.5) / 100


def bisect(f, lo, hi):
    flo = f(lo)
    for _ in range(200):
        mid = (lo + hi) / 2
        if (f(mid) > 0) == (flo > 0):
            lo, flo = mid, f(mid)
        else:
            hi = mid
    return (lo + hi) / 2


def sigma_s(x, h0, fy, fyc, xib):
    s = (x / h0 - 0.8) * fy / (xib - 0.8)
    return min(fy, max(-fyc, s))


def large_design(b, h0, a, ac, N, gd, e, fc, fy, fyc, xib, rho_min):
    GN = gd * N * 1e3
    amin = rho_min * b * h0 / 100
    x = xib * h0
    Asc = (GN * e - 100 * fc * b * x * (h0 - x / 2)) / fyc / (h0 - ac) / 100
    if Asc < amin:
        Asc = amin
        x = bisect(lambda x: 100 * (fc * b * x * (h0 - x / 2) + fyc * Asc * (h0 - ac)) - GN * e, 0, xib * h0)
    As = max(amin, (100 * fc * b * x + 100 * fyc * Asc - GN) / fy / 100)
    return x, As, Asc


def moment_capacity(b, h0, a, ac, As, Asc, N, gd, fc, fy, fyc, xib):
    """Largest moment about As under γd·N, N·cm: x from the force equation."""
    GN = gd * N * 1e3
    h = h0 + a
    x = bisect(lambda x: 100 * (fc * b * x + fyc * Asc - sigma_s(x, h0, fy, fyc, xib) * As) - GN, 1e-9, h)
    x = min(x, h)
    return x, 100 * (fc * b * x * (h0 - x / 2) + fyc * Asc * (h0 - ac))


def step_loop(b, h0, ac, N, gd, e, fc, fy, fyc, xib, As, bounded=True, Ff=0.0):
    """The small-eccentricity search as a person would step it: x from
    0.5·ξb·h0 up by 0.05 until the force equation holds."""
    GN = gd * N * 1e3

    def Asc(x):
        return (GN * e - 100 * fc * b * x * (h0 - x / 2)) / fyc / (h0 - ac) / 100

    x = 0.5 * xib * h0
    while True:
        s = sigma_s(x, h0, fy, fyc, xib) if bounded else (x / h0 - 0.8) * fy / (xib - 0.8)
        if 100 * (fc * b * x + fyc * Asc(x) - s * As) + Ff >= GN:
            return x, Asc(x), s
        x += 0.05


def t_section(b, h, bfc, hfc):
    A = (bfc - b) * hfc + b * h
    yt = (b * h * h + (2 * h - hfc) * (bfc - b) * hfc) / (2 * A)
    return A, yt, h - yt


def t_capacity(b, h, bfc, hfc, a, ac, As, Asc, N, gd, fc, fy, fyc, xib):
    """Largest moment about As under γd·N for a zone below the flange."""
    GN = gd * N * 1e3
    h0 = h - a
    Ff = 100 * fc * (bfc - b) * hfc
    x = bisect(lambda x: 100 * (fc * b * x + fyc * Asc - sigma_s(x, h0, fy, fyc, xib) * As) + Ff - GN, hfc, h)
    return x, 100 * (fc * b * x * (h0 - x / 2) + fyc * Asc * (h0 - ac)) + Ff * (h0 - hfc / 2)


def small_root(b, h0, ac, N, gd, e, fc, fy, fyc, xib, As, bounded=True):
    """The x at which the force equation holds exactly (the search stops at
    the first step of 0.05 at or beyond it)."""
    GN = gd * N * 1e3

    def Asc(x):
        return (GN * e - 100 * fc * b * x * (h0 - x / 2)) / fyc / (h0 - ac) / 100

    def f(x):
        s = sigma_s(x, h0, fy, fyc, xib) if bounded else (x / h0 - 0.8) * fy / (xib - 0.8)
        return 100 * (fc * b * x + fyc * Asc(x) - s * As) - GN

    x = bisect(f, 0.5 * xib * h0, 3 * h0)
    return x, Asc(x)


def main():
    print("1. Slender column, Form3: C25, II, column, b 40, h0 56, a = a' = 4, L 1200 hinged, M 120, N 800")
    fc, fy, fyc, xib = 12.5, 310, 310, 0.544
    e0, eta, e = eta_e(40, 56, 4, 1200, 120, 800, 1.2, fc)
    print(f"   e0 {e0} eta {eta:.5f} eta*e0 {eta*e0:.4f} > 0.3h0 {0.3*56:.1f}; e {e}")
    x, As, Asc = large_design(40, 56, 4, 4, 800, 1.2, e, fc, fy, fyc, xib, 0.2)
    xs, Ass, _ = step_large(40, 56, 4, 800, 1.2, e, fc, fy, fyc, xib, Asc)
    print(f"   large: A's {Asc} x {x:.4f} As {As:.4f}; stepped x {xs:.4f} As {Ass:.4f}")
    GNe = 1.2 * 8e5 * e
    for As_, Asc_ in ((round(Ass, 2), Asc), (round(Ass, 2) + fc * 40 * 0.05 / fy, Asc), (4.48, 4.48)):
        xc, Mu = moment_capacity(40, 56, 4, 4, As_, Asc_, 800, 1.2, fc, fy, fyc, xib)
        print(f"   capacity As {As_:.4f} A's {Asc_}: x {xc:.4f} Mu/(γd·N·e) {Mu / GNe:.5f}")
    for M in (14.64, 14.72):
        e0, eta, e = eta_e(40, 56, 4, 1200, M, 800, 1.2, fc)
        print(f"   M {M}: e0 {e0:.4f} eta {eta:.5f} eta*e0 {eta*e0:.4f} ({'large' if eta*e0 > 16.8 else 'small'})")

    print("2. Slender T section, Form6: C25, II, b 30, h 80, b'f 50, h'f 8, a = a' = 4, L 1600 hinged, M 200, N 1000")
    b, h, bfc, hfc, a, ac, gd, N = 30, 80, 50, 8, 4, 4, 1.2, 1000
    A, yt, yc = t_section(b, h, bfc, hfc)
    h0 = h - a
    e0 = 200e5 / (N * 1e3) - h / 2 + yc
    z1 = min(1, 0.5 * fc * 100 * A / gd / (N * 1e3))
    z2 = 1.15 - 0.01 * 1600 / h
    eta = 1 + (1600 / h) ** 2 * z1 * z2 * h0 / 1400 / max(e0, h0 / 30)
    e = round(eta * e0 + yt - a, 2)
    GN = gd * N * 1e3
    Ff = 100 * fc * (bfc - b) * hfc
    Mf = Ff * (h0 - hfc / 2)
    Asc = max(0.2 * b * h0 / 100, (GN * e - 100 * fc * b * xib * h0 * (h0 - xib * h0 / 2) - Mf) / fyc / (h0 - ac) / 100)
    x = bisect(lambda x: 100 * (fc * b * x * (h0 - x / 2) + fyc * Asc * (h0 - ac)) + Mf - GN * e, hfc, xib * h0)
    As = (100 * fc * b * x + 100 * fyc * Asc + Ff - GN) / fy / 100
    print(f"   A {A} yt {yt} yc {yc} e0 {e0} eta {eta:.5f} eta*e0 {eta*e0:.4f} > {0.3*h0:.1f}; e {e}")
    print(f"   large: A's {Asc} x {x:.4f} As {As:.4f}")
    for As_ in (As, As - fc * b * 0.05 / fy):
        xc, Mu = t_capacity(b, h, bfc, hfc, a, ac, As_, Asc, N, gd, fc, fy, fyc, xib)
        print(f"   capacity As {As_:.4f}: Mu/(γd·N·e) {Mu / (GN * e):.5f}")

    print("3. Small eccentricity, C25, I, column, b 40, h0 56, a = a' = 6, L 600 fixed, M 14, N 2800")
    fc, fy, fyc, xib = 12.5, 210, 210, 0.614
    e0, eta, e = eta_e(40, 56, 6, 600, 14, 2800, 1.2, fc, 0.5)
    amin = 0.25 * 40 * 56 / 100
    print(f"   e0 {e0} eta {eta} e {e}; far side at the minimum {amin}")
    for bounded in (True, False):
        x, Asc = small_root(40, 56, 6, 2800, 1.2, e, fc, fy, fyc, xib, amin, bounded)
        xs, Ascs, s = step_loop(40, 56, 6, 2800, 1.2, e, fc, fy, fyc, xib, amin, bounded)
        xc, Mu = moment_capacity(40, 56, 6, 6, amin, round(Ascs, 2), 2800, 1.2, fc, fy, fyc, xib)
        print(f"   {'bounded' if bounded else 'unbounded'}: root x {x:.4f} A's {Asc:.4f}; stepped x {xs:.4f} "
              f"A's {Ascs:.4f} σs {s:.2f}; capacity Mu/(γd·N·e) {Mu / (1.2 * 2.8e6 * e):.5f}")
    h = 62
    ec = h / 2 - 6 - e0
    As5 = (1.2 * 2.8e6 * ec - 100 * fc * 40 * h * (56 - h / 2)) / fyc / (56 - 6) / 100
    print(f"   far side by (6.3.2-5): {As5:.4f} (< {amin}: stays at the minimum)")

    print("4. Small eccentricity, C30, II, column, b 40, h0 56, a = a' = 4, L 600 fixed, M 60")
    fc, fy, fyc, xib = 15, 310, 310, 0.544
    for N in (4000, 3400):
        e0, eta, e = eta_e(40, 56, 4, 600, 60, N, 1.2, fc, 0.5)
        x, Asc = small_root(40, 56, 4, N, 1.2, e, fc, fy, fyc, xib, 4.48)
        xu, _ = small_root(40, 56, 4, N, 1.2, e, fc, fy, fyc, xib, 4.48, False)
        A = (1.2 * N * 1e3 * e - 100 * fc * 40 * min(x, 60) * (56 - min(x, 60) / 2)) / fyc / 52 / 100
        print(f"   N {N}: e {e}; bounded root x {x:.4f} (unbounded {xu:.4f}); A's at min(x, h) {A:.4f}")

    print("5. The far-side minimum of the note: 0.2 % of 33 × 47 =", 0.2 * 33 * 47 / 100)
    fc, fy, fyc, xib = 15, 310, 310, 0.544
    e0, eta, e = eta_e(33, 47, 4, 500, 30, 3000, 1.2, fc, 0.5)
    ec = 51 / 2 - 4 - e0
    As5 = (1.2 * 3e6 * ec - 100 * fc * 33 * 51 * (47 - 51 / 2)) / fyc / (47 - 4) / 100
    print(f"   C30, II, column, b 33, h0 47, a = a' = 4, L 500 fixed, M 30, N 3000: e0 {e0} e {e}; (6.3.2-5) {As5:.4f}")

    print("6. Symmetric steel, slender: C25, II, column, b 40, h0 56, a = a' = 4, L 1800 hinged, M 49.5, N 330")
    fc, fy, fyc, xib = 12.5, 310, 310, 0.544
    e0, eta, e = eta_e(40, 56, 4, 1800, 49.5, 330, 1.2, fc)
    GN = 1.2 * 330e3
    xi = math.floor(GN / fc / 40 / 56 / 100 * 1000 + 0.5) / 1000
    x = xi * 56
    ec = e - 56 + 4  # N beyond A's by η·e0 − h/2 + a'
    As = GN * ec / fy / (56 - 4) / 100
    print(f"   e0 {e0} eta {eta:.5f} eta*e0 {eta*e0:.4f} > 16.8; e {e}; xi {xi} x {x:.3f} < 2a' = 8")
    print(f"   x = 2a': moments about A's, As = A's = γd·N·e'/(fy·(h0 − a')) with e' = {ec:.2f}: {As:.4f}")
    ec_old = 60 / 2 - 4 - e0
    print(f"   with e' = h/2 − a' − e0 = {ec_old}: {GN * ec_old / fy / 52 / 100:.4f}, raised to the minimum 4.48,"
          f" which carries {4.48 * fy * 52 * 100 / (GN * ec):.4f} of γd·N·e'")


def step_large(b, h0, ac, N, gd, e, fc, fy, fyc, xib, Asc):
    """x stepped down from ξb·h0 by 0.05 while the moment holds; As there."""
    GN = gd * N * 1e3
    x = xib * h0
    while 100 * (fc * b * x * (h0 - x / 2) + fyc * Asc * (h0 - ac)) >= GN * e:
        x -= 0.05
    return x, (100 * fc * b * x + 100 * fyc * Asc - GN) / fy / 100, Asc


def sgl(v):
    """v rounded to single precision."""
    import struct
    return struct.unpack("f", struct.pack("f", v))[0]


def round_to(v, k):
    return math.floor(v * 10 ** k + 0.5) / 10 ** k


def far_side_ratio(b, h, bfc, hfc, a, ac, As, N, gd, fc, fyc, ec, slices=200000):
    """The far side's equilibrium about A's with the whole section at fc and
    As at fy', against γd·N·e': the concrete's moment is summed slice by
    slice over the depth (y from the compression edge, the flange b'f wide
    down to h'f), not taken from the formula's closed form."""
    dy = h / slices
    Mc = 0.0
    for i in range(slices):
        y = (i + 0.5) * dy
        width = bfc if y < hfc else b
        Mc += width * dy * (y - ac)
    return (100 * fc * Mc + 100 * fyc * As * (h - a - ac)) / (gd * N * 1e3 * ec)


def t_small_far_side(b, h, L, k, bfc, hfc, a, ac, M, N, gd, fc, fy, fyc):
    A, yt, yc = t_section(b, h, bfc, hfc)
    h0 = h - a
    e0 = round_to(M * 1e5 / (N * 1e3) - h / 2 + yc, 2)
    l0 = k * L
    z1 = min(1.0, 0.5 * fc * 100 * A / gd / (N * 1e3))
    z2 = 1.0 if l0 / h < 15 else 1.15 - 0.01 * l0 / h
    eta = 1.0 if l0 / h <= 8 else 1 + (l0 / h) ** 2 * z1 * z2 * h0 / 1400 / max(abs(e0), h0 / 30)
    e = round_to(eta * e0 + yt - a, 2)
    ec = yc - ac - min(e0, eta * e0)
    h0c = h - ac
    web = b * h * (h0c - h / 2)
    flange = (bfc - b) * hfc * (hfc / 2 - ac)
    GN = gd * N * 1e3
    As_web = (GN * ec - 100 * fc * web) / fyc / (h0c - a) / 100
    As_t = (GN * ec - 100 * fc * (web + flange)) / fyc / (h0c - a) / 100
    return e0, eta, e, ec, As_web, As_t


def issue_cases():
    print("7. Far side of a T whose flange is thinner than 2a': C35, II, both ends fixed, b 29, h 42, L 684,"
          " b'f 92, a = a' = 8, M 23.6, N 2330, γd 1.15")
    fc, fy, fyc = 17.5, 310, 310
    for hfc in (9, 16, 17):
        e0, eta, e, ec, As_web, As_t = t_small_far_side(29, 42, 684, 0.5, 92, hfc, 8, 8, 23.6, 2330, 1.15, fc, fy, fyc)
        print(f"   h'f {hfc}: e0 {e0} eta {eta:.4f} e {e} e' {ec:.4f}; web rectangle {As_web:.4f}, with the flange"
              f" term {As_t:.4f}")
        for As in sorted({round(As_web, 2), round(As_t, 2)}):
            print(f"      As {As}: far side carries {far_side_ratio(29, 42, 92, hfc, 8, 8, As, 2330, 1.15, fc, fyc, ec):.4f}")
    print(f"   minimum far-side area 0.2 % of 29 × 34 = {0.2 * 29 * 34 / 100:.4f}")

    print("8. Form3, A's above its minimum with ξb·h0 < 2a': C40, IV, column, both ends fixed, b 43, h0 27,"
          " L 1889, a = a' = 8, M 32.2, N 791, γd 1.15")
    fc, fy, fyc, xib = 19.5, 500, 400, 0.455
    b, h0, a, ac, gd, N = 43, 27, 8, 8, 1.15, 791
    e0, eta, e = eta_e(b, h0, a, 0.5 * 1889, 32.2, N, gd, fc)
    GN = gd * N * 1e3
    x = xib * h0
    Asc = (GN * e - 100 * fc * b * x * (h0 - x / 2)) / fyc / (h0 - ac) / 100
    old = (100 * fc * b * x + 100 * fyc * round(Asc, 2) - GN) / fy / 100
    ec = e - h0 + ac
    new = GN * ec / fy / (h0 - ac) / 100
    print(f"   e0 {e0} eta {eta:.4f} e {e}; x = ξb·h0 {x:.4f} < 2a' 16; A's {Asc:.4f} > min {0.2 * b * h0 / 100:.3f}")
    print(f"   e' {ec:.2f}; As by the force formula {old:.4f}, by moments about A's {new:.4f};"
          f" ρ {100 * round(new, 2) / (b * h0):.4f}")
    for As in (round(old, 2), round(new, 2)):
        print(f"      As {As}: carries {100 * fy * As * (h0 - ac) / (GN * ec):.4f} of γd·N·e' about A's")

    print("9. Form3 tension minimum on the ratio itself: C30, III, beam, b 36, h0 128, a 7, a' 3, M 164.12,"
          " N 154, γd 1.15")
    fc, fy, fyc, xib = 15, 360, 360, 0.518
    b, h0, a, ac, gd, N = 36, 128, 7, 3, 1.15, 154
    h = h0 + a
    e0 = round_to(164.12e5 / (N * 1e3), 2)
    e = e0 - h / 2 + a
    GN = gd * N * 1e3
    x = bisect(lambda x: 100 * fc * b * x * (h0 - x / 2) - GN * e, 0, xib * h0)
    As = (100 * fc * b * x + GN) / fy / 100
    stepped = 0.0005 * b * h0 + 0.05 * math.ceil((As - 0.0005 * b * h0) / 0.05)
    print(f"   e0 {e0} > h/2 − a {h / 2 - a}; e {e}; x {x:.4f}, As {As:.4f}, stepped {stepped:.4f}"
          f" ({100 * stepped / (b * h0):.4f} %); minimum {0.15 * b * h0 / 100:.4f}")
    b, h0, a, ac, gd, N, fc, fy = 92.2, 48, 7.1, 7.1, 1.25, 128.9, 7.5, 310
    h = h0 + a
    e0 = round_to(45.01e5 / (N * 1e3), 2)
    e = e0 - h / 2 + a
    GN = gd * N * 1e3
    x = bisect(lambda x: 100 * fc * b * x * (h0 - x / 2) - GN * e, 0, 0.544 * h0)
    As = (100 * fc * b * x + GN) / fy / 100
    print(f"   keep: C15, II, slab, b 92.2, h0 48: As {As:.4f} ({100 * As / (b * h0):.4f} %)")

    print("10. Form6 in the singles the steps keep, h0 − a' and ζ1 in double: the large eccentricity"
          " stepping of C20, I, fixed and free, b 18, h 111.4, L 415.1, b'f 108, h'f 25.3, a = a' = 5.9,"
          " M 2019.69, N 3349.8, γd 1.1")
    print("   ", t_large_singles(18, 111.4, 415.1, 2.0, 108, 25.3, 5.9, 5.9, 2019.69, 3349.8, 1.1, 10, 210, 210, 0.614,
                                0.25))
    print("   ", t_large_singles(18, 111.4, 415.1, 2.0, 108, 25.3, 5.9, 5.9, 2019.69, 3349.8, 1.1, 10, 210, 210, 0.614,
                                0.25, single_arm=True), "(h0 − a' as a single)")
    print("11. ζ1 of the T section: C45, IV, both ends hinged, b 64.7, h 85.8, L 9038.3, b'f 113.4, h'f 26.7,"
          " a = a' = 8, M 308.96, N 21131.2, γd 1.1")
    for single_area in (False, True):
        print(f"   {'single A' if single_area else 'double A'}: e",
              t_eccentricity_singles(64.7, 85.8, 9038.3, 1.0, 113.4, 26.7, 8, 308.96, 21131.2, 1.1, 21.5, single_area))


def t_eccentricity_singles(b, h, L, k, bfc, hfc, a, M, N, gd, fc, single_area):
    b, h, L, bfc, hfc, a, M, N, gd = map(sgl, (b, h, L, bfc, hfc, a, M, N, gd))
    Mp, Np = sgl(1e5 * M), sgl(1e3 * N)
    h0 = sgl(h - a)
    area = sgl((bfc - b) * hfc + b * h)
    yt = sgl((b * h * h + (2 * h - hfc) * (bfc - b) * hfc) / (2 * area))
    yc = sgl(h - yt)
    e0 = sgl(round_to(Mp / Np - h / 2 + yc, 2))
    e0c = max(abs(e0), sgl(h0 / 30))
    l0 = sgl(k * L)
    z1 = sgl(0.5 * fc * 100 * (area if single_area else b * h + (bfc - b) * hfc) / gd / Np)
    z1 = min(z1, 1.0)
    z2 = sgl(1.15 - 0.01 * l0 / h) if sgl(l0 / h) >= 15 else 1.0
    eta = sgl(1 + (l0 / h) ** 2 * z1 * z2 * h0 / 1400 / e0c)
    return round_to(sgl(eta * e0 + yt - a), 2)


def t_large_singles(b, h, L, k, bfc, hfc, a, ac, M, N, gd, fc, fy, fyc, xib, rho_min, single_arm=False):
    """The large-eccentricity steps of the T section with every working value
    a single and each expression in double."""
    b, h, L, bfc, hfc, a, ac, M, N, gd = map(sgl, (b, h, L, bfc, hfc, a, ac, M, N, gd))
    fc, fy, fyc, xib = map(sgl, (fc, fy, fyc, xib))
    Mp, Np = sgl(1e5 * M), sgl(1e3 * N)
    h0 = sgl(h - a)
    arm = sgl(h0 - ac) if single_arm else h0 - ac
    area = sgl((bfc - b) * hfc + b * h)
    yt = sgl((b * h * h + (2 * h - hfc) * (bfc - b) * hfc) / (2 * area))
    yc = sgl(h - yt)
    e0 = sgl(round_to(Mp / Np - h / 2 + yc, 2))
    l0 = sgl(k * L)
    assert sgl(l0 / h) <= 8  # η = 1
    e = sgl(round_to(e0 + yt - a, 2))
    assert e0 > sgl(0.3 * h0)
    GN = gd * Np
    Ff = 100 * fc * (bfc - b) * hfc
    Mf = Ff * (h0 - hfc / 2)
    x = sgl(xib * h0)
    Asc = sgl((GN * e - 100 * fc * b * x * (h0 - x / 2) - Mf) / fyc / arm / 100)
    Asc = max(Asc, sgl(rho_min * b * h0 / 100))
    while sgl(100 * (fc * b * x * (h0 - x / 2) + fyc * Asc * arm) + Mf) >= sgl(GN * e):
        x = sgl(x - 0.05)
    assert x > sgl(2 * ac) and x > hfc
    As = sgl((100 * fc * b * x + 100 * fyc * Asc + Ff - GN) / fy / 100)
    As = round_to(As, 2)
    return f"e {e} x {round_to(x, 2)} As {As} ρ {round_to(100 * sgl(As) / (b * h0), 3)} A's {round_to(Asc, 2)}"


def strain_ratio(b, h0, a, ac, As, Asc, axial, e, fc, fy, fyc, Es=2e5, ecu=0.0033, beta=0.8):
    """Strain compatibility, independent of the design's stress model: plane
    sections, the concrete's strain εcu at the compression edge, a block
    β·xn deep at fc, each layer of steel at Es·ε bounded to fy in tension
    and fy' in compression. `axial` is γd·N in newtons, positive in
    compression, negative in tension. xn follows from the force equation;
    the moment of the compressions about As over |γd·N|·e is returned."""
    h = h0 + a

    def parts(xn):
        x = min(beta * xn, h)
        stress = lambda d: max(-fy, min(fyc, Es * ecu * (xn - d) / xn))
        force = 100 * (fc * b * x + stress(ac) * Asc + stress(h0) * As)
        moment = 100 * (fc * b * x * (h0 - x / 2) + stress(ac) * Asc * (h0 - ac))
        return force, moment

    xn = bisect(lambda xn: parts(xn)[0] - axial, 1e-6, 50 * h)
    return parts(xn)[1] / (abs(axial) * e)


def eccentricity(b, h, h0, a, L, k, M, N, gd, fc, area, yt, yc):
    """e0 (about the centroid), η unrounded, e to 0.01 and the far side's
    e' = yc − a' − min(e0, η·e0) without a'."""
    e0 = round_to(M * 1e5 / (N * 1e3) - h / 2 + yc, 2)
    l0 = k * L
    z1 = min(1.0, 0.5 * fc * 100 * area / gd / (N * 1e3))
    z2 = 1.0 if l0 / h < 15 else 1.15 - 0.01 * l0 / h
    eta = 1.0 if l0 / h <= 8 else 1 + (l0 / h) ** 2 * z1 * z2 * h0 / 1400 / max(abs(e0), h0 / 30)
    return e0, eta, round_to(eta * e0 + yt - a, 2), yc - min(e0, eta * e0)


def large_far_side(b, h, L, k, bfc, hfc, a, ac, M, N, gd, fc, fy, fyc, xib, rho_min, minimum_width=None):
    """The asymmetric large-eccentricity design (flange terms where hfc > 0)
    and the far side's area by (6.3.2-5) for N at e0, at the member's ends."""
    A, yt, yc = t_section(b, h, bfc, hfc) if hfc > 0 else (b * h, h / 2, h / 2)
    h0 = h - a
    e0, eta, e, ec = eccentricity(b, h, h0, a, L, k, M, N, gd, fc, A, yt, yc)
    ec -= ac
    assert eta * e0 > 0.3 * h0
    GN = gd * N * 1e3
    Ff = 100 * fc * (bfc - b) * hfc if hfc > 0 else 0.0
    Mf = Ff * (h0 - hfc / 2)
    amin = rho_min * b * h0 / 100
    x = xib * h0
    Asc = (GN * e - 100 * fc * b * x * (h0 - x / 2) - Mf) / fyc / (h0 - ac) / 100
    if Asc < rho_min * (minimum_width or b) * h0 / 100:
        Asc = rho_min * (minimum_width or b) * h0 / 100
        x = bisect(lambda x: 100 * (fc * b * x * (h0 - x / 2) + fyc * Asc * (h0 - ac)) + Mf - GN * e, 0, xib * h0)
    assert x >= 2 * ac
    As = max(amin, (100 * fc * b * x + 100 * fyc * Asc + Ff - GN) / fy / 100)
    # (6.3.2-5): the whole section at fc, moments about A's; a flange thinner
    # than 2a' counted with its own lever.
    h0c = h - ac
    concrete = b * h * (h0c - h / 2)
    if hfc > 0 and 2 * ac > hfc:
        concrete += (bfc - b) * hfc * (hfc / 2 - ac)
    As5 = (GN * ec - 100 * fc * concrete) / fyc / (h0c - a) / 100
    return dict(e0=e0, eta=eta, e=e, x=x, Asc=Asc, As=As, amin=amin, ec=ec, As5=As5)


def symmetric_true_zone(b, h0, a, ac, M, N, gd, fc, fy, fyc, xib, l0, tension=False):
    """The symmetric design taken by moments about A's (zone below 2a'),
    and the true zone x_t where fy > fy' with the steel it then asks."""
    h = h0 + a
    GN = gd * N * 1e3
    e0 = round_to(M * 1e5 / (N * 1e3), 2)
    if tension:
        e, ec, lever, axial = e0 - h / 2 + a, h / 2 + e0 - ac, h - ac - a, -GN
    else:
        _, eta, e, _ = eccentricity(b, h, h0, a, l0, 1.0, M, N, gd, fc, b * h, h / 2, h / 2)
        xi = round_to(GN / fc / b / h0 / 100, 3)
        assert xi <= xib and 2 * ac > xi * h0
        ec = e - h0 + ac if eta * e0 > 0.3 * h0 else h / 2 - ac - e0
        lever, axial = h0 - ac, GN
    As = GN * ec / fy / lever / 100
    xt = (axial + 100 * (fy - fyc) * As) / (100 * fc * b)
    if xt > xib * h0:
        As2 = GN * ec / fyc / lever / 100
    elif xt >= 2 * ac:
        As2 = (GN * e - 100 * fc * b * xt * (h0 - xt / 2)) / fyc / (h0 - ac) / 100
    else:
        As2 = As
    return dict(e0=e0, e=e, ec=ec, As=As, xt=xt, limit=xib * h0, As2=max(As, As2), axial=axial)


def far_side_and_true_zone_cases():
    print("12. Large eccentricity, asymmetric: the far side under N at e0 by (6.3.2-5)")
    cases = (
        ("Form3 C25 II fixed-free b 26 h0 117 L 1750 a 4 a' 5.5 M 1070 N 5590 γd 1.3",
         (26, 121, 1750, 2.0, 26, 0, 4, 5.5, 1070, 5590, 1.3, 12.5, 310, 310, 0.544, 0.2)),
        ("   N 5265", (26, 121, 1750, 2.0, 26, 0, 4, 5.5, 1070, 5265, 1.3, 12.5, 310, 310, 0.544, 0.2)),
        ("   N 5263", (26, 121, 1750, 2.0, 26, 0, 4, 5.5, 1070, 5263, 1.3, 12.5, 310, 310, 0.544, 0.2)),
        ("Form3 C15 II hinged b 72 h0 137 L 5531 a = a' = 7 M 1901 N 11260 γd 1.25",
         (72, 144, 5531, 1.0, 72, 0, 7, 7, 1901, 11260, 1.25, 7.5, 310, 310, 0.544, 0.2)),
        ("Form6 C20 III fixed b 45 h 110 L 6533 b'f 96 h'f 7 a 5 a' 6.5 M 1753.8 N 8422 γd 1.2",
         (45, 110, 6533, 0.5, 96, 7, 5, 6.5, 1753.8, 8422, 1.2, 10, 360, 360, 0.518, 0.2)),
    )
    for name, c in cases:
        r = large_far_side(*c)
        b, h, _, _, bfc, hfc, a, ac, _, N, gd, fc, _, fyc = c[:14]
        carried = [far_side_ratio(b, h, bfc, hfc, a, ac, As, N, gd, fc, fyc, r["ec"])
                   for As in (round(r["As"], 2), round(r["As5"], 2))]
        print(f"   {name}: e0 {r['e0']} η {r['eta']:.5f} e {r['e']} x {r['x']:.3f} A's {r['Asc']:.4f}"
              f" As {r['As']:.4f} (minimum {r['amin']:.4f}); e' {r['ec']:.4f} As5 {r['As5']:.4f};"
              f" far side carries {carried[0]:.4f} → {carried[1]:.4f}")
    print("   Form6 fall-back, C30 III hinged b 40 h 80 L 3000 b'f 60 h'f 40 a = a' = 5 M 1200 N 10000 γd 1.2:"
          " the rectangle 60 × 80")
    r = large_far_side(60, 80, 3000, 1.0, 60, 0, 5, 5, 1200, 10000, 1.2, 15, 360, 360, 0.518, 0.2, minimum_width=40)
    carried = [far_side_ratio(60, 80, 60, 0, 5, 5, As, 10000, 1.2, 15, 360, r["ec"])
               for As in (round(r["As"], 2), round(r["As5"], 2))]
    print(f"      e0 {r['e0']} η {r['eta']:.5f} e {r['e']} A's {r['Asc']:.4f} As {r['As']:.4f}; e' {r['ec']}"
          f" As5 {r['As5']:.4f}; carries {carried[0]:.4f} → {carried[1]:.4f}")

    print("13. Symmetric, zone below 2a': the true zone of grade IV (fy 500 > fy' 400)")
    cases = (
        ("arch wall C15 IV three-hinged S 1625 b 100 h0 27 a = a' = 5.5 M 478 N 686",
         (100, 27, 5.5, 5.5, 478, 686, 1.2, 7.5, 500, 400, 0.455, 0.58 * 1625)),
        ("   the same in grade III", (100, 27, 5.5, 5.5, 478, 686, 1.2, 7.5, 360, 360, 0.518, 0.58 * 1625)),
        ("slab C25 IV fixed b 54 h0 42 L 1200 a 4.5 a' 6 M 803 N 674",
         (54, 42, 4.5, 6, 803, 674, 1.2, 12.5, 500, 400, 0.455, 600)),
        ("   M 806", (54, 42, 4.5, 6, 806, 674, 1.2, 12.5, 500, 400, 0.455, 600)),
        ("column C20 IV hinged b 40 h0 20 L 300 a = a' = 6 M 140 N 200",
         (40, 20, 6, 6, 140, 200, 1.2, 10, 500, 400, 0.455, 300)),
        ("slab C35 IV fixed-free b 69 h0 41 L 126 a = a' = 6 M 477 N 832 γd 1.3",
         (69, 41, 6, 6, 477, 832, 1.3, 17.5, 500, 400, 0.455, 252)),
    )
    for name, c in cases:
        r = symmetric_true_zone(*c)
        b, h0, a, ac, _, N, gd, fc, fy, fyc, xib, _ = c
        GN = gd * N * 1e3
        figures = []
        for As in sorted({round(r["As"], 2), round(r["As2"], 2)}):
            _, method = method_ratio(b, h0, a, ac, As, GN, r["e"], fc, fy, fyc, xib)
            strain = strain_ratio(b, h0, a, ac, As, As, GN, r["e"], fc, fy, fyc)
            figures.append(f"As = A's {As}: method {method:.4f}, strain {strain:.4f}")
        print(f"   {name}: e {r['e']} e' {r['ec']:.2f} As {r['As']:.4f} x_t {r['xt']:.4f} (ξb·h0 {r['limit']:.3f})"
              f" → {r['As2']:.4f}; " + "; ".join(figures))

    print("14. Symmetric large-eccentricity tension in grade IV, moments about A's:")
    for name, c in (("C25 IV beam b 25 h0 56 a 4 a' 3 M 900 N 50 γd 1.2", (25, 56, 4, 3, 900, 50, 1.2, 12.5)),
                    ("C15 IV beam b 20 h0 40 a = a' = 3 M 600 N 20 γd 1.2", (20, 40, 3, 3, 600, 20, 1.2, 7.5)),
                    ("C25 III beam b 25 h0 56 a 4 a' 3 M 900 N 50 γd 1.2", (25, 56, 4, 3, 900, 50, 1.2, 12.5))):
        b, h0, a, ac, M, N, gd, fc = c
        fy, fyc, xib = (360, 360, 0.518) if "III" in name else (500, 400, 0.455)
        r = symmetric_true_zone(b, h0, a, ac, M, N, gd, fc, fy, fyc, xib, 0, tension=True)
        figures = [f"{As}: strain {strain_ratio(b, h0, a, ac, As, As, r['axial'], r['e'], fc, fy, fyc):.4f}"
                   for As in sorted({round(r["As"], 4), round(r["As2"], 4)})]
        print(f"   {name}: e {r['e']} e' {r['ec']} As {r['As']:.4f} x_t {r['xt']:.4f} (2a' {2 * ac},"
              f" ξb·h0 {r['limit']:.2f}) → {r['As2']:.4f}; " + "; ".join(figures))


def method_ratio(b, h0, a, ac, As, GN, e, fc, fy, fyc, xib):
    """The design method's own check of a symmetric section (A's = As) under
    γd·N: x from the force equation with σs = fy up to ξb·h0 and linear to
    0 at 0.8·h0 beyond it; the moment about As at that x over γd·N·e."""
    h = h0 + a
    x = bisect(lambda x: 100 * (fc * b * x + fyc * As - sigma_s(x, h0, fy, fyc, xib) * As) - GN, 1e-9, h)
    return x, 100 * (fc * b * x * (h0 - x / 2) + fyc * As * (h0 - ac)) / (GN * e)


if __name__ == "__main__":
    main()
    issue_cases()
    far_side_and_true_zone_cases()
