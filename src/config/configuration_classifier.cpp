/*
 * Picks the picture number for a geometry: the steps between h1, h2 and h3 give the number of
 * elements with length, and that number decides how the diameters are compared. Three elements are
 * looked up in a table of orderings, two go through a short chain of tests, and one always has
 * picture 17.
 */
#include "config/configuration_classifier.h"

#include <array>

namespace kalidrox {
namespace {

// -1 smaller, 0 equal, +1 greater.
int Relation(double left, double right) {
  if (left < right) return -1;
  if (left == right) return 0;
  return 1;
}

// The third relation is needed when the first two point opposite ways: B above both A and C leaves
// A against C open, which separates pictures 2, 3 and 5.
struct ThreeElementPicture {
  int cToB, bToA, aToC;  // relations dC:dB, dB:dA, dA:dC
  int picture;
};

// The 13 orderings of three diameters with ties, each with its own picture.
constexpr auto kThreeElementPictures = std::to_array<ThreeElementPicture>({
    {-1, 0, 1, 1},
    {-1, 1, 1, 2},
    {-1, 1, 0, 3},
    {-1, -1, 1, 4},
    {-1, 1, -1, 5},
    {0, 0, 0, 6},
    {0, -1, 1, 7},
    {0, 1, -1, 8},
    {1, 0, -1, 9},
    {1, -1, -1, 10},
    {1, -1, 0, 11},
    {1, 1, -1, 12},
    {1, -1, 1, 13},
});
// Six strict orders, six with one tie and one with all equal make 13.
static_assert(kThreeElementPictures.size() == 13);

int ThreeElementPictureOf(double dA, double dB, double dC) {
  const int cToB = Relation(dC, dB), bToA = Relation(dB, dA), aToC = Relation(dA, dC);
  // For dA = 7, dB = 9, dC = 3 the relations are -1, 1, 1, which is picture 2.
  for (const ThreeElementPicture& entry : kThreeElementPictures) {
    if (entry.cToB == cToB && entry.bToA == bToA && entry.aToC == aToC) return entry.picture;
  }
  // Only unordered values (not numbers) fail to match; draw the plainest picture.
  return 6;
}

int TwoElementPictureOf(double dA, double dB, double dC) {
  // Past this test dC is at least as large as both others, so the next one finds a tie with the
  // larger.
  if (dC < dB || dC < dA) return 14;
  if (dC == dB || dC == dA) return 15;
  return 16;
}

}  // namespace

ConfigurationVariant ClassifyConfiguration(const DataSet& data) {
  const double h1 = data.Value(field::h1), h2 = data.Value(field::h2), h3 = data.Value(field::h3);
  const double dA = data.Value(field::dA), dB = data.Value(field::dB), dC = data.Value(field::dC);

  ConfigurationVariant variant;
  // h1 = h2 = 10 and h3 = 25 give 1 + 0 + 1 = 2; which element lacks length is not kept.
  variant.LengthClass = 1 + (h1 < h2 ? 1 : 0) + (h2 < h3 ? 1 : 0);
  switch (variant.LengthClass) {
    case 3:
      variant.picture = ThreeElementPictureOf(dA, dB, dC);
      break;
    case 2:
      variant.picture = TwoElementPictureOf(dA, dB, dC);
      break;
    default:
      variant.picture = 17;
      break;
  }
  variant.contact = data.contact;
  return variant;
}

}  // namespace kalidrox
