// Eccentric members, rectangular (compression and tension) and T sections
// (compression), against values worked out independently.
//
// The reference values come from a separate python3 script that solves the
// equilibrium of each case in double precision from the code's formulas:
//   η = 1 + (l0/h)²·ζ1·ζ2·h0/(1400·e0'), e = η·e0 + h/2 − a;
//   large eccentricity: 100·fc·b·x·(h0 − x/2) + 100·fy'·A's·(h0 − a') = γd·N·e,
//                       100·fc·b·x + 100·fy'·A's − 100·fy·As = γd·N;
//   small eccentricity: σs = (x/h0 − 0.8)·fy/(ξb − 0.8), the force equation
//                       with −σs·As solved for x by bisection;
//   tension: A's = γd·N·e/(100·fy'·(h0 − a')), As = γd·N·e'/(100·fy·(h0' − a)).
// Where a value comes from a 0.05 stepping, the test allows the step.
#include "eccentric.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace brasselt {
namespace {

constexpr int C25 = 7, C30 = 8, GradeI = 15, GradeII = 16;

struct Choices {
  int concrete = C25, steel = GradeII;
  float element = Column, arrangement = 1, shape = 1, arch = 0, restraint = 3;
};

MemberState State(const Choices& c) {
  MemberState s;
  if (c.concrete) ConcreteBoxClicked(s, c.concrete);
  if (c.steel) SteelBoxClicked(s, c.steel);
  s.StructuralElement = c.element;
  s.SteelArrangement = c.arrangement;
  s.MemberShape = c.shape;
  s.ArchType = c.arch;
  s.EndRestraint = c.restraint;
  return s;
}

RectEccentricInputs Rect(float b, float h0, float L, float a, float ac, float M, float N, float gd = 1.2f,
                         float S = 0) {
  return {b, h0, L, a, ac, M, N, gd, S};
}

std::map<std::string, std::string> Boxes(const EccentricResult& r) {
  std::map<std::string, std::string> m;
  for (const auto& [k, v] : ShownOf(r).boxes) m[k] = v;
  return m;
}
// The captions as they stand after the output (a later one replaces an earlier one).
std::map<std::string, std::string> Labels(const EccentricResult& r) {
  std::map<std::string, std::string> m;
  for (const auto& [k, v] : ShownOf(r).labels) m[k] = v;
  return m;
}

// The capacity of a designed section, worked from the equilibrium of the
// section alone (not from the design steps): under the design axial force
// γd·N the compression zone x follows from
//   γd·N = 100·[fc·Ac(x) + fy'·A's − σs·As],
// Ac(x) the compressed concrete, b'f wide down to h'f and b wide below it
// (b'f·x for a zone within the flange, b·x + (b'f − b)·h'f below it),
// σs = (x/h0 − 0.8)·fy/(ξb − 0.8) bounded to [−fy', fy] (fy up to ξb·h0),
// x at most h; the returned ratio is the moment the section then carries
// about As, 100·[fc·Ac(x)·(h0 − its centroid depth) + fy'·A's·(h0 − a')],
// over γd·N·e. At least 1: the section carries the load.
struct Section {
  double b, h0, a, ac;
  double fc, fy, fyc, xib;
  double bfc = 0, hfc = 0;  // compression flange; none where hfc is 0
};

double CapacityRatio(const Section& s, double As, double Asc, double gdNkN, double e) {
  const double GN = gdNkN * 1000, h = s.h0 + s.a;
  const double hf = s.hfc > 0 ? s.hfc : 0, bf = s.hfc > 0 ? s.bfc : s.b;
  auto sigma = [&](double x) {
    return std::clamp((x / s.h0 - 0.8) * s.fy / (s.xib - 0.8), -s.fyc, s.fy);
  };
  // The concrete's force and its moment about As, for a zone x deep.
  auto concrete = [&](double x) {
    const double top = std::min(x, hf), web = std::max(x - hf, 0.0);
    const double C = s.fc * (bf * top + s.b * web);
    const double M = s.fc * (bf * top * (s.h0 - top / 2) + s.b * web * (s.h0 - hf - web / 2));
    return std::pair{C, M};
  };
  auto force = [&](double x) { return 100 * (concrete(x).first + s.fyc * Asc - sigma(x) * As); };
  double lo = 0, hi = h;
  if (force(hi) < GN) return 0;  // the axial force alone is beyond the section
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (force(mid) < GN ? lo : hi) = mid;
  }
  const double x = (lo + hi) / 2;
  const double Mu = 100 * (concrete(x).second + s.fyc * Asc * (s.h0 - s.ac));
  return Mu / (GN * e);
}

TEST(RectEccentricCompression, LargeEccentricityWithComputedCompressionSteel) {
  // python: C25, Ⅱ, column, b 30, h0 46, a = a' = 4, M 200, N 500, γd 1.2,
  // L 500 both ends hinged: e0 = 40, l0/h = 10, η = 1.08214, e = 64.29;
  // x = ξb·h0 = 25.024, A's = 5.4907 → 5.49, As = 16.4061 → 16.41;
  // ρ = 100·16.41/1380 = 1.189, ρ' = 0.398.
  const auto r = RectEccentricCase(Rect(30, 46, 500, 4, 4, 200, 500), State({}), RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.small);
  EXPECT_FLOAT_EQ(r.e0, 40);
  EXPECT_FLOAT_EQ(r.eta, 1.082f);
  EXPECT_FLOAT_EQ(r.e, 64.29f);
  EXPECT_FLOAT_EQ(r.x, 25.02f);
  EXPECT_FLOAT_EQ(r.Asc, 5.49f);
  EXPECT_FLOAT_EQ(r.As, 16.41f);
  EXPECT_FLOAT_EQ(r.sigmaS, 310);
  EXPECT_FLOAT_EQ(r.l0, 500);
  auto boxes = Boxes(r);
  EXPECT_EQ(boxes["Text21"], "1.189");
  EXPECT_EQ(boxes["Text23"], "0.398");
  EXPECT_EQ(boxes["Text18"], "0.544");
  EXPECT_EQ(boxes["Text19"], "310");
  auto labels = Labels(r);
  EXPECT_EQ(labels["Label81"], "大偏压");
  EXPECT_EQ(labels["Label52"], "计算配筋率");
  EXPECT_EQ(labels.count("Label59"), 0u);
}

TEST(RectEccentricCompression, LargeEccentricityWithMinimumCompressionSteelStepsTheZoneDown) {
  // python: as above with M 120, N 300, L 300 fixed and hinged (l0/h = 4.2,
  // η = 1): e = 61; A's at ξb·h0 is −7.27, so A's = 0.2 %·30·46 = 2.76 and x
  // solves the moment equation: x = 12.2887, As = 6.0124. The stepping ends
  // at the first x below it: As lies up to one step (fc·b·0.05/fy = 0.0605)
  // below.
  const auto r = RectEccentricCase(Rect(30, 46, 300, 4, 4, 120, 300), State({.restraint = 2}),
                                   RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.eta, 1);
  EXPECT_FLOAT_EQ(r.e, 61);
  EXPECT_TRUE(r.compressionMinimum);
  EXPECT_FALSE(r.tensionMinimum);
  EXPECT_FLOAT_EQ(r.Asc, 2.76f);
  EXPECT_GE(r.x, 12.2887 - 0.05 - 0.005);
  EXPECT_LE(r.x, 12.2887 + 0.005);
  EXPECT_GE(r.As, 6.0124 - 0.0605 - 0.005);
  EXPECT_LE(r.As, 6.0124 + 0.005);
  auto labels = Labels(r);
  EXPECT_EQ(labels["Label95"], "最小配筋率");
  EXPECT_EQ(labels["Label59"], "计算受压钢筋配筋率小于最小配筋率，按最小配筋率计算受压钢筋面积。");
}

TEST(RectEccentricCompression, SmallEccentricityBeyondTheHeightUsesTheFarSideFormula) {
  // python: C30, Ⅱ, column, b 40, h0 56, a = a' = 4, M 60, N 4000, L 600 both
  // ends fixed: e0 = 1.5 (< 0.3·h0), η = 1, e = 27.5, e' = 24.5; the force
  // equation, σs bounded to −310 beyond x = 1.056·h0, gives x = 64.7888 > h
  // = 60 (64.0993 with σs unbounded, −417 there); A's at x = h: 23.8213 →
  // 23.82; the far side by (6.3.2-5): 14.8883 > the minimum 4.48. ξ = 60/56
  // = 1.071.
  const auto r = RectEccentricCase(Rect(40, 56, 600, 4, 4, 60, 4000), State({.concrete = C30, .restraint = 1}),
                                   RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.small);
  EXPECT_FLOAT_EQ(r.e, 27.5f);
  EXPECT_EQ(r.zoneNote, 2);
  EXPECT_GE(r.computedX, 64.7888f);
  EXPECT_LE(r.computedX, 64.7888f + 0.05f);
  EXPECT_FLOAT_EQ(r.x, 60);
  EXPECT_FLOAT_EQ(r.sigmaS, -310);
  EXPECT_FLOAT_EQ(r.Asc, 23.82f);
  EXPECT_EQ(r.farSteelNote, 5);
  EXPECT_NEAR(r.As, 14.8883, 1e-4);
  EXPECT_FLOAT_EQ(r.farMinimum, 4.48f);
  EXPECT_FLOAT_EQ(r.xi, 1.071f);
  auto boxes = Boxes(r);
  EXPECT_EQ(boxes["Text20"], "14.89");
  EXPECT_EQ(boxes["Text19"], "-310");
  EXPECT_EQ(boxes["Text24"], "4.48");
  EXPECT_EQ(boxes["Text26"], shell::ResultText(r.computedX, 2));
  auto labels = Labels(r);
  EXPECT_EQ(labels["Label81"], "小偏压");
  EXPECT_EQ(labels["Label52"], "计算配筋率");
  EXPECT_EQ(labels["Label59"], "");
  EXPECT_EQ(labels["Label90"], "按最小配筋率计算之远离轴向力一侧的钢筋面积为");
  EXPECT_EQ(labels["Label109"], "计算的混凝土受压区计算高度 x=");
  EXPECT_EQ(labels["Label110"], "cm > h，采用 x = h 。");
  EXPECT_EQ(labels["Label105"] + labels["Label107"] + labels["Label108"], "cm2 。");
  EXPECT_EQ(labels["Label106"], "因 γd·N > fc·b·ho，表中远离轴向力一侧的钢筋面积为按《规范》公式(6.3.2-5)的计算值。");
}

TEST(RectEccentricCompression, SmallEccentricityWithinTheHeightKeepsTheMinimumFarSide) {
  // python: as above with N 3400: e0 = 1.76, e = 27.76; the force equation
  // with σs bounded to −310 gives x = 59.4249 < h (59.3868 with σs
  // unbounded); A's = 12.1171 (falls 0.0063 per step of x); the far-side
  // formula gives 3.2873 < 4.48, so As stays at the minimum.
  const auto r = RectEccentricCase(Rect(40, 56, 600, 4, 4, 60, 3400), State({.concrete = C30, .restraint = 1}),
                                   RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.zoneNote, 0);
  EXPECT_GE(r.x, 59.4249 - 0.005);
  EXPECT_LE(r.x, 59.4249 + 0.05 + 0.005);
  EXPECT_FLOAT_EQ(r.sigmaS, -310);
  EXPECT_GE(r.Asc, 12.1171 - 0.0063 - 0.005);
  EXPECT_LE(r.Asc, 12.1171 + 0.005);
  EXPECT_EQ(r.farSteelNote, 4);
  EXPECT_FLOAT_EQ(r.As, 4.48f);
  auto labels = Labels(r);
  EXPECT_EQ(labels["Label52"], "最小配筋率");
  EXPECT_EQ(labels["Label59"], "远离轴向力一侧钢筋面积按最小配筋率计算。");
}

