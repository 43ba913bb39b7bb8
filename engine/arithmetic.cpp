/*
 * Gives the elementary functions the fault rules of Ext: a bad argument is refused before the
 * call, an overflow is caught in its result.
 */
#include "engine/arithmetic.h"

namespace peskomer {

const char* ArithmeticFault::what() const noexcept {
    switch (kind_) {
        case ZeroDivide:
            return "Floating point division by zero";
        case InvalidOperation:
            return "Invalid floating point operation";
        case Overflow:
            // Leaves the switch for the final return, so a text comes back for each kind.
            break;
    }
    return "Floating point overflow";
}

void RaiseFault(ArithmeticFault::Kind kind) {
    throw ArithmeticFault(kind);
}

Ext Ln(Ext x) {
    if (x.value() == 0) {
        RaiseFault(ArithmeticFault::ZeroDivide);
    }
    if (!(x.value() > 0)) {  // negative or NaN
        RaiseFault(ArithmeticFault::InvalidOperation);
    }
    // No Finite needed: for a finite x the logarithm stays within about ±11400.
    return Ext(std::log(x.value()));
}

Ext Exp(Ext x) {
    // A large x gives infinity and so Overflow; a very negative x gives 0 without a fault.
    return Ext::Finite(std::exp(x.value()));
}

Ext Sqrt(Ext x) {
    if (!(x.value() >= 0)) {  // negative or NaN
        RaiseFault(ArithmeticFault::InvalidOperation);
    }
    return Ext(std::sqrt(x.value()));
}

Ext Sin(Ext x) {
    return Ext(std::sin(x.value()));
}

Ext Pow10(Ext x) {
    return Ext::Finite(std::pow(10.0L, x.value()));
}

}  // namespace peskomer
