#include "physics/grid_newton.h"

#include <kinsol/kinsol.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunmatrix/sunmatrix_band.h>

#include <algorithm>

namespace kalidrox {
namespace {

constexpr double kBalanceTolerance = 1e-9;  // K
constexpr double kStepTolerance = 1e-13;    // K
constexpr long kMostIterations = 200;

// The unknowns of the solver are the heights of the node temperatures above
// the grid's floor, which it keeps positive: a solution with nodes below it,
// where the resistivity would turn negative, is no steady state of the path.
struct ShiftedBalance {
  const PathGrid& grid;
  std::vector<double> t;  // the node temperatures of the heights last asked for

  const double* Temperatures(N_Vector heights) {
    const double* u = N_VGetArrayPointer(heights);
    const double floor = grid.Floor();
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = u[i] + floor;
    return t.data();
  }
};

int BalanceOf(N_Vector heights, N_Vector balance, void* data) {
  auto* shifted = static_cast<ShiftedBalance*>(data);
  shifted->grid.Balance(shifted->Temperatures(heights), N_VGetArrayPointer(balance));
  return 0;
}

int JacobianOf(N_Vector heights, N_Vector, SUNMatrix jacobian, void* data, N_Vector, N_Vector) {
  auto* shifted = static_cast<ShiftedBalance*>(data);
  const auto n = shifted->t.size();
  std::vector<double> below(n), diagonal(n), above(n);
  shifted->grid.BalanceSlopes(shifted->Temperatures(heights), below.data(), diagonal.data(),
                              above.data());
  SUNMatZero(jacobian);
  for (sunindextype i = 0; i < static_cast<sunindextype>(n); ++i) {
    const auto k = static_cast<std::size_t>(i);
    SM_ELEMENT_B(jacobian, i, i) = diagonal[k];
    if (i > 0) SM_ELEMENT_B(jacobian, i, i - 1) = below[k];
    if (i + 1 < static_cast<sunindextype>(n)) SM_ELEMENT_B(jacobian, i, i + 1) = above[k];
  }
  return 0;
}

// The solver's own messages stay unprinted: a failure is told by the result.
void IgnoreMessage(int, const char*, const char*, char*, void*) {}

// The library's objects, freed in the reverse order of their making.
struct KinsolObjects {
  SUNContext context = nullptr;
  N_Vector t = nullptr, scaleT = nullptr, scaleBalance = nullptr, constraints = nullptr;
  SUNMatrix jacobian = nullptr;
  SUNLinearSolver linear = nullptr;
  void* solver = nullptr;

  KinsolObjects() = default;
  KinsolObjects(const KinsolObjects&) = delete;
  KinsolObjects& operator=(const KinsolObjects&) = delete;
  ~KinsolObjects() {
    if (solver != nullptr) KINFree(&solver);
    if (linear != nullptr) SUNLinSolFree(linear);
    if (jacobian != nullptr) SUNMatDestroy(jacobian);
    for (N_Vector v : {constraints, scaleBalance, scaleT, t}) {
      if (v != nullptr) N_VDestroy(v);
    }
    if (context != nullptr) SUNContext_Free(&context);
  }
};

}  // namespace

GridNewtonResult SolveGridBalance(const PathGrid& grid, std::vector<double>& t) {
  const auto n = static_cast<sunindextype>(grid.Unknowns());
  KinsolObjects k;
  if (SUNContext_Create(nullptr, &k.context) != 0) return {};
  const double floor = grid.Floor();
  for (double& value : t) value -= floor;
  k.t = N_VMake_Serial(n, t.data(), k.context);
  k.scaleT = N_VNew_Serial(n, k.context);
  k.scaleBalance = N_VNew_Serial(n, k.context);
  k.constraints = N_VNew_Serial(n, k.context);
  if (k.t == nullptr || k.scaleT == nullptr || k.scaleBalance == nullptr ||
      k.constraints == nullptr) {
    return {};
  }
  N_VConst(1.0, k.scaleT);
  N_VConst(2.0, k.constraints);  // every height above 0
  const std::vector<double> kelvinPerWatt = grid.KelvinPerWatt();
  std::copy(kelvinPerWatt.begin(), kelvinPerWatt.end(), N_VGetArrayPointer(k.scaleBalance));

  k.jacobian = SUNBandMatrix(n, 1, 1, k.context);
  if (k.jacobian == nullptr) return {};
  k.linear = SUNLinSol_Band(k.t, k.jacobian, k.context);
  k.solver = KINCreate(k.context);
  if (k.linear == nullptr || k.solver == nullptr) return {};
  ShiftedBalance shifted{grid, std::vector<double>(t.size())};
  void* data = &shifted;
  if (KINSetErrHandlerFn(k.solver, IgnoreMessage, nullptr) != KIN_SUCCESS ||
      KINInit(k.solver, BalanceOf, k.t) != KIN_SUCCESS ||
      KINSetUserData(k.solver, data) != KIN_SUCCESS ||
      KINSetLinearSolver(k.solver, k.linear, k.jacobian) != KIN_SUCCESS ||
      KINSetJacFn(k.solver, JacobianOf) != KIN_SUCCESS ||
      KINSetConstraints(k.solver, k.constraints) != KIN_SUCCESS ||
      // A fresh Jacobian at every iteration: Newton's method itself.
      KINSetMaxSetupCalls(k.solver, 1) != KIN_SUCCESS ||
      KINSetNumMaxIters(k.solver, kMostIterations) != KIN_SUCCESS ||
      KINSetFuncNormTol(k.solver, kBalanceTolerance) != KIN_SUCCESS ||
      KINSetScaledStepTol(k.solver, kStepTolerance) != KIN_SUCCESS) {
    return {};
  }
  const int flag = KINSol(k.solver, k.t, KIN_LINESEARCH, k.scaleT, k.scaleBalance);
  long iterations = 0;
  KINGetNumNonlinSolvIters(k.solver, &iterations);
  // A step below the tolerance counts only when the balances are small too.
  double norm = 0;
  KINGetFuncNorm(k.solver, &norm);
  const bool solved = flag == KIN_SUCCESS || flag == KIN_INITIAL_GUESS_OK ||
                      (flag == KIN_STEP_LT_STPTOL && norm <= 1e3 * kBalanceTolerance);
  for (double& value : t) value += floor;
  return {solved, iterations};
}

}  // namespace kalidrox