TEST(RectEccentricCompression, SymmetricSteel) {
  // python: large: the first example symmetric: ξ = γd·N/(fc·b·h0) = 0.348,
  // x = 16.008, As = A's = 12.1083 → 12.11. Small: C30, N 3400 (ξ 1.214 >
  // ξb): ξ = 0.953, x = 53.37, As = A's = 12.0277 → 12.03.
  auto r = RectEccentricCase(Rect(30, 46, 500, 4, 4, 200, 500), State({.arrangement = 2}),
                             RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.xi, 0.348f);
  EXPECT_NEAR(r.x, 16.008, 1e-4);
  EXPECT_FLOAT_EQ(r.As, 12.11f);
  EXPECT_FLOAT_EQ(r.Asc, 12.11f);
  EXPECT_EQ(Boxes(r)["Text19"], "----");
  r = RectEccentricCase(Rect(40, 56, 600, 4, 4, 60, 3400),
                        State({.concrete = C30, .arrangement = 2, .restraint = 1}), RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.xi, 0.953f);
  EXPECT_FLOAT_EQ(r.x, 53.37f);
  EXPECT_FLOAT_EQ(r.As, 12.03f);
  EXPECT_FLOAT_EQ(r.Asc, 12.03f);
  EXPECT_EQ(Boxes(r)["Text19"], "----");
  EXPECT_EQ(Labels(r)["Label81"], "小偏压");
}

TEST(RectEccentricCompression, EffectiveLengthsAndTheSlendernessBounds) {
  // b 30, h0 46, a 4: h = 50. l0 by the end restraint (L 1000) and by the
  // arch type (S 1000).
  struct Case { float shape, arch, restraint, l0; };
  const Case cases[] = {{1, 0, 1, 500}, {1, 0, 2, 700}, {1, 0, 3, 1000}, {1, 0, 4, 2000},
                        {2, 1, 0, 360}, {2, 2, 0, 540}, {2, 3, 0, 580}};
  for (const Case& c : cases) {
    const auto r = RectEccentricCase(Rect(30, 46, 1000, 4, 4, 200, 500, 1.2f, 1000),
                                     State({.shape = c.shape, .arch = c.arch, .restraint = c.restraint}),
                                     RectEccentricCompression);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FLOAT_EQ(r.l0, c.l0) << c.shape << " " << c.arch << " " << c.restraint;
  }
  // l0/h = 8 exactly: η = 1; just above: η > 1. l0/h = 15: ζ2 = 1.15 − 0.15 = 1,
  // η = 1 + 225·1·1·46/1400/40 = 1.18482 → 1.185 (python).
  auto eta = [](float L) {
    return RectEccentricCase(Rect(30, 46, L, 4, 4, 200, 500), State({}), RectEccentricCompression).eta;
  };
  EXPECT_FLOAT_EQ(eta(400), 1);
  EXPECT_GT(eta(401), 1);
  EXPECT_FLOAT_EQ(eta(750), 1.185f);
  // ζ2 below 1 beyond l0/h = 15: l0/h = 20, ζ2 = 0.95, η = 1 + 400·0.95·46/1400/40 = 1.31214.
  EXPECT_FLOAT_EQ(eta(1000), 1.312f);
}

TEST(RectEccentricCompression, EccentricityOfExactlyThreeTenthsOfH0IsSmall) {
  // h0 50: 0.3·h0 = 15 = e0 with M 75, N 500.
  const auto r = RectEccentricCase(Rect(30, 50, 300, 4, 4, 75, 500), State({}), RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.e0, 15);
  EXPECT_TRUE(r.small);
  EXPECT_EQ(Labels(r)["Label81"], "小偏压");
  const auto large = RectEccentricCase(Rect(30, 50, 300, 4, 4, 75.5f, 500), State({}), RectEccentricCompression);
  EXPECT_EQ(Labels(large)["Label81"], "大偏压");
}

TEST(RectEccentricCompression, ASlenderMemberIsDesignedForItsMagnifiedEccentricity) {
  // python: C25, Ⅱ, column, asymmetric, b 40, h0 56, a = a' = 4, L 1200 both
  // ends hinged, M 120, N 800, γd 1.2: e0 = 15 ≤ 0.3·h0 = 16.8, but l0/h = 20,
  // ζ1 = 1, ζ2 = 0.95, η = 2.01333 and η·e0 = 30.2 > 16.8: large
  // eccentricity, e = 56.2. A's at ξb·h0 is negative, so the minimum 4.48; x
  // then solves the moment: 20.4080, As = 6.4284; the stepping of x by 0.05
  // ends at the first x below (20.364), As 6.3574 → 6.36, up to one step
  // (fc·b·0.05/fy = 0.0806) below.
  const auto r = RectEccentricCase(Rect(40, 56, 1200, 4, 4, 120, 800), State({}), RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.e0, 15);
  EXPECT_FLOAT_EQ(r.eta, 2.013f);
  EXPECT_FLOAT_EQ(r.e, 56.2f);
  EXPECT_FALSE(r.small);
  EXPECT_EQ(r.farSteelNote, 0);
  EXPECT_FLOAT_EQ(r.sigmaS, 310);
  EXPECT_FLOAT_EQ(r.Asc, 4.48f);
  EXPECT_TRUE(r.compressionMinimum);
  EXPECT_GE(r.As, 6.4284 - 0.0806 - 0.005);
  EXPECT_LE(r.As, 6.4284 + 0.005);
  EXPECT_EQ(Boxes(r)["Text20"], "6.36");
  EXPECT_EQ(Labels(r)["Label81"], "大偏压");

  // The capacity of the section, under γd·N = 960 kN at e = 56.2: the small-
  // eccentricity design it had (As = A's = 4.48) carries 0.959 of the
  // moment; the large-eccentricity areas carry it to within the 0.05 step
  // of the search (0.9986), and fully with that step's steel added.
  const Section sec{40, 56, 4, 4, 12.5, 310, 310, 0.544};
  EXPECT_LT(CapacityRatio(sec, 4.48, 4.48, 960, 56.2), 0.96);
  EXPECT_GE(CapacityRatio(sec, r.As, r.Asc, 960, 56.2), 0.998);
  EXPECT_GE(CapacityRatio(sec, r.As + 0.0806, r.Asc, 960, 56.2), 1.0);
}

TEST(RectEccentricCompression, TheMagnifiedEccentricityDecidesTheCase) {
  // python, the column above with N 800: below e0' = h0/30 = 1.8667 the
  // factor is η = 1 + 400·0.95·56/1400/1.8667 = 9.14286, so η·e0 crosses
  // 0.3·h0 = 16.8 between e0 = 1.83 (16.731, small) and 1.84 (16.823,
  // large); both e0 lie far within 0.3·h0. A short member (η = 1) keeps its
  // e0 test: e0 16.8 small, 16.81 large.
  struct Case { float L, M; bool small; };
  const Case cases[] = {{1200, 14.64f, true}, {1200, 14.72f, false}, {300, 134.4f, true}, {300, 134.48f, false}};
  for (const Case& c : cases) {
    const auto r = RectEccentricCase(Rect(40, 56, c.L, 4, 4, c.M, 800), State({}), RectEccentricCompression);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.small, c.small) << c.L << " " << c.M;
    EXPECT_EQ(Labels(r)["Label81"], c.small ? "小偏压" : "大偏压") << c.L << " " << c.M;
  }
}

TEST(RectEccentricCompression, SymmetricSteelUnderTheTwoAPrimeRuleTakesTheMagnifiedEccentricity) {
  // python: C25, Ⅱ, column, symmetric, b 40, h0 56, a = a' = 4, L 1800 both
  // ends hinged, M 49.5, N 330: e0 = 15 ≤ 16.8, l0/h = 30, η = 3.04, η·e0 =
  // 45.6, e = 71.6. Its own test: ξ = γd·N/(fc·b·h0) = 0.141 ≤ ξb, x = 7.896
  // < 2a' = 8, so x = 2a' and moments about A's: N lies e' = η·e0 − h/2 + a'
  // = 19.6 beyond A's, As = A's = 396000·19.6/(100·310·52) = 4.8149 → 4.81.
  // Taking e' = h/2 − a' − e0 = 11 (N between the two layers, as it would be
  // without the magnification) gave 2.70, raised to the minimum 4.48, which
  // carries only 0.930 of γd·N·e'.
  const auto r = RectEccentricCase(Rect(40, 56, 1800, 4, 4, 49.5f, 330), State({.arrangement = 2}),
                                   RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.eta, 3.04f);
  EXPECT_FLOAT_EQ(r.e, 71.6f);
  EXPECT_FLOAT_EQ(r.xi, 0.141f);
  EXPECT_FLOAT_EQ(r.x, 8);
  EXPECT_FLOAT_EQ(r.As, 4.81f);
  EXPECT_FLOAT_EQ(r.Asc, 4.81f);
  EXPECT_FALSE(r.tensionMinimum);
  EXPECT_EQ(Labels(r)["Label81"], "大偏压");
  // The tension steel's moment about A's against γd·N·e' (the concrete and
  // A's, at x = 2a', take no part), up to the 0.005 of rounding As to 0.01.
  EXPECT_GE(100.0 * 310 * (r.As + 0.005) * (56 - 4) / (396000 * 19.6), 1.0);
}

TEST(RectEccentricCompression, TheSmallEccentricitySearchBoundsTheSteelStress) {
  // python: C25, Ⅰ (fy = fy' = 210, ξb 0.614), column, b 40, h0 56, a = a' =
  // 6 (h 62), L 600 both ends fixed, M 14, N 2800: e0 = 0.5, η = 1, e = 25.5,
  // the far side at the minimum 0.25 %·40·56 = 5.6. Past x = 0.986·h0 =
  // 55.2 the far bars are at −fy': the force equation with σs bounded holds at
  // x = 61.6201 (< h), A's = 7.6854 (falls 0.0027 per step). With σs left
  // unbounded it would hold already at x = 60.5306 (σs −317, beyond −210),
  // where A's = 7.42 carries only 0.9964 of the moment. (6.3.2-5) gives
  // 4.5905 < 5.6, so the far side stays at the minimum.
  const auto r = RectEccentricCase(Rect(40, 56, 600, 6, 6, 14, 2800), State({.steel = GradeI, .restraint = 1}),
                                   RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.small);
  EXPECT_FLOAT_EQ(r.e, 25.5f);
  EXPECT_EQ(r.zoneNote, 0);
  EXPECT_GE(r.x, 61.6201 - 0.005);
  EXPECT_LE(r.x, 61.6201 + 0.05 + 0.005);
  EXPECT_FLOAT_EQ(r.sigmaS, -210);
  EXPECT_GE(r.Asc, 7.6854 - 0.005);
  EXPECT_LE(r.Asc, 7.6854 + 0.0027 + 0.005);
  EXPECT_EQ(r.farSteelNote, 4);
  EXPECT_FLOAT_EQ(r.As, 5.6f);
  const Section sec{40, 56, 6, 6, 12.5, 210, 210, 0.614};
  EXPECT_GE(CapacityRatio(sec, r.As, r.Asc, 3360, 25.5), 0.9999);
  EXPECT_LT(CapacityRatio(sec, 5.6, 7.42, 3360, 25.5), 0.997);
}

