#pragma once
// What a numeric kernel found. Kernels only report it; the computation that
// called them decides what, if anything, the user is told.

namespace trv {

enum class NumericStatus {
  Ok,
  // A value given to the kernel, or one it computed, is infinite or not a
  // number (an overflow, or a NaN in the data).
  NotFinite,
  // A pivot vanished next to its original diagonal: the unknowns are not all
  // determined (a datum defect, an unobserved unknown, a dependent row).
  Singular,
  // A pivot came out clearly negative: the matrix is indefinite, which no set
  // of positive weights produces.
  NotPositiveDefinite,
  // The sizes do not fit: a matrix that is not square, or more unknowns than
  // the system holds, or an inversion of another size than the factorisation.
  WrongSize,
  // An inversion asked for without a successful factorisation of the system.
  NotFactored,
  // The argument lies outside the function's domain (the logarithm of a
  // number at or below zero).
  DomainError,
  // An iteration used up its passes without meeting its tolerance.
  NotConverged,
};

}  // namespace trv
