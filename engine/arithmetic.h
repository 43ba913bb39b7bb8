// Checked extended-precision arithmetic.
//
// Every formula of the engine is evaluated in `Ext`, a long double (x87 extended, 64-bit
// significand) whose operations end the computation with an `ArithmeticFault` at the operation
// that divides by zero, is invalid or overflows. The checks look at operands and results, not
// at the floating-point status flags, so the compiler cannot move a fault past its test.
// Underflow and inexact results are not faults. A formula's result becomes a double through
// `Store`, which faults when the rounding to double overflows.
#pragma once

#include <cfloat>
#include <cmath>
#include <exception>
#include <optional>

// The last digits of every figure depend on 64-bit-significand intermediates: a platform whose
// long double is another format would compute other results, so it does not build at all.
static_assert(LDBL_MANT_DIG == 64, "the engine needs the x87 extended long double");

namespace peskomer {

class ArithmeticFault : public std::exception {
public:
    enum Kind { ZeroDivide, InvalidOperation, Overflow };

    explicit ArithmeticFault(Kind kind) : kind_(kind) {}
    Kind kind() const noexcept { return kind_; }
    // "Floating point division by zero", "Invalid floating point operation" or
    // "Floating point overflow".
    const char* what() const noexcept override;

private:
    Kind kind_;
};

[[noreturn]] void RaiseFault(ArithmeticFault::Kind kind);

class Ext {
public:
    constexpr Ext(long double v) : v_(v) {}  // NOLINT: implicit, so that constants mix in freely
    constexpr Ext(double v) : v_(v) {}       // NOLINT
    constexpr Ext(int v) : v_(v) {}          // NOLINT
    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return Finite(a.v_ + b.v_); }
    friend Ext operator-(Ext a, Ext b) { return Finite(a.v_ - b.v_); }
    friend Ext operator*(Ext a, Ext b) { return Finite(a.v_ * b.v_); }
    friend Ext operator/(Ext a, Ext b) {
        if (b.v_ == 0) {
            RaiseFault(a.v_ == 0 ? ArithmeticFault::InvalidOperation : ArithmeticFault::ZeroDivide);
        }
        return Finite(a.v_ / b.v_);
    }
    friend Ext operator-(Ext a) { return Ext(-a.v_); }

    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

    // The result of an operation: infinity means it overflowed, NaN that an operand was not a
    // number (an invalid operation, so that no caller carries one on silently).
    static Ext Finite(long double r) {
        if (!std::isfinite(r)) {
            RaiseFault(std::isnan(r) ? ArithmeticFault::InvalidOperation
                                     : ArithmeticFault::Overflow);
        }
        return Ext(r);
    }

private:
    long double v_;
};

// Natural logarithm: of 0 a zero divisor, of a negative number or NaN an invalid operation.
Ext Ln(Ext x);
// e^x.
Ext Exp(Ext x);
// Square root: of a negative number or NaN an invalid operation.
Ext Sqrt(Ext x);
// Sine of x radians.
Ext Sin(Ext x);
// 10^x.
Ext Pow10(Ext x);

// The double nearest to the formula's value: how every result is stored. Inline, since the
// inverse search stores a diameter and a velocity in each of its up to ten million steps.
inline double Store(Ext x) {
    // Values beyond the largest double that would round to it still fit; the rest overflow.
    const double stored = static_cast<double>(x.value());
    if (!std::isfinite(stored)) {
        RaiseFault(std::isnan(stored) ? ArithmeticFault::InvalidOperation
                                      : ArithmeticFault::Overflow);
    }
    return stored;
}

// Store for a figure that may lie beyond the double range without ending the computation:
// the same double, or none when the rounding overflows.
inline std::optional<double> TryStore(Ext x) {
    const double stored = static_cast<double>(x.value());
    if (std::isinf(stored)) {
        return std::nullopt;
    }
    return stored;
}

// pi at full extended precision.
inline constexpr long double Pi = 3.141592653589793238462643383279502884L;

}  // namespace peskomer