TEST(RectEccentricCompression, TheFarSideMinimumOfTheNoteIsShownInFull) {
  // C30, Ⅱ, column, b 33, h0 47, a = a' = 4, L 500 both ends fixed, M 30,
  // N 3000: e0 = 1, small; (6.3.2-5) gives 14.6461 (python), above the
  // minimum 0.2 %·33·47 = 3.102, which the note shows in all its digits.
  const auto r = RectEccentricCase(Rect(33, 47, 500, 4, 4, 30, 3000), State({.concrete = C30, .restraint = 1}),
                                   RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.farSteelNote, 5);
  EXPECT_NEAR(r.As, 14.6461, 1e-4);
  EXPECT_EQ(Boxes(r)["Text24"], "3.102");
}

TEST(RectEccentricTension, SmallEccentricity) {
  // python: C25, Ⅱ, b 30, h0 46, a = a' = 4, M 20, N 400: e0 = 5 ≤ h/2 − a = 21;
  // e = 16, e' = 26; A's = 5.8986, As = 9.5853.
  const auto r = RectEccentricCase(Rect(30, 46, 0, 4, 4, 20, 400), State({.element = Beam, .shape = 0, .restraint = 0}),
                                   RectEccentricTension);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.small);
  EXPECT_FLOAT_EQ(r.e, 16);
  EXPECT_NEAR(r.Asc, 5.8986, 1e-4);
  EXPECT_NEAR(r.As, 9.5853, 1e-4);
  auto boxes = Boxes(r);
  for (const char* dashed : {"Text14", "Text16", "Text18", "Text25", "Text19"}) EXPECT_EQ(boxes[dashed], "----") << dashed;
  EXPECT_EQ(boxes["Text22"], shell::SingleToText(r.Asc));  // as computed, not rounded
  EXPECT_NE(boxes["Text22"], "5.9");
  EXPECT_EQ(boxes["Text20"], "9.59");
  EXPECT_EQ(Labels(r)["Label81"], "小偏拉");
  // Symmetric steel: both sides take the far-side area, the larger here.
  const auto sym = RectEccentricCase(Rect(30, 46, 0, 4, 4, 20, 400), State({.element = Beam, .arrangement = 2}),
                                     RectEccentricTension);
  EXPECT_FLOAT_EQ(sym.Asc, sym.As);
  EXPECT_NEAR(sym.As, 9.5853, 1e-4);
}

TEST(RectEccentricTension, SymmetricSmallEccentricityTakesTheLargerSideOnBoth) {
  // python: b 30, h0 46, a 3, a' 6 (h 49), M 4, N 400: e0 = 1, e = 24.5 − 1 − 3
  // = 20.5, e' = 24.5 + 1 − 6 = 19.5; the near side needs
  // A's = 1.2·4e5·20.5/(100·310·40) = 7.9355, the far side only
  // As = 1.2·4e5·19.5/(100·310·40) = 7.5484. Symmetric steel must give both
  // sides 7.9355, not the smaller far-side area.
  const RectEccentricInputs in = Rect(30, 46, 0, 3, 6, 4, 400);
  const auto asym = RectEccentricCase(in, State({.element = Beam}), RectEccentricTension);
  ASSERT_TRUE(asym.ok) << asym.error;
  EXPECT_NEAR(asym.Asc, 7.9355, 1e-4);
  EXPECT_NEAR(asym.As, 7.5484, 1e-4);
  const auto sym = RectEccentricCase(in, State({.element = Beam, .arrangement = 2}), RectEccentricTension);
  ASSERT_TRUE(sym.ok) << sym.error;
  EXPECT_NEAR(sym.As, 7.9355, 1e-4);
  EXPECT_NEAR(sym.Asc, 7.9355, 1e-4);
  // a 3, a' 10, M 0, N 100: e = 21.5, e' = 14.5; As = 1.2e5·14.5/(100·310·36)
  // = 1.5591 is below the minimum 0.15 %·30·46 = 2.07, A's = 1.2e5·21.5/
  // (100·310·36) = 2.3118 above it: symmetric steel is 2.3118 on both sides
  // and the far side is not "at the minimum".
  const RectEccentricInputs nearGoverns = Rect(30, 46, 0, 3, 10, 0, 100);
  const auto asymMin = RectEccentricCase(nearGoverns, State({.element = Beam}), RectEccentricTension);
  EXPECT_TRUE(asymMin.tensionMinimum);
  EXPECT_FLOAT_EQ(asymMin.As, 2.07f);
  const auto symMin = RectEccentricCase(nearGoverns, State({.element = Beam, .arrangement = 2}), RectEccentricTension);
  ASSERT_TRUE(symMin.ok) << symMin.error;
  EXPECT_NEAR(symMin.As, 2.3118, 1e-4);
  EXPECT_NEAR(symMin.Asc, 2.3118, 1e-4);
  EXPECT_FALSE(symMin.tensionMinimum);
  EXPECT_EQ(Labels(symMin)["Label52"], "计算配筋率");
  EXPECT_EQ(Labels(symMin).count("Label59"), 0u);
}

TEST(RectEccentricTension, EccentricityOfExactlyHalfTheHeightLessTheCoverIsSmall) {
  // h = 50, a 4: h/2 − a = 21 = e0 with M 84, N 400.
  const auto r = RectEccentricCase(Rect(30, 46, 0, 4, 4, 84, 400), State({}), RectEccentricTension);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.small);
  EXPECT_EQ(Boxes(r)["Text16"], "----");
  const auto large = RectEccentricCase(Rect(30, 46, 0, 4, 4, 84.5f, 400), State({}), RectEccentricTension);
  EXPECT_EQ(Labels(large)["Label81"], "大偏拉");
}

TEST(RectEccentricTension, LargeEccentricityStepsTheSteelUp) {
  // python: M 150, N 200: e0 = 75, e = 54, e' = 96; with no compression steel
  // the moment needs x = 8.2535 and As = (100·fc·b·x + γd·N)/(100·fy) = 17.7260;
  // the stepping stops at the first As above (less than one step 0.05).
  // Symmetric: As = A's = γd·N·e'/(100·fy·(h0' − a)) = 17.6959 → 17.7.
  const auto r = RectEccentricCase(Rect(30, 46, 0, 4, 4, 150, 200), State({}), RectEccentricTension);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.small);
  EXPECT_FLOAT_EQ(r.e, 54);
  EXPECT_GE(r.As, 17.7260 - 0.005);
  EXPECT_LE(r.As, 17.7260 + 0.05 + 0.005);
  EXPECT_NEAR(r.x, 8.2535, 0.05 * 310 / (12.5 * 30) + 0.001);
  EXPECT_FLOAT_EQ(r.Asc, 0);
  EXPECT_EQ(Labels(r)["Label81"], "大偏拉");
  const auto sym = RectEccentricCase(Rect(30, 46, 0, 4, 4, 150, 200), State({.arrangement = 2}), RectEccentricTension);
  EXPECT_NEAR(sym.As, 17.6959, 1e-4);
  EXPECT_EQ(sym.As, sym.Asc);
}

TEST(RectEccentricTension, TheStartDoesNotDependOnAnEarlierCompute) {
  const RectEccentricInputs in = Rect(30, 46, 0, 4, 4, 150, 200);
  const auto first = RectEccentricCase(in, State({}), RectEccentricTension);
  // A compression compute in between that leaves compression steel.
  RectEccentricCase(Rect(30, 46, 500, 4, 4, 200, 500), State({}), RectEccentricCompression);
  const auto again = RectEccentricCase(in, State({}), RectEccentricTension);
  EXPECT_EQ(first.As, again.As);
  EXPECT_EQ(first.x, again.x);
}

TEST(RectEccentricTension, SymmetricAreasBelowTheMinimumAreRaisedToIt) {
  // A large eccentricity with a small force: M 10, N 10 (e0 = 100, e' = 121):
  // the symmetric area 1.2e4·121/(31000·42) = 1.1152 is below 0.15 %·30·46 =
  // 2.07, so both sides take 2.07 and the ratio label says so.
  const auto r = RectEccentricCase(Rect(30, 46, 0, 4, 4, 10, 10), State({.arrangement = 2}), RectEccentricTension);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.tensionMinimum);
  EXPECT_FLOAT_EQ(r.As, 2.07f);
  EXPECT_FLOAT_EQ(r.Asc, 2.07f);
  // A symmetric area above the minimum carries no minimum note.
  const auto big = RectEccentricCase(Rect(30, 46, 0, 4, 4, 150, 200), State({.arrangement = 2}), RectEccentricTension);
  EXPECT_FALSE(big.tensionMinimum);
  EXPECT_EQ(Labels(big)["Label52"], "计算配筋率");
}

TEST(RectEccentric, MinimumRatiosByElementAndGrade) {
  // A tiny load leaves every area at its minimum (% of b·h0 = 30·46).
  struct Case { float kind, element; int steel; float As; };
  const Case cases[] = {
      {RectEccentricCompression, Column, GradeI, 3.45f}, {RectEccentricCompression, Column, GradeII, 2.76f},
      {RectEccentricCompression, Beam, GradeI, 2.76f},   {RectEccentricCompression, Slab, GradeII, 2.07f},
      {RectEccentricCompression, Wall, GradeI, 2.76f},   {RectEccentricCompression, Wall, GradeII, 2.07f},
      {RectEccentricTension, Column, GradeI, 2.07f},
  };
  for (const Case& c : cases) {
    const auto r = RectEccentricCase(Rect(30, 46, 300, 4, 4, 1, 10), State({.steel = c.steel, .element = c.element}),
                                     c.kind);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FLOAT_EQ(r.As, c.As) << c.kind << " " << c.element << " " << c.steel;
    EXPECT_TRUE(r.tensionMinimum);
  }
}

