/*
 * Turns a data set's entries into the half-path model that PathGrid cuts into cells.
 */
#include "physics/full_path_model.h"

namespace kalidrox {
namespace {

FullPathElement ElementOf(const DataSet& data, double length, int d, int r, int p, int e, int alpha,
                          int k) {
  // The order must follow the members of FullPathElement, since nothing else ties each value to
  // its meaning.
  return {length,        data.Value(d),     data.Value(r), data.Value(p),
          data.Value(e), data.Value(alpha), data.Value(k)};
}

}  // namespace

FullPathModel FullPathModelOf(const DataSet& data) {
  using namespace field;
  const double x1 = data.Value(h1), x2 = data.Value(h2), x3 = data.Value(h3);
  FullPathModel model;
  // h1, h2 and h3 are measured from the centre, so lengths are differences: 0.01 and 0.03 give B
  // 0.02.
  model.elements = {ElementOf(data, x1, dA, rA, pA, eA, aA, kA),
                    ElementOf(data, x2 - x1, dB, rB, pB, eB, aB, kB),
                    ElementOf(data, x3 - x2, dC, rC, pC, eC, aC, kC)};
  model.outletTemperature = data.Value(Tc);
  model.screenTemperature = data.Value(Te);
  model.current = data.Value(I);
  model.withContact = data.contact == ContactMode::TAK;
  if (model.withContact) {
    model.hardness = data.Value(H);
    model.force = data.Value(F);
  }
  return model;
}

}  // namespace kalidrox