TEST(RectEccentric, MissingChoicesAndImpossibleDataGetAMessage) {
  struct Case { Choices c; float kind; const char* words; };
  const Case cases[] = {
      {{.concrete = 0, .steel = 0}, RectEccentricCompression, "尚未选取混凝土强度等级、钢筋级别"},
      {{.element = 0, .arrangement = 0}, RectEccentricTension, "尚未选取构件类型、钢筋布置方式"},
      {{.shape = 0}, RectEccentricCompression, "尚未选取构件型式"},
      {{.restraint = 0}, RectEccentricCompression, "尚未选取构件两端约束情况"},
      {{.shape = 2, .arch = 0}, RectEccentricCompression, "尚未选取拱结构型式"},
      // An arch needs its materials too.
      {{.concrete = 0, .shape = 2, .arch = 1}, RectEccentricCompression, "尚未选取混凝土强度等级"},
      {{.shape = 2, .arch = 1}, RectEccentricCompression, "拱轴线长 S 应大于 0"},
      // A tension member marked as an arch needs its arch type and S too.
      {{.shape = 2, .arch = 0}, RectEccentricTension, "尚未选取拱结构型式"},
      {{.shape = 2, .arch = 3}, RectEccentricTension, "拱轴线长 S 应大于 0"},
  };
  for (const Case& c : cases) {
    const auto r = RectEccentricCase(Rect(30, 46, 300, 4, 4, 100, 300), State(c.c), c.kind);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.words), std::string::npos) << r.error;
  }
  // A straight tension member needs no end restraint.
  EXPECT_TRUE(RectEccentricCase(Rect(30, 46, 300, 4, 4, 100, 300), State({.shape = 0, .restraint = 0}),
                                RectEccentricTension).ok);
  // With them the arch computes in tension as a straight member: l0 plays no part.
  const auto straight = RectEccentricCase(Rect(30, 46, 300, 4, 4, 100, 300), State({.restraint = 0}),
                                          RectEccentricTension);
  const auto arch = RectEccentricCase(Rect(30, 46, 300, 4, 4, 100, 300, 1.2f, 800),
                                      State({.shape = 2, .arch = 2, .restraint = 0}), RectEccentricTension);
  ASSERT_TRUE(arch.ok) << arch.error;
  EXPECT_EQ(arch.As, straight.As);
  EXPECT_EQ(arch.Asc, straight.Asc);
  struct Data { RectEccentricInputs in; const char* words; };
  const Data data[] = {
      {Rect(0, 46, 300, 4, 4, 100, 300), "截面宽度 b 应大于 0"},
      {Rect(30, 0, 300, 4, 4, 100, 300), "截面有效高度 ho 应大于 0"},
      {Rect(30, 4, 300, 4, 4, 100, 300), "应大于保护层厚度 a'"},
      {Rect(30, 46, 300, 4, 4, 100, 0), "轴向力设计值 N 应大于 0"},
      {Rect(30, 46, 300, 4, 4, -100, 300), "弯矩设计值 M 不应小于 0"},
      {Rect(30, 46, 300, 4, 4, 100, 300, 0), "结构系数 γd 应大于 0"},
      {Rect(30, 46, 300, -50, 4, 100, 300), "不应小于 0"},
  };
  for (const Data& d : data) {
    const auto r = RectEccentricCase(d.in, State({}), RectEccentricCompression);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(d.words), std::string::npos) << r.error;
  }
}

TEST(RectEccentric, LoopsThatCannotEndSaySo) {
  // A 100 m wide member: the large-tension stepping from 0.0005·b·h0 would
  // need millions of steps.
  auto r = RectEccentricCase(Rect(10000, 10000, 0, 4, 4, 1e9f, 1e6f), State({}), RectEccentricTension);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("不收敛"), std::string::npos) << r.error;
  // A huge small-eccentricity force: the zone steps up by 0.05 beyond any bound.
  r = RectEccentricCase(Rect(30, 46, 300, 4, 4, 0, 3e10f), State({}), RectEccentricCompression);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("不收敛"), std::string::npos) << r.error;
}

TSectionEccentricInputs TSec(float b, float h, float L, float bfc, float hfc, float a, float ac, float M, float N,
                             float gd = 1.2f) {
  return {b, h, L, bfc, hfc, a, M, N, gd, ac};
}

TEST(TSectionEccentric, LargeEccentricityInTheWeb) {
  // python: C25, Ⅱ, b 30, h 80, b'f 50, h'f 8, a = a' = 4, M 600, N 500,
  // L 600 fixed and hinged: A = 2560, yt = 42.25, yc = 37.75, e0 = 120 − 40
  // + 37.75 = 117.75 about the centroid, l0/h = 5.25 (η = 1). The axial
  // force stands e = e0 + yt − a = 156 from the tension steel, which is also
  // M/N + h/2 − a taken from mid-height. A's at ξb·h0 is −2.95: A's =
  // 0.2 %·30·76 = 4.56; x solves the moment with the flange: 30.2308
  // (> h'f), As = 28.2263, up to one step (0.0605) below.
  const auto r = TSectionEccentricCase(TSec(30, 80, 600, 50, 8, 4, 4, 600, 500), State({.restraint = 2}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.fellBack);
  EXPECT_FLOAT_EQ(r.e0, 117.75f);
  EXPECT_FLOAT_EQ(r.e, 156.0f);
  EXPECT_FLOAT_EQ(r.l0, 420);
  EXPECT_FLOAT_EQ(r.Asc, 4.56f);
  EXPECT_TRUE(r.compressionMinimum);
  EXPECT_GE(r.x, 30.2308 - 0.05 - 0.005);
  EXPECT_LE(r.x, 30.2308 + 0.005);
  EXPECT_GE(r.As, 28.2263 - 0.0605 - 0.005);
  EXPECT_LE(r.As, 28.2263 + 0.005);
  EXPECT_FLOAT_EQ(r.width, 30);
  auto labels = Labels(r);
  EXPECT_EQ(labels["Label95"], "计算配筋率");  // this window keeps it
  EXPECT_EQ(labels["Label59"], "计算受压钢筋配筋率小于最小配筋率，按最小配筋率计算受压钢筋面积。");
  EXPECT_EQ(Boxes(r)["Text19"], "310");
}

TEST(TSectionEccentric, ACompressionZoneWithinTheFlangeFallsBackToTheFlangeRectangle) {
  // python: b 30, h 80, b'f 60, h'f 15, a 4, a' 3, M 530, N 300: the T pass
  // gives x = 9.6932 (2a' = 6 < x ≤ h'f). The rectangle 60 wide: e0 = 176.67,
  // e = 212.67; A's at ξb·h0 negative, so the web's minimum 4.56; x =
  // 12.6790, As = 23.6221, up to one step (0.121) below; ρ on 60·76.
  const auto r = TSectionEccentricCase(TSec(30, 80, 600, 60, 15, 4, 3, 530, 300), State({.restraint = 2}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.fellBack);
  EXPECT_FLOAT_EQ(r.e0, 176.67f);
  EXPECT_FLOAT_EQ(r.e, 212.67f);
  EXPECT_FLOAT_EQ(r.Asc, 4.56f);
  EXPECT_GE(r.x, 12.6790 - 0.05 - 0.005);
  EXPECT_LE(r.x, 12.6790 + 0.005);
  EXPECT_GE(r.As, 23.6221 - 0.121 - 0.005);
  EXPECT_LE(r.As, 23.6221 + 0.005);
  EXPECT_FLOAT_EQ(r.width, 60);
  EXPECT_EQ(Boxes(r)["Text23"], "0.1");  // 100·4.56/(60·76)
  // The same data falls back again.
  const auto again = TSectionEccentricCase(TSec(30, 80, 600, 60, 15, 4, 3, 530, 300), State({.restraint = 2}));
  EXPECT_EQ(again.As, r.As);
  EXPECT_TRUE(again.fellBack);
}

TEST(TSectionEccentric, SmallEccentricityCarriesTheFlangeForce) {
  // python: C30, Ⅱ, b 40, h 60, b'f 60, h'f 10, a = a' = 4, M 60, N 3600,
  // L 600 fixed: A = 2600, yt = 31.9231, yc = 28.0769, e0 = 1.6667 − 30 +
  // 28.0769 = −0.26 about the centroid; e = e0 + yt − a = 27.66 from the
  // tension steel, e' = yc − a' − e0 = 24.3369 from the compression steel;
  // the force equation with Ff = 100·15·20·10 gives x = 56.8949,
  // σs = −261.54; A's = 15.7787 (falls 0.0017 per step); (6.3.2-5) with e':
  // 7.1560 > 4.48.
  const auto r = TSectionEccentricCase(TSec(40, 60, 600, 60, 10, 4, 4, 60, 3600), State({.concrete = C30, .restraint = 1}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.small);
  EXPECT_FLOAT_EQ(r.e0, -0.26f);
  EXPECT_FLOAT_EQ(r.e, 27.66f);
  EXPECT_GE(r.x, 56.8949 - 0.005);
  EXPECT_LE(r.x, 56.8949 + 0.05 + 0.005);
  // σs falls 310/(0.256·56) = 21.6 MPa per cm of x: up to 1.08 per step.
  EXPECT_LE(r.sigmaS, -261.54 + 0.005);
  EXPECT_GE(r.sigmaS, -261.54 - 1.09);
  EXPECT_NEAR(r.Asc, 15.779, 0.011);
  EXPECT_EQ(r.farSteelNote, 5);
  EXPECT_NEAR(r.As, 7.1560, 1e-4);
  EXPECT_EQ(Labels(r)["Label81"], "小偏压");
}

TEST(TSectionEccentric, ASlenderMemberIsDesignedForItsMagnifiedEccentricity) {
  // python: C25, Ⅱ, b 30, h 80, b'f 50, h'f 8, a = a' = 4, L 1600 both ends
  // hinged, M 200, N 1000: A = 2560, yt = 42.25, yc = 37.75, e0 = 20 − 40 +
  // 37.75 = 17.75 ≤ 0.3·h0 = 22.8; l0/h = 20, ζ1 = 1, ζ2 = 0.95, η = 2.16217,
  // η·e0 = 38.38 > 22.8: large eccentricity, e = η·e0 + yt − a = 76.63. A's at
  // ξb·h0 is −3.68: A's = 0.2 %·30·76 = 4.56; x solves the moment with the
  // flange: 29.2827 (> h'f), As = 7.7246, up to one step (0.0605) below.
  const auto r = TSectionEccentricCase(TSec(30, 80, 1600, 50, 8, 4, 4, 200, 1000), State({}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.e0, 17.75f);
  EXPECT_FLOAT_EQ(r.eta, 2.162f);
  EXPECT_FLOAT_EQ(r.e, 76.63f);
  EXPECT_FALSE(r.small);
  EXPECT_FALSE(r.fellBack);
  EXPECT_FLOAT_EQ(r.Asc, 4.56f);
  EXPECT_GE(r.x, 29.2827 - 0.05 - 0.005);
  EXPECT_LE(r.x, 29.2827 + 0.005);
  EXPECT_GE(r.As, 7.7246 - 0.0605 - 0.005);
  EXPECT_LE(r.As, 7.7246 + 0.005);
  EXPECT_EQ(Labels(r)["Label81"], "大偏压");
  // The T section's capacity under γd·N = 1200 kN at e = 76.63.
  const Section sec{30, 76, 4, 4, 12.5, 310, 310, 0.544, 50, 8};
  EXPECT_GE(CapacityRatio(sec, r.As, r.Asc, 1200, 76.63), 0.999);
  EXPECT_GE(CapacityRatio(sec, r.As + 0.0605, r.Asc, 1200, 76.63), 1.0);
}

TEST(TSectionEccentric, WithoutAFlangeThicknessTheSectionIsTheWebRectangle) {
  // b'f 0, h'f 0: the rectangle 30 × 50 of the rectangular window's case
  // with M 120, N 300, a = a' = 4, fixed and hinged (python: e0 = 40 about
  // mid-height, e = 61, A's at the minimum 2.76; x and As as pinned there).
  const auto t = TSectionEccentricCase(TSec(30, 50, 300, 0, 0, 4, 4, 120, 300), State({.restraint = 2}));
  ASSERT_TRUE(t.ok) << t.error;
  EXPECT_FALSE(t.fellBack);
  EXPECT_FLOAT_EQ(t.e0, 40);
  EXPECT_FLOAT_EQ(t.e, 61);
  EXPECT_FLOAT_EQ(t.Asc, 2.76f);
  const auto rect = RectEccentricCase(Rect(30, 46, 300, 4, 4, 120, 300), State({.restraint = 2}),
                                      RectEccentricCompression);
  EXPECT_EQ(t.As, rect.As);
  EXPECT_EQ(t.x, rect.x);
}

TEST(TSectionEccentric, MissingChoicesAndImpossibleSections) {
  auto r = TSectionEccentricCase(TSec(30, 80, 600, 50, 8, 4, 4, 600, 500), State({.restraint = 0}));
  EXPECT_EQ(r.error, "尚未选取构件两端约束情况，基本资料已保存，未进行计算。");
  struct Data { TSectionEccentricInputs in; const char* words; };
  const Data data[] = {
      {TSec(0, 80, 600, 50, 8, 4, 4, 600, 500), "腹板宽度 b 应大于 0"},
      {TSec(30, 4, 600, 50, 2, 4, 4, 600, 500), "应大于 0"},
      {TSec(30, 80, 600, 50, 8, 4, 76, 600, 500), "受压钢筋保护层厚度 a'"},
      {TSec(30, 80, 600, 20, 8, 4, 4, 600, 500), "不应小于腹板宽度"},
      {TSec(30, 80, 600, 50, 80, 4, 4, 600, 500), "h'f"},
      {TSec(30, 80, 600, 50, 8, 4, 4, 600, 0), "轴向力设计值 N 应大于 0"},
  };
  for (const Data& d : data) {
    r = TSectionEccentricCase(d.in, State({}));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(d.words), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace brasselt

namespace brasselt {
namespace {

TEST(TSectionEccentric, AZoneOfExactlyTheFlangeThicknessFallsBackAndOneJustAboveDoesNot) {
  // The zone steps down from ξb·h0 = 0.544·76 by 0.05 in single precision.
  // With h'f set to the 300th step (26.3442) and the moment scanned, some
  // moment stops the T pass exactly there: it falls back (x ≤ h'f), while
  // the next single below h'f does not.
  const MemberState s = State({.restraint = 2});
  float hf = static_cast<float>(static_cast<double>(0.544f) * 76);
  for (int k = 0; k < 300; ++k) hf = static_cast<float>(static_cast<double>(hf) - 0.05);
  ASSERT_NEAR(hf, 26.3442, 1e-3);
  int flips = 0;
  for (int i = 0; i < 6000; ++i) {
    const float M = 740 + 0.01f * i;
    const auto at = TSectionEccentricCase(TSec(30, 80, 600, 50, hf, 4, 4, M, 500), s);
    const auto above = TSectionEccentricCase(TSec(30, 80, 600, 50, std::nextafter(hf, 0.0f), 4, 4, M, 500), s);
    ASSERT_TRUE(at.ok && above.ok);
    if (at.fellBack && !above.fellBack) ++flips;
  }
  EXPECT_GT(flips, 0);
}

}  // namespace
}  // namespace brasselt

namespace brasselt {
namespace {

constexpr int C35 = 9, C40 = 10, C50 = 12, C60 = 14, GradeIII = 17;

// The T pass steps x down on a moment equation that counts the whole
// flange; where x ends within the flange, even below 2a', the section is the
// rectangle b'f wide (its own x above 2a' here), not the 2a' rule of the T.
// Worked in python from the equilibrium of the rectangle b'f wide alone:
// x solves 100·fc·b'f·x·(h0 − x/2) + 100·fy'·A's·(h0 − a') = γd·N·e with A's
// at the web's minimum, As = (100·fc·b'f·x + 100·fy'·A's − γd·N)/(100·fy);
// the stepping of x by 0.05 leaves x up to a step, and As up to
// 100·fc·b'f·0.05/(100·fy), below. The texts are those of the issue's
// independent recomputation; the capacities are this file's own check.
TEST(TSectionEccentric, AZoneWithinTheFlangeBelowTwoAPrimeFallsBackToTheFlangeRectangle) {
  struct Case {
    const char* name;
    TSectionEccentricInputs in;
    Choices choices;
    Section section;
    double tX, e, tE, x, As;  // T pass x, rectangle e, T section's e; exact x and As
    double oldAs, oldCarries;  // the 2a' design of the T pass and what it carries
    std::map<std::string, std::string> shown;
  };
  const Case cases[] = {
      {"C60 wide flange",
       TSec(58, 190, 5389, 191, 56, 4.5f, 4.5f, 9050, 13200, 1.25f),
       {.concrete = C60, .steel = GradeIII, .restraint = 2},
       {58, 185.5, 4.5, 4.5, 26.5, 360, 360, 0.518, 191, 56},
       6.9966, 208.75, 208.76, 39.3693, 116.7059, 70.2947, 0.93,
       {{"Text12", "68.56"}, {"Text14", "1.725"}, {"Text13", "208.75"}, {"Text16", "39.34"}, {"Text18", "0.212"},
        {"Text20", "116.26"}, {"Text21", "0.328"}, {"Text22", "21.52"}}},
      {"C25 flange 15 thick",
       TSec(30, 80, 600, 80, 15, 4, 4, 500, 600, 1.2f),
       {.restraint = 3},
       {30, 76, 4, 4, 12.5, 310, 310, 0.544, 80, 15},
       4.1587, 119.33, 119.34, 10.7221, 15.9216, 15.2710, 0.985,
       {{"Text12", "83.33"}, {"Text14", "1"}, {"Text13", "119.33"}, {"Text16", "10.69"}, {"Text20", "15.83"},
        {"Text21", "0.26"}, {"Text22", "4.56"}, {"Text23", "0.075"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LT(c.tX, 2 * c.in.ac);  // the T pass's zone: below 2a' and within the flange
    const auto r = TSectionEccentricCase(c.in, State(c.choices));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.fellBack);
    EXPECT_FALSE(r.small);
    EXPECT_EQ(r.zoneNote, 0);
    EXPECT_FLOAT_EQ(r.width, c.in.bfc);
    EXPECT_GE(r.x, c.x - 0.05 - 0.005);
    EXPECT_LE(r.x, c.x + 0.005);
    const double step = c.section.fc * c.in.bfc * 0.05 / c.section.fy;
    EXPECT_GE(r.As, c.As - step - 0.005);
    EXPECT_LE(r.As, c.As + 0.005);
    auto boxes = Boxes(r);
    for (const auto& [box, text] : c.shown) EXPECT_EQ(boxes[box], text) << box;
    auto labels = Labels(r);
    EXPECT_EQ(labels["Label90"], "");
    EXPECT_EQ(labels["Label81"], "大偏压");
    // The designed section carries γd·N at its e (the rectangle's, and the
    // T section's own from its centroid); the 2a' design of the T did not.
    const double GN = c.in.gammaD * c.in.N;
    EXPECT_GE(CapacityRatio(c.section, r.As, r.Asc, GN, c.e), 0.997);
    EXPECT_GE(CapacityRatio(c.section, r.As, r.Asc, GN, c.tE), 0.997);
    EXPECT_GE(CapacityRatio(c.section, r.As + step, r.Asc, GN, c.tE), 1.0);
    EXPECT_LT(CapacityRatio(c.section, shell::RoundTo(c.oldAs, 2), r.Asc, GN, c.tE), c.oldCarries);
  }
}

// A flange thinner than 2a' whose zone lies below it keeps the 2a' rule of
// the T pass: python, b 30, h 80, b'f 50, h'f 5, a 4, a' 8, M 400, N 200,
// C25, Ⅱ, fixed and hinged: A = 2500, yt = 41.5, yc = 38.5, e0 = 198.5,
// e = 236, A's at ξb·h0 negative so 0.2 %·30·76 = 4.56; x solves the moment
// with the flange, 14.699 (> h'f, < 2a' = 16): x = 16, As = γd·N·e'/(fy·
// (h0 − a')) = 240000·(236 − 76 + 8)/(310·68·100) = 19.127, which carries
// 1.017 of γd·N·e.
TEST(TSectionEccentric, AZoneBelowAFlangeThinnerThanTwoAPrimeKeepsTheTwoAPrimeRule) {
  const auto r = TSectionEccentricCase(TSec(30, 80, 600, 50, 5, 4, 8, 400, 200), State({.restraint = 2}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.fellBack);
  EXPECT_EQ(r.zoneNote, 1);
  EXPECT_FLOAT_EQ(r.e, 236);
  EXPECT_FLOAT_EQ(r.x, 16);
  EXPECT_FLOAT_EQ(r.Asc, 4.56f);
  EXPECT_NEAR(r.As, 19.13, 1e-5);
  EXPECT_EQ(Labels(r)["Label90"], "混凝土受压区计算高度 x < 2a'，采用 x = 2a'");
  const Section sec{30, 76, 4, 8, 12.5, 310, 310, 0.544, 50, 5};
  EXPECT_GE(CapacityRatio(sec, r.As, r.Asc, 240, 236), 1.0);
}

// e0 about the centroid of a wide flange is negative where N lies on the web
// side of it. η is worked out for that distance (e0' = max(|e0|, h0/30)),
// and η·e0 keeps the sign: python, C35, Ⅱ, both ends fixed, b 53, h 182,
// L 5510, b'f 171, h'f 53, a 5, a' 7, M 272, N 5840, γd 1.25: A = 15900,
// yt = 116.37, yc = 65.63, e0 = 4.66 − 91 + 65.63 = −20.71, l0/h = 15.137,
// ζ1 = 1, ζ2 = 0.99863, η = 1 + 15.137²·0.99863·177/(1400·20.71) = 2.397
// (5.903 with the minimum 5.9 in place of 20.71), e = η·e0 + yt − a =
// 61.73 (−10.89 with 5.903). Small eccentricity, both sides at the minimum
// 0.2 %·53·177 = 18.76; the section carries γd·N at that e.
TEST(TSectionEccentric, ANegativeEccentricityIsMagnifiedForItsOwnSize) {
  const auto r = TSectionEccentricCase(TSec(53, 182, 5510, 171, 53, 5, 7, 272, 5840, 1.25f),
                                       State({.concrete = C35, .restraint = 1}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.e0, -20.71f);
  EXPECT_FLOAT_EQ(r.eta, 2.397f);
  EXPECT_FLOAT_EQ(r.e, 61.73f);
  EXPECT_TRUE(r.small);
  EXPECT_FLOAT_EQ(r.As, 0.2f * 53 * 177 / 100);
  EXPECT_EQ(Boxes(r)["Text20"], "18.76");
  EXPECT_FLOAT_EQ(r.Asc, 18.76f);
  EXPECT_EQ(Labels(r)["Label81"], "小偏压");
  const Section sec{53, 177, 5, 7, 17.5, 310, 310, 0.544, 171, 53};
  EXPECT_GE(CapacityRatio(sec, r.As, r.Asc, 1.25 * 5840, 61.73), 1.0);
}

// Where N ends at or beyond the tension steel even after magnification the
// web side is the compressed one: python, C60, Ⅱ, fixed and hinged, b 20,
// h 50, L 2075, b'f 72, h'f 10, a 4, a' 3, M 4.9, N 556: A = 1520, yt =
// 31.842, e0 = 0.88 − 25 + 18.158 = −5.96, η = 4.999, e = −29.79 + 27.84 =
// −1.95. Refused, nothing shown.
TEST(TSectionEccentric, AnAxialForceBeyondTheTensionSteelIsRefused) {
  const auto r = TSectionEccentricCase(TSec(20, 50, 2075, 72, 10, 4, 3, 4.9f, 556),
                                       State({.concrete = C60, .restraint = 2}));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("e ≤ 0"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("未得出计算成果"), std::string::npos) << r.error;
}

// ρ and ρ' are RoundTo(100·As/(b·h0), 3) of the area kept, rounded from the
// ratio itself: a single of the ratio lies on the other side of the tie.
//   Form6 (the case): A's 290.01 (the single 290.0100098),
//     100·A's/(41·57) = 12.4094998… → 12.409 (its single 12.4095001 → 12.41);
//   Form3: As 16.17 (the single 16.1700001), 100·As/(24·50) = 1.34750000…
//     → 1.348 (its single 1.3474999 → 1.347).
TEST(EccentricRatios, TheRatioIsRoundedNotASingleOfIt) {
  const auto t = TSectionEccentricCase(TSec(41, 60, 2303, 77, 17, 3, 7.5f, 2560, 3560, 1.5f),
                                       State({.concrete = C40, .restraint = 2}));
  ASSERT_TRUE(t.ok) << t.error;
  ASSERT_EQ(t.Asc, 290.01f);
  ASSERT_FLOAT_EQ(t.width, 41);
  const double tRatio = 100.0 * 290.01f / (41 * 57);
  ASSERT_LT(tRatio, 12.4095);
  ASSERT_GE(static_cast<double>(static_cast<float>(tRatio)), 12.4095);
  EXPECT_EQ(Boxes(t)["Text23"], "12.409");

  const auto r = RectEccentricCase(Rect(24, 50, 2529, 4.6f, 4.3f, 345, 2917), State({.concrete = C50, .restraint = 2}),
                                   RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.As, 16.17f);
  const double rRatio = 100.0 * 16.17f / (24 * 50);
  ASSERT_GT(rRatio, 1.3475);
  ASSERT_LT(static_cast<double>(static_cast<float>(rRatio)), 1.3475);
  EXPECT_EQ(Boxes(r)["Text21"], "1.348");
}

}  // namespace
}  // namespace brasselt

namespace brasselt {
namespace {

// A negative e0 that η carries towards the far steel: the far side is
// checked by (6.3.2-5) with N where it then lies, e' = yc − a' − η·e0, not at
// the unmagnified e0 (which the check keeps where e0 ≥ 0, the magnification
// carrying N away from that side). Python, C30, Ⅱ, both ends hinged, b 40,
// h 120, L 2400, b'f 80, h'f 15, a = a' = 5, M 50, N 9000, γd 1.2: A = 5400,
// yt = 65.833, yc = 54.167, e0 = 0.556 − 60 + 54.167 = −5.28, l0/h = 20,
// ζ1 = 0.375, ζ2 = 0.95, η = 3.2169, e = 43.85; the force test passes at
// x = 144.63 > h (x = h with the note); A's at x = h = 22.75; e' =
// 54.167 − 5 + 16.985 = 66.152, As = (10.8e6·66.152 − 100·15·40·120·(115 −
// 60))/(310·110·100) = 93.385. With e' from e0 (54.447) As would be 56.31,
// and the section would not carry γd·N even wholly compressed:
// 100·(15·5400 + 310·(22.75 + 56.31)) = 10.55e6 N < 10.8e6 N.
TEST(TSectionEccentric, TheFarSideOfANegativeEccentricityTakesTheMagnifiedForce) {
  const auto r = TSectionEccentricCase(TSec(40, 120, 2400, 80, 15, 5, 5, 50, 9000), State({.concrete = C30}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(r.e0, -5.28f);
  EXPECT_FLOAT_EQ(r.eta, 3.217f);
  EXPECT_FLOAT_EQ(r.e, 43.85f);
  EXPECT_TRUE(r.small);
  EXPECT_EQ(r.zoneNote, 2);
  EXPECT_NEAR(r.computedX, 144.63, 0.06);
  EXPECT_FLOAT_EQ(r.x, 120);
  EXPECT_FLOAT_EQ(r.Asc, 22.75f);
  EXPECT_EQ(r.farSteelNote, 5);
  EXPECT_NEAR(r.As, 93.385, 0.002);
  EXPECT_EQ(Boxes(r)["Text20"], "93.38");
  const double GN = 1.2 * 9000 * 1000;
  EXPECT_GE(100 * (15.0 * 5400 + 310 * (r.Asc + r.As)), GN);  // wholly compressed
  EXPECT_LT(100 * (15.0 * 5400 + 310 * (r.Asc + 56.31)), GN);
  const Section sec{40, 115, 5, 5, 15, 310, 310, 0.544, 80, 15};
  EXPECT_GE(CapacityRatio(sec, r.As, r.Asc, 1.2 * 9000, 43.85), 1.0);
  EXPECT_EQ(CapacityRatio(sec, 56.31, r.Asc, 1.2 * 9000, 43.85), 0);  // the axial force is beyond it
}

// From l0/h = 115 on ζ2 = 1.15 − 0.01·l0/h is no longer positive and η would
// fall below 1 (negative beyond): refused in both windows. l0/h = 114 still
// computes, with ζ2 = 0.01 and η > 1.
TEST(EccentricCompression, AMemberTooSlenderForTheEccentricityFactorIsRefused) {
  const auto rect = [](float L) {
    return RectEccentricCase(Rect(30, 46, L, 4, 4, 100, 500), State({}), RectEccentricCompression);
  };
  const auto tsec = [](float L) { return TSectionEccentricCase(TSec(30, 80, L, 50, 8, 4, 4, 200, 1000), State({})); };
  for (const EccentricResult& r : {rect(5800), tsec(9280)}) {
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("长细比"), std::string::npos) << r.error;
  }
  for (const EccentricResult& r : {rect(5700), tsec(9120)}) {
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_GT(r.eta, 1);
  }
}

}  // namespace
}  // namespace brasselt

namespace brasselt {
namespace {

constexpr int C15 = 5, C20 = 6, C45 = 11, GradeIV = 18;

// The far side's equilibrium about A's, formula (6.3.2-5)'s own check: the
// whole section at fc and As at fy' against γd·N·e'. The concrete is taken
// as the flange b'f wide over h'f and the web below it, each about A's
// (not as the web's full height plus the overhang, as the design steps
// write it).
double FarSideRatio(double b, double h, double bfc, double hfc, double a, double ac, double fc, double fyc,
                    double As, double gdNkN, double ec) {
  const double concrete = bfc * hfc * (hfc / 2 - ac) + b * (h - hfc) * ((h + hfc) / 2 - ac);
  return (100 * fc * concrete + 100 * fyc * As * (h - a - ac)) / (gdNkN * 1000 * ec);
}

// A flange thinner than 2a' has its centroid between the compression edge
// and A's: its force acts against the far side, and (6.3.2-5) counts it,
// 100·fc·(b'f − b)·h'f·(h'f/2 − a'). From 2a' on the web rectangle alone is
// kept, the safe side. Python (reference script, case 7): C35, Ⅱ, both ends
// fixed, b 29, h 42, L 684, b'f 92, a = a' = 8, M 23.6, N 2330, γd 1.15:
//   h'f 9:  e0 −4.23, η 1.2219, e 13.07, e' 12.9275; web rectangle 8.5976
//           (carries 0.8998 of γd·N·e'), with the flange 12.9063 (1.0001);
//   h'f 16: e' 13.1537, 9.3498 either way;
//   h'f 17: e' 13.1950, the web rectangle 9.4871 (the flange term, now
//           positive, would give 8.3244: not taken).
TEST(TSectionEccentric, TheFarSideOfAFlangeThinnerThanTwoAPrimeCountsTheFlangeAgainstIt) {
  struct Case { float hfc; double ec, As; const char* shownAs; };
  const Case cases[] = {{9, 12.9275, 12.9063, "12.91"}, {16, 13.1537, 9.3498, "9.35"}, {17, 13.1950, 9.4871, "9.49"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hfc);
    const auto r = TSectionEccentricCase(TSec(29, 42, 684, 92, c.hfc, 8, 8, 23.6f, 2330, 1.15f),
                                         State({.concrete = C35, .restraint = 1}));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.small);
    EXPECT_EQ(r.farSteelNote, 5);
    EXPECT_NEAR(r.As, c.As, 1e-4);
    auto boxes = Boxes(r);
    EXPECT_EQ(boxes["Text20"], c.shownAs);
    EXPECT_EQ(boxes["Text24"], "1.972");  // the minimum 0.2 %·29·34, unchanged
    EXPECT_GE(FarSideRatio(29, 42, 92, c.hfc, 8, 8, 17.5, 310, r.As, 1.15 * 2330, c.ec), 0.9999);
  }
  // The thin flange: everything else as before the flange was counted.
  const auto r = TSectionEccentricCase(TSec(29, 42, 684, 92, 9, 8, 8, 23.6f, 2330, 1.15f),
                                       State({.concrete = C35, .restraint = 1}));
  auto boxes = Boxes(r);
  EXPECT_EQ(boxes["Text13"], "13.07");
  EXPECT_EQ(boxes["Text16"], "28.15");
  EXPECT_EQ(boxes["Text21"], "1.309");
  EXPECT_EQ(boxes["Text22"], "8.13");
  EXPECT_EQ(Labels(r)["Label90"], "按最小配筋率计算之远离轴向力一侧的钢筋面积为");
  EXPECT_LT(FarSideRatio(29, 42, 92, 9, 8, 8, 17.5, 310, 8.6, 1.15 * 2330, 12.9275), 0.90);
}

// The computed A's above its minimum at x = ξb·h0 still takes the 2a' rule:
// where ξb·h0 lies above A's the steel near N cannot reach fy', and As is
// taken by moments about A's, As = γd·N·e'/(fy·(h0 − a')). Python (case 8):
// C40, Ⅳ, column, both ends fixed, b 43, h0 27, L 1889, a = a' = 8, M 32.2,
// N 791, γd 1.15: e 25.93, ξb·h0 = 12.285 < 16, A's 2.7658 > 2.322; e' =
// 6.93, As = 6.6357 (carries 1.0007 of γd·N·e' about A's), where the force
// formula at ξb·h0 gave 4.62 (0.696).
// At the boundary, ξb·h0 = 2a' as singles (0.455·40 and 2·9.1, both
// 18.2000008), the rule is not taken; the next a' takes it. Both formulas
// meet there (the concrete's force acts at A's): C40, Ⅳ, b 43, h0 40, a 8,
// L 500 both ends fixed, M 450, N 800: e 72.25, A's 15.6266, As 24.6227.
TEST(RectEccentricCompression, ComputedCompressionSteelAboveAZoneShallowerThanTwoAPrimeTakesTheRule) {
  const auto r = RectEccentricCase(Rect(43, 27, 1889, 8, 8, 32.2f, 791, 1.15f),
                                   State({.concrete = C40, .steel = GradeIV, .restraint = 1}), RectEccentricCompression);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.small);
  EXPECT_FALSE(r.compressionMinimum);
  EXPECT_EQ(r.zoneNote, 1);
  EXPECT_FLOAT_EQ(r.e, 25.93f);
  auto boxes = Boxes(r);
  EXPECT_EQ(boxes["Text16"], "16");
  EXPECT_EQ(boxes["Text18"], "0.593");
  EXPECT_EQ(boxes["Text20"], "6.64");
  EXPECT_EQ(boxes["Text21"], "0.572");
  EXPECT_EQ(boxes["Text22"], "2.77");
  EXPECT_EQ(Labels(r)["Label90"], "混凝土受压区计算高度 x < 2a'，采用 x = 2a'");
  const double GNec = 1.15 * 791000 * 6.93;
  EXPECT_GE(100 * 500 * r.As * (27 - 8) / GNec, 1.0);
  EXPECT_LT(100 * 500 * 4.62 * (27 - 8) / GNec, 0.70);

  const float atBoundary = 9.1f;
  ASSERT_EQ(shell::sgl(0.455f * 40.0), shell::sgl(2.0 * atBoundary));
  for (const float ac : {atBoundary, std::nextafter(atBoundary, 10.0f)}) {
    const auto b = RectEccentricCase(Rect(43, 40, 500, 8, ac, 450, 800, 1.15f),
                                     State({.concrete = C40, .steel = GradeIV, .restraint = 1}),
                                     RectEccentricCompression);
    ASSERT_TRUE(b.ok) << b.error;
    EXPECT_EQ(b.zoneNote, ac == atBoundary ? 0 : 1) << ac;
    EXPECT_FLOAT_EQ(b.Asc, 15.63f);
    EXPECT_FLOAT_EQ(b.As, 24.62f);
  }
}

// The tension minimum is tested on the ratio 100·As/(b·h0) itself. Python
// (case 9): a hingeless arch tie, C30, Ⅲ, beam, b 36, h0 128, a 7, a' 3,
// M 164.12, N 154, γd 1.15: the stepping ends at As 6.704, 0.1455 %, which
// rounds to 0.15 but lies below the minimum 6.912: As 6.91. C15, Ⅱ, slab,
// b 92.2, h0 48, a = a' = 7.1, M 45.01, N 128.9, γd 1.25: As 6.81 (exact
// 6.7761), 0.154 %, above the minimum 6.6384 though it rounds to 0.15 too.
TEST(RectEccentricTension, TheMinimumIsTestedOnTheRatioItself) {
  struct Case { RectEccentricInputs in; Choices choices; bool minimum; const char* As; const char* rho; };
  const Case cases[] = {
      {Rect(36, 128, 2137, 7, 3, 164.12f, 154, 1.15f, 2374),
       {.concrete = C30, .steel = GradeIII, .element = Beam, .shape = 2, .arch = 1, .restraint = 0}, true, "6.91",
       "0.15"},
      {Rect(92.2f, 48, 598.6f, 7.1f, 7.1f, 45.01f, 128.9f, 1.25f), {.concrete = C15, .element = Slab, .restraint = 0},
       false, "6.81", "0.154"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.As);
    const auto r = RectEccentricCase(c.in, State(c.choices), RectEccentricTension);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.small);
    EXPECT_EQ(r.tensionMinimum, c.minimum);
    auto boxes = Boxes(r);
    EXPECT_EQ(boxes["Text20"], c.As);
    EXPECT_EQ(boxes["Text21"], c.rho);
    auto labels = Labels(r);
    EXPECT_EQ(labels["Label52"], c.minimum ? "最小配筋率" : "计算配筋率");
    if (c.minimum) EXPECT_EQ(labels["Label59"], "计算受拉钢筋配筋率小于最小配筋率，按最小配筋率计算受拉钢筋面积。");
    else EXPECT_EQ(labels.count("Label59"), 0u);
  }
}

// h0 − a' and ζ1's gross area are expressions in double, as the flexure
// windows evaluate them; singles of them move the stepping and the shown
// digits. Python (cases 10 and 11, every working value a single):
//   C20, Ⅰ, fixed and free, b 18, h 111.4, L 415.1, b'f 108, h'f 25.3,
//   a = a' = 5.9, M 2019.69, N 3349.8, γd 1.1: x 64.73, As 40.55, ρ 2.135
//   (64.78, 40.59, 2.137 with h0 − a' a single);
//   C45, Ⅳ, both ends hinged, b 64.7, h 85.8, L 9038.3, b'f 113.4, h'f 26.7,
//   a = a' = 8, M 308.96, N 21131.2, γd 1.1: e 17.49 (17.48 with ζ1 from the
//   single A).
TEST(TSectionEccentric, TheLeverBetweenTheLayersAndTheAreaOfZeta1AreTakenInDouble) {
  const auto r = TSectionEccentricCase(TSec(18, 111.4f, 415.1f, 108, 25.3f, 5.9f, 5.9f, 2019.69f, 3349.8f, 1.1f),
                                       State({.concrete = C20, .steel = GradeI, .restraint = 4}));
  ASSERT_TRUE(r.ok) << r.error;
  auto boxes = Boxes(r);
  EXPECT_EQ(boxes["Text16"], "64.73");
  EXPECT_EQ(boxes["Text20"], "40.55");
  EXPECT_EQ(boxes["Text21"], "2.135");
  EXPECT_EQ(boxes["Text22"], "52.11");
  const auto z = TSectionEccentricCase(TSec(64.7f, 85.8f, 9038.3f, 113.4f, 26.7f, 8, 8, 308.96f, 21131.2f, 1.1f),
                                       State({.concrete = C45, .steel = GradeIV, .restraint = 3}));
  ASSERT_TRUE(z.ok) << z.error;
  EXPECT_EQ(Boxes(z)["Text13"], "17.49");
}

}  // namespace
}  // namespace brasselt

namespace brasselt {
namespace {

// The far side of an asymmetric large-eccentricity design. A slender member
// takes the case by η·e0 > 0.3·h0 while, at its ends where η does not act,
// N lies at e0 near the centroid; where γd·N is well above fc·b·h0 the far
// side then crushes unless (6.3.2-5) gives it its steel, with N at
// e' = yc − a' − min(e0, η·e0), as on the small path. Python (reference
// script, case 12; FarSideRatio sums the far side's moment about A's
// independently):
//   Form3 C25 Ⅱ fixed and free, b 26, h0 117, L 1750, a 4, a' 5.5, M 1070,
//     N 5590, γd 1.3: e 91.92, x 63.648, A's 142.28, e' 35.86, As5 12.8185
//     (the minimum 6.084 carried 0.9106);
//   Form3 C15 Ⅱ hinged, b 72, h0 137, L 5531, a = a' = 7, M 1901, N 11260,
//     γd 1.25: e 112.42, A's 293.03, e' 48.12, As5 42.6424 (19.728: 0.8637);
//   Form6 C20 Ⅲ fixed, b 45, h 110, L 6533, b'f 96, h'f 7, a 5, a' 6.5,
//     M 1753.8, N 8422, γd 1.2: e 85.64, A's 180.16, e' 27.6756, As5 11.4768
//     with the overhang's term since h'f < 2a' (11.1748 without; 9.45:
//     0.9743);
//   Form6 falling back to the rectangle 60 × 80: C30 Ⅲ hinged, b 40, h 80,
//     L 3000, b'f 60, h'f 40, a = a' = 5, M 1200, N 10000, γd 1.2: e 64.52,
//     A's 230.13, e' = 40 − 5 − 12 = 23, As5 = (12e6·23 − 100·15·60·80·35)/
//     (360·70·100) = 9.5238, ρ on 60·75 (9.0, the minimum on b'f: 0.9952).
TEST(EccentricCompression, TheFarSideOfAHeavyLargeEccentricityTakesTheFarSideFormula) {
  struct Case {
    const char* name;
    bool tsec;
    RectEccentricInputs rect;
    TSectionEccentricInputs t;
    Choices choices;
    const char *e, *x, *Asc, *As, *rho, *minimum;
    double As5, ec, before, carriedBefore;
    bool fellBack;
  };
  const Case cases[] = {
      {"C25 column", false, Rect(26, 117, 1750, 4, 5.5f, 1070, 5590, 1.3f), {}, {.restraint = 4}, "91.92", "63.65",
       "142.28", "12.82", "0.421", "6.084", 12.8185, 35.86, 6.084, 0.911, false},
      {"C15 column", false, Rect(72, 137, 5531, 7, 7, 1901, 11260, 1.25f), {}, {.concrete = C15}, "112.42", "74.53",
       "293.03", "42.64", "0.432", "19.728", 42.6424, 48.12, 19.728, 0.864, false},
      {"T, thin flange", true, {}, TSec(45, 110, 6533, 96, 7, 5, 6.5f, 1753.8f, 8422), {.concrete = C20, .steel = GradeIII, .restraint = 1},
       "85.64", "54.34", "180.16", "11.48", "0.243", "9.45", 11.4768, 27.6756, 9.45, 0.975, false},
      {"T fallen back", true, {}, TSec(40, 80, 3000, 60, 40, 5, 5, 1200, 10000), {.concrete = C30, .steel = GradeIII},
       "64.52", "38.8", "230.13", "9.52", "0.212", "9", 9.5238, 23, 9.0, 0.996, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = c.tsec ? TSectionEccentricCase(c.t, State(c.choices))
                          : RectEccentricCase(c.rect, State(c.choices), RectEccentricCompression);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.small);
    EXPECT_EQ(r.fellBack, c.fellBack);
    EXPECT_EQ(r.farSteelNote, 5);
    EXPECT_NEAR(r.As, c.As5, 0.005);
    auto boxes = Boxes(r);
    // What the bending design gave stays as it was.
    EXPECT_EQ(boxes["Text13"], c.e);
    EXPECT_EQ(boxes["Text16"], c.x);
    EXPECT_EQ(boxes["Text22"], c.Asc);
    EXPECT_EQ(boxes["Text20"], c.As);
    EXPECT_EQ(boxes["Text21"], c.rho);
    EXPECT_EQ(boxes["Text24"], c.minimum);
    auto labels = Labels(r);
    EXPECT_EQ(labels["Label81"], "大偏压");
    EXPECT_EQ(labels["Label90"], "按最小配筋率计算之远离轴向力一侧的钢筋面积为");
    EXPECT_EQ(labels["Label106"], "因 γd·N > fc·b·ho，表中远离轴向力一侧的钢筋面积为按《规范》公式(6.3.2-5)的计算值。");
    EXPECT_EQ(labels["Label52"], "计算配筋率");
    EXPECT_EQ(labels["Label59"], "");
    // The far side's own equilibrium about A's, the section as it is.
    const double b = c.tsec ? (c.fellBack ? c.t.bfc : c.t.b) : c.rect.b;
    const double h = c.tsec ? c.t.h : c.rect.h0 + c.rect.a;
    const double bfc = c.tsec ? c.t.bfc : b, hfc = c.tsec && !c.fellBack ? c.t.hfc : 0;
    const double a = c.tsec ? c.t.a : c.rect.a, ac = c.tsec ? c.t.ac : c.rect.ac;
    const double gdN = c.tsec ? c.t.gammaD * c.t.N : c.rect.gammaD * c.rect.N;
    const double fyc = r.fyc, fc = r.fc;
    EXPECT_GE(FarSideRatio(b, h, bfc, hfc, a, ac, fc, fyc, r.As, gdN, c.ec), 0.9999);
    EXPECT_LT(FarSideRatio(b, h, bfc, hfc, a, ac, fc, fyc, c.before, gdN, c.ec), c.carriedBefore);
  }
  // Without the overhang's term the thin flange's far side stays short.
  EXPECT_LT(FarSideRatio(45, 110, 96, 7, 5, 6.5, 10, 360, 11.17, 1.2 * 8422, 27.6756), 0.997);
}

// The boundary of the far-side check on the first column: with N 5265, As5
// 6.0986 lies just above the minimum 6.084 and is taken with its notes;
// with N 5263 it is 6.0527, and the minimum stays with its own note.
TEST(EccentricCompression, AFarSideAreaJustAboveTheMinimumIsTakenAndOneJustBelowIsNot) {
  for (const float N : {5265.0f, 5263.0f}) {
    SCOPED_TRACE(N);
    const auto r = RectEccentricCase(Rect(26, 117, 1750, 4, 5.5f, 1070, N, 1.3f), State({.restraint = 4}),
                                     RectEccentricCompression);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.small);
    const bool taken = N == 5265.0f;
    EXPECT_EQ(r.farSteelNote, taken ? 5 : 0);
    EXPECT_EQ(Boxes(r)["Text20"], taken ? "6.1" : "6.08");
    auto labels = Labels(r);
    EXPECT_EQ(labels["Label52"], taken ? "计算配筋率" : "最小配筋率");
    EXPECT_EQ(labels["Label59"], taken ? "" : "计算受拉钢筋配筋率小于最小配筋率，按最小配筋率计算受拉钢筋面积。");
  }
}

// Strain compatibility, independent of the design's stress model: plane
// sections with εcu = 0.0033 at the compression edge, a block 0.8·xn deep at
// fc, each layer at Es·ε bounded to fy in tension and fy' in compression.
// xn follows from the force equation under `axial` (γd·N in kN, positive in
// compression, negative in tension); the ratio is the moment of the
// compressions about As over |γd·N|·e.
constexpr double kEsGradeIV = 2e5;  // MPa, also that of grades Ⅱ and Ⅲ

double StrainRatio(const Section& s, double Es, double As, double Asc, double axial, double e) {
  const double h = s.h0 + s.a, ecu = 0.0033, N = axial * 1000;
  auto stress = [&](double xn, double d) { return std::clamp(Es * ecu * (xn - d) / xn, -s.fy, s.fyc); };
  auto parts = [&](double xn) {
    const double x = std::min(0.8 * xn, h);
    return std::pair{100 * (s.fc * s.b * x + stress(xn, s.ac) * Asc + stress(xn, s.h0) * As),
                     100 * (s.fc * s.b * x * (s.h0 - x / 2) + stress(xn, s.ac) * Asc * (s.h0 - s.ac))};
  };
  double lo = 1e-6, hi = 50 * h;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (parts(mid).first < N ? lo : hi) = mid;
  }
  return parts((lo + hi) / 2).second / (std::fabs(N) * e);
}

// Symmetric steel in compression with the zone below 2a': As = A's by
// moments about A's rests on fy·As = fy'·A's. In grade Ⅳ (fy 500, fy' 400)
// the true zone x_t = (γd·N' + 100·(fy − fy')·As)/(100·fc·b) is deeper;
// where it reaches 2a' As is taken by moments about As at x_t, where it
// passes ξb·h0 with both faces at fy'. Python (case 13):
//   arch wall C15 Ⅳ three-hinged: x_t 18.42 > 12.285, 55.81 → 69.76
//     (method 0.882 → 1.038, strain 0.876 → 1.032); in grade Ⅲ 77.51 stays;
//   slab C25 Ⅳ, M 803: x_t 19.097 ≤ 19.11, 48.02 → 51.2013 (0.960 → 1.002,
//     strain 1.001); M 806: x_t 19.126 > 19.11, 48.22 → 60.2781;
//   column C20 Ⅳ: 9.1 < x_t 11.56 < 12, 22.25 → 27.8143 (strain 0.872 →
//     1.020);
//   slab C35 Ⅳ fixed and free: x_t 10.996 < 2a' 12, 24.62 stays (1.008).
TEST(RectEccentricCompression, SymmetricGradeFourSteelBelowTwoAPrimeTakesItsTrueZone) {
  struct Case {
    const char* name;
    RectEccentricInputs in;
    Choices choices;
    const char* As;
    double before, e;
  };
  const Choices wall{.concrete = C15, .steel = GradeIV, .element = Wall, .arrangement = 2, .shape = 2, .arch = 3};
  const Choices slab{.steel = GradeIV, .element = Slab, .arrangement = 2, .restraint = 1};
  const Case cases[] = {
      {"arch wall", Rect(100, 27, 1462, 5.5f, 5.5f, 478, 686, 1.2f, 1625), wall, "69.76", 55.81, 94.38},
      {"arch wall, grade Ⅲ", Rect(100, 27, 1462, 5.5f, 5.5f, 478, 686, 1.2f, 1625),
       {.concrete = C15, .steel = GradeIII, .element = Wall, .arrangement = 2, .shape = 2, .arch = 3}, "77.51", 77.51,
       94.38},
      {"slab M 803", Rect(54, 42, 1200, 4.5f, 6, 803, 674), slab, "51.2", 48.02, 142.88},
      {"slab M 806", Rect(54, 42, 1200, 4.5f, 6, 806, 674), slab, "60.28", 48.22, 143.32},
      {"column", Rect(40, 20, 300, 6, 6, 140, 200), {.concrete = C20, .steel = GradeIV, .arrangement = 2}, "27.81",
       22.25, 78.9},
      {"slab C35", Rect(69, 41, 126, 6, 6, 477, 832, 1.3f),
       {.concrete = C35, .steel = GradeIV, .element = Slab, .arrangement = 2, .restraint = 4}, "24.62", 24.62, 74.83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = RectEccentricCase(c.in, State(c.choices), RectEccentricCompression);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FLOAT_EQ(r.e, static_cast<float>(c.e));
    EXPECT_FLOAT_EQ(r.x, 2 * c.in.ac);  // shown as 2a'
    auto boxes = Boxes(r);
    EXPECT_EQ(boxes["Text20"], c.As);
    EXPECT_EQ(boxes["Text22"], c.As);
    EXPECT_EQ(boxes["Text19"], "----");
    const Section sec{c.in.b, c.in.h0, c.in.a, c.in.ac, r.fc, r.fy, r.fyc, r.xib};
    const double gdN = c.in.gammaD * c.in.N;
    EXPECT_GE(CapacityRatio(sec, r.As, r.Asc, gdN, c.e), 0.9999);
    EXPECT_GE(StrainRatio(sec, kEsGradeIV, r.As, r.Asc, gdN, c.e), 0.9999);
    if (std::fabs(c.before - r.As) > 0.005) {  // the steel the rule alone gave
      EXPECT_LT(CapacityRatio(sec, c.before, c.before, gdN, c.e), 0.97);
      EXPECT_LT(StrainRatio(sec, kEsGradeIV, c.before, c.before, gdN, c.e), 0.97);
    }
  }
}

// The same premise in symmetric large-eccentricity tension: As = A's by
// moments about A's, γd·N'·e'/(fy·(h0' − a)), leaves the concrete's force
// at A's. In grade Ⅳ the zone x_t = (100·(fy − fy')·As − γd·N')/(100·fc·b)
// can pass 2a', the concrete's force then acting below A's against the
// steel. Python (case 14): C25 Ⅳ beam, b 25, h0 56, a 4, a' 3, M 900, N 50:
// As 41.3660, x_t 11.317 > 6, by moments about As at x_t 41.8095 (strain
// 0.9912 → 1.0019); C15 Ⅳ, b 20, h0 40, a = a' = 3, M 600, N 20: x_t 24.51
// > ξb·h0 18.2, both faces at fy' 48.9486 (0.9295 → 1.1331); in grade Ⅲ
// the first stays 57.4528 (1.0009).
TEST(RectEccentricTension, SymmetricGradeFourSteelWhoseZonePassesTwoAPrimeTakesItsTrueZone) {
  struct Case { RectEccentricInputs in; int concrete, steel; double As, before; };
  const Case cases[] = {
      {Rect(25, 56, 500, 4, 3, 900, 50), C25, GradeIV, 41.8095, 41.3660},
      {Rect(20, 40, 500, 3, 3, 600, 20), C15, GradeIV, 48.9486, 39.1589},
      {Rect(25, 56, 500, 4, 3, 900, 50), C25, GradeIII, 57.4528, 57.4528},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.As);
    const auto r = RectEccentricCase(
        c.in, State({.concrete = c.concrete, .steel = c.steel, .element = Beam, .arrangement = 2, .restraint = 0}),
        RectEccentricTension);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.small);
    EXPECT_NEAR(r.As, c.As, 2e-4);
    EXPECT_EQ(r.Asc, r.As);
    const Section sec{c.in.b, c.in.h0, c.in.a, c.in.ac, r.fc, r.fy, r.fyc, r.xib};
    const double gdN = c.in.gammaD * c.in.N, e = r.e;
    EXPECT_GE(StrainRatio(sec, kEsGradeIV, r.As, r.Asc, -gdN, e), 1.0);
    if (c.before != c.As) {
      EXPECT_LT(StrainRatio(sec, kEsGradeIV, c.before, c.before, -gdN, e), 0.992);
    }
  }
}

// A very slender small-eccentricity member can put the magnified N beyond
// A's while its zone stays below 2a'; the concrete's own resultant then lies
// beyond A's too and the section carries its load as designed: the T column
// C20 Ⅲ, b 47, h 51, b'f 191, h'f 15, a = a' = 7.5, L 2343 both ends fixed,
// M 350, N 3090 keeps the far side at its minimum 0.2 %·47·43.5 = 4.089 and
// A's 94.94.
TEST(TSectionEccentric, ASmallEccentricityWithNBeyondTheNearSteelKeepsItsDesign) {
  const auto r = TSectionEccentricCase(TSec(47, 51, 2343, 191, 15, 7.5f, 7.5f, 350, 3090),
                                       State({.concrete = C20, .steel = GradeIII, .restraint = 1}));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.small);
  EXPECT_EQ(r.farSteelNote, 4);
  EXPECT_EQ(r.zoneNote, 0);
  auto boxes = Boxes(r);
  EXPECT_EQ(boxes["Text13"], "38.59");
  EXPECT_EQ(boxes["Text20"], "4.09");
  EXPECT_EQ(boxes["Text22"], "94.94");
}

}  // namespace
}  // namespace brasselt
